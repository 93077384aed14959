/*
 * Maps flagged messages, pages of them and the answers to changes between JSON and structs, and
 * picks the texts a list shows. Each fromJson has a toJson using the same keys, so a key changed
 * in one must change in the other. Members read as required make the read fail when they are
 * missing; optional ones become none or a default.
 */
#include "QuorvelKit/SavedMessages/SavedMessage.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

namespace {

// Trims only for the test: " Ann " comes back with its blanks, while "   " becomes none.
std::optional<QString> nonBlank(const std::optional<QString> &text)
{
    if (text && !text->trimmed().isEmpty())
        return text;
    return std::nullopt;
}

} // namespace

std::optional<QString> SavedMessage::previewText() const
{
    // A system event gives none even when it carries content.
    if (messageContentType == MessageContentType::systemEvent || !messageContent)
        return std::nullopt;
    QString trimmed = messageContent->trimmed();
    // Content made only of blanks ends as none, so a caller never gets an empty preview.
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

std::optional<QString> SavedMessage::contactDisplayName() const
{
    // A name of "  " counts as missing and the e-mail address is tried; when both are blank the
    // result is none.
    if (auto name = nonBlank(contactName))
        return name;
    return nonBlank(contactEmail);
}

SavedMessage SavedMessage::fromJson(const JSONReader &reader)
{
    // A missing sender type becomes one with an empty raw value, as in a default-built
    // SavedMessage. A missing content type is taken as text, so previewText still shows the
    // content instead of treating it as something special.
    return {
        .id = reader.required<QString>(u"id"),
        .messageId = reader.required<QString>(u"messageId"),
        .conversationId = reader.required<QString>(u"conversationId"),
        .note = reader.optional<QString>(u"note"),
        .status = reader.required<SavedMessageStatus>(u"status"),
        .markedByName = reader.optional<QString>(u"markedByName"),
        .completedByName = reader.optional<QString>(u"completedByName"),
        .completedAt = reader.optional<QDateTime>(u"completedAt"),
        .createdAt = reader.required<QDateTime>(u"createdAt"),
        .messageContent = reader.optional<QString>(u"messageContent"),
        .messageSenderType
        = reader.optional<MessageSenderType>(u"messageSenderType").value_or(MessageSenderType(QString())),
        .messageContentType = reader.optional<MessageContentType>(u"messageContentType")
                                  .value_or(MessageContentType(MessageContentType::text)),
        .contactName = reader.optional<QString>(u"contactName"),
        .contactEmail = reader.optional<QString>(u"contactEmail"),
    };
}

QJsonObject SavedMessage::toJson() const
{
    // The sender and content types are plain members, so a default filled in by fromJson is passed
    // on here just like a value that was received.
    return JSONWriter()
        .set(u"id", id)
        .set(u"messageId", messageId)
        .set(u"conversationId", conversationId)
        .set(u"note", note)
        .set(u"status", status)
        .set(u"markedByName", markedByName)
        .set(u"completedByName", completedByName)
        .set(u"completedAt", completedAt)
        .set(u"createdAt", createdAt)
        .set(u"messageContent", messageContent)
        .set(u"messageSenderType", messageSenderType)
        .set(u"messageContentType", messageContentType)
        .set(u"contactName", contactName)
        .set(u"contactEmail", contactEmail)
        .object();
}

SavedMessagePage SavedMessagePage::fromJson(const JSONReader &reader)
{
    // A last page may come without nextCursor, but items is required even when there is nothing to
    // list.
    return {
        .items = reader.required<QList<SavedMessage>>(u"items"),
        .nextCursor = reader.optional<QString>(u"nextCursor"),
    };
}

QJsonObject SavedMessagePage::toJson() const
{
    return JSONWriter().set(u"items", items).set(u"nextCursor", nextCursor).object();
}

SavedMessageToggleResult SavedMessageToggleResult::fromJson(const JSONReader &reader)
{
    // Both are required, so an incomplete answer fails instead of falling back to the member
    // default, where saved = false would read as an unflagged message.
    return {.ok = reader.required<bool>(u"ok"), .saved = reader.required<bool>(u"saved")};
}

QJsonObject SavedMessageToggleResult::toJson() const
{
    return JSONWriter().set(u"ok", ok).set(u"saved", saved).object();
}

SavedMessageNoteResult SavedMessageNoteResult::fromJson(const JSONReader &reader)
{
    return {
        .ok = reader.required<bool>(u"ok"),
        .id = reader.required<QString>(u"id"),
        .note = reader.optional<QString>(u"note"),
    };
}

QJsonObject SavedMessageNoteResult::toJson() const
{
    return JSONWriter().set(u"ok", ok).set(u"id", id).set(u"note", note).object();
}

SavedMessageStatusResult SavedMessageStatusResult::fromJson(const JSONReader &reader)
{
    // A status text outside "OPEN" and "DONE" is kept by the type rather than refused, so it can
    // be shown; SavedMessagesAPI::updateStatus is what declines to send one.
    return {
        .ok = reader.required<bool>(u"ok"),
        .id = reader.required<QString>(u"id"),
        .status = reader.required<SavedMessageStatus>(u"status"),
    };
}

QJsonObject SavedMessageStatusResult::toJson() const
{
    return JSONWriter().set(u"ok", ok).set(u"id", id).set(u"status", status).object();
}

} // namespace Quorvel
