#pragma once

#include "QuorvelKit/Models/AttachmentTranscript.h"

#include <QHash>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

struct Message;
struct TranscriptUpdatedData;

//! The transcript patches of an open conversation: realtime updates seen before the message is
//! fetched again, seeded from every fetch, and the rule that picks what each audio attachment shows.
class TranscriptOverlay {
public:
    struct Key {
        QString messageId;
        qint64 attachmentIndex = 0;

        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.messageId, key.attachmentIndex);
        }
    };

    //! A known transcript, or `absent`: the attachment is known to have no transcript to show.
    struct Entry {
        std::optional<AttachmentTranscript> transcript;

        [[nodiscard]] static Entry present(AttachmentTranscript transcript) { return {std::move(transcript)}; }
        [[nodiscard]] static Entry absent() { return {}; }
        [[nodiscard]] bool isAbsent() const { return !transcript; }

        bool operator==(const Entry &) const = default;
    };

    [[nodiscard]] const QHash<Key, Entry> &entries() const { return m_entries; }

    //! For each audio attachment of each message: its own transcript, or `absent` without one.
    //! Entries of other attachments and messages stay.
    void seed(const QList<Message> &messages);

    //! Skipped makes the entry absent and failed a failed transcript; both return false. Pending,
    //! done and unknown change nothing and return true: the caller fetches the conversation again.
    bool apply(const QString &messageId, qint64 attachmentIndex, const AttachmentTranscript::Status &status);
    bool apply(const TranscriptUpdatedData &update);

    //! The transcript an attachment shows: a settled one wins over an unsettled one, the overlay
    //! wins between equals, and `absent` hides an unsettled transcript of the message.
    [[nodiscard]] std::optional<AttachmentTranscript> transcript(const Message &message, qint64 attachmentIndex) const;

    bool operator==(const TranscriptOverlay &) const = default;

private:
    QHash<Key, Entry> m_entries;
};

} // namespace Quorvel
