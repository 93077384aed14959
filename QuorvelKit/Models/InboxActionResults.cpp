/*
 * Reads and writes the body of a reply and the answers to the inbox actions: reply, status change,
 * assignment, resuming the AI, marking read and bulk resolve. Each type has a mirrored pair of
 * functions, where toJson writes the same keys that fromJson reads. The types share no state, so
 * one can change without touching the others.
 */
#include "QuorvelKit/Models/InboxActionResults.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

ReplyRequest ReplyRequest::fromJson(const JSONReader &reader)
{
    // No key is required, so an empty object reads as a request with nothing set.
    return {
        .content = reader.optional<QString>(u"content"),
        .attachments = reader.optional<QList<Attachment>>(u"attachments"),
        .isInternal = reader.optional<bool>(u"isInternal"),
        .quotedMessageId = reader.optional<QString>(u"quotedMessageId"),
    };
}

QJsonObject ReplyRequest::toJson() const
{
    // An unset isInternal is left out while false is written, so the two stay distinct.
    return JSONWriter()
        .set(u"content", content)
        .set(u"attachments", attachments)
        .set(u"isInternal", isInternal)
        .set(u"quotedMessageId", quotedMessageId)
        .object();
}

ReplyResult ReplyResult::fromJson(const JSONReader &reader)
{
    // A missing aiHandlingFlipped fails the read; it does not fall back to the struct's default of
    // false.
    return {
        .ok = reader.required<bool>(u"ok"),
        .messageId = reader.required<QString>(u"messageId"),
        .createdAt = reader.required<QDateTime>(u"createdAt"),
        .aiHandlingFlipped = reader.required<bool>(u"aiHandlingFlipped"),
    };
}

QJsonObject ReplyResult::toJson() const
{
    return JSONWriter()
        .set(u"ok", ok)
        .set(u"messageId", messageId)
        .set(u"createdAt", createdAt)
        .set(u"aiHandlingFlipped", aiHandlingFlipped)
        .object();
}

StatusUpdateResult StatusUpdateResult::fromJson(const JSONReader &reader)
{
    // The status may be a text outside the known cases, which ConversationStatus keeps as its raw
    // value.
    return {
        .ok = reader.required<bool>(u"ok"),
        .id = reader.required<QString>(u"id"),
        .status = reader.required<ConversationStatus>(u"status"),
        .resolvedAt = reader.optional<QDateTime>(u"resolvedAt"),
    };
}

QJsonObject StatusUpdateResult::toJson() const
{
    return JSONWriter().set(u"ok", ok).set(u"id", id).set(u"status", status).set(u"resolvedAt", resolvedAt).object();
}

AssignResult AssignResult::fromJson(const JSONReader &reader)
{
    // Either agent id may be missing: an answer with only previousAgentId reads as a conversation
    // that now has no agent.
    return {
        .ok = reader.required<bool>(u"ok"),
        .id = reader.required<QString>(u"id"),
        .assignedAgentId = reader.optional<QString>(u"assignedAgentId"),
        .previousAgentId = reader.optional<QString>(u"previousAgentId"),
    };
}

QJsonObject AssignResult::toJson() const
{
    return JSONWriter()
        .set(u"ok", ok)
        .set(u"id", id)
        .set(u"assignedAgentId", assignedAgentId)
        .set(u"previousAgentId", previousAgentId)
        .object();
}

ResumeAIResult ResumeAIResult::fromJson(const JSONReader &reader)
{
    // A false ok is stored like any other value and does not fail the read, so the caller has to
    // check it.
    return {
        .ok = reader.required<bool>(u"ok"),
        .id = reader.required<QString>(u"id"),
        .aiHandling = reader.required<bool>(u"aiHandling"),
    };
}

QJsonObject ResumeAIResult::toJson() const
{
    return JSONWriter().set(u"ok", ok).set(u"id", id).set(u"aiHandling", aiHandling).object();
}

MarkReadResult MarkReadResult::fromJson(const JSONReader &reader)
{
    return {.ok = reader.required<bool>(u"ok"), .changed = reader.required<bool>(u"changed")};
}

QJsonObject MarkReadResult::toJson() const
{
    return JSONWriter().set(u"ok", ok).set(u"changed", changed).object();
}

BulkResolveResult BulkResolveResult::fromJson(const JSONReader &reader)
{
    // The count is required even when ok is false, and zero is a valid value.
    return {.ok = reader.required<bool>(u"ok"), .count = reader.required<qint64>(u"count")};
}

QJsonObject BulkResolveResult::toJson() const
{
    return JSONWriter().set(u"ok", ok).set(u"count", count).object();
}

} // namespace Quorvel
