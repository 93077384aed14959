#pragma once

#include "QuorvelKit/Models/MessageContentType.h"
#include "QuorvelKit/Models/MessageSenderType.h"
#include "QuorvelKit/Networking/JSONReader.h"
#include "QuorvelKit/SavedMessages/SavedMessageStatus.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! A message flagged for follow-up, with a copy of what a list needs to show it without loading
//! its conversation. Identified by `id`; the flagged message is `messageId`.
struct SavedMessage {
    QString id;
    QString messageId;
    QString conversationId;
    std::optional<QString> note;
    SavedMessageStatus status{QString()};
    std::optional<QString> markedByName;
    std::optional<QString> completedByName;
    std::optional<QDateTime> completedAt;
    QDateTime createdAt;
    std::optional<QString> messageContent;
    MessageSenderType messageSenderType{QString()};
    MessageContentType messageContentType{MessageContentType::text};
    std::optional<QString> contactName;
    std::optional<QString> contactEmail;

    bool operator==(const SavedMessage &) const = default;

    //! The flagged text, trimmed; none for a system event or a blank text.
    [[nodiscard]] std::optional<QString> previewText() const;
    //! The visitor's name, else the e-mail address, whichever is not blank, as stored.
    [[nodiscard]] std::optional<QString> contactDisplayName() const;

    [[nodiscard]] static SavedMessage fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! One page of flagged messages; one bad item fails the page.
struct SavedMessagePage {
    QList<SavedMessage> items;
    std::optional<QString> nextCursor;

    bool operator==(const SavedMessagePage &) const = default;

    [[nodiscard]] static SavedMessagePage fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! The answer to a toggle: whether the message is flagged now.
struct SavedMessageToggleResult {
    bool ok = false;
    bool saved = false;

    bool operator==(const SavedMessageToggleResult &) const = default;

    [[nodiscard]] static SavedMessageToggleResult fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! The answer to a note change: the note as the server kept it, none when removed.
struct SavedMessageNoteResult {
    bool ok = false;
    QString id;
    std::optional<QString> note;

    bool operator==(const SavedMessageNoteResult &) const = default;

    [[nodiscard]] static SavedMessageNoteResult fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! The answer to a status change: the status the server recorded.
struct SavedMessageStatusResult {
    bool ok = false;
    QString id;
    SavedMessageStatus status{QString()};

    bool operator==(const SavedMessageStatusResult &) const = default;

    [[nodiscard]] static SavedMessageStatusResult fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

namespace SavedMessageLimits {
//! The longest note, in UTF-16 code units.
inline constexpr qsizetype maxNoteLength = 2000;
} // namespace SavedMessageLimits

} // namespace Quorvel
