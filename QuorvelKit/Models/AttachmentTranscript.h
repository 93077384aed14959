#pragma once

#include "QuorvelKit/Networking/JSONReader.h"
#include "QuorvelKit/Networking/UnknownTolerantEnum.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace Quorvel {

struct AttachmentTranscriptStatusValues {
    enum Known { pending, done, failed, skipped };
    static constexpr std::array<std::string_view, 4> rawValues{"pending", "done", "failed", "skipped"};
};

//! The state of a voice attachment's transcript. Unlike the other tolerant enumerations, the server's
//! text is matched in any letter case ("PROCESSING" is pending too) and known cases are written
//! back in lower case; any other text is kept exactly as received.
class AttachmentTranscriptStatus : public UnknownTolerantEnum<AttachmentTranscriptStatusValues> {
public:
    using Base = UnknownTolerantEnum<AttachmentTranscriptStatusValues>;

    explicit AttachmentTranscriptStatus(Known known) : Base(known) { }
    //! The same as `parse`.
    explicit AttachmentTranscriptStatus(const QString &text) : Base(parse(text)) { }

    //! Upper-cases the text: "PENDING" and "PROCESSING" give pending, "DONE" done, "FAILED" failed,
    //! "SKIPPED" skipped; anything else is unknown carrying the text as received.
    [[nodiscard]] static Base parse(const QString &text);

    //! Done, failed or skipped; pending and unknown are unsettled.
    [[nodiscard]] bool isSettled() const;
};

template<>
struct JSONCoder<AttachmentTranscriptStatus> {
    [[nodiscard]] static AttachmentTranscriptStatus decode(const QJsonValue &value, const JSONPath &path)
    {
        return AttachmentTranscriptStatus(JSONCoder<QString>::decode(value, path));
    }
    [[nodiscard]] static QJsonValue encode(const AttachmentTranscriptStatus &value) { return value.rawValue(); }
};

//! The transcript of one voice attachment: its status and, once done, its text.
struct AttachmentTranscript {
    using Status = AttachmentTranscriptStatus;

    Status status{Status::pending};
    //! A missing, null or non-text "text" gives none.
    std::optional<QString> text;

    bool operator==(const AttachmentTranscript &) const = default;

    [[nodiscard]] static AttachmentTranscript fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! The transcripts of one message's attachments, by attachment index (0-based). Read from an object
//! keyed by decimal index or from an array by position, dropping members that do not read; always
//! written as an object.
struct MessageTranscripts {
    QMap<qint64, AttachmentTranscript> byAttachmentIndex;

    bool operator==(const MessageTranscripts &) const = default;

    [[nodiscard]] std::optional<AttachmentTranscript> transcript(qint64 attachmentIndex) const;

    //! The integer value of a key: an optional sign then decimal digits only, within 64 bits.
    [[nodiscard]] static std::optional<qint64> indexOfKey(QStringView key);
};

template<>
struct JSONCoder<MessageTranscripts> {
    //! Fails only when the value is neither an object nor an array.
    [[nodiscard]] static MessageTranscripts decode(const QJsonValue &value, const JSONPath &path);
    [[nodiscard]] static QJsonValue encode(const MessageTranscripts &value);
};

//! What the screen shows under an attachment for its transcript.
class TranscriptDisplay {
public:
    enum class Kind { text, transcribing };

    [[nodiscard]] static TranscriptDisplay transcribing() { return TranscriptDisplay(Kind::transcribing, {}); }
    [[nodiscard]] static TranscriptDisplay text(QString text) { return TranscriptDisplay(Kind::text, std::move(text)); }

    //! Pending shows "transcribing"; done shows its trimmed text when that is not empty; anything
    //! else shows nothing.
    [[nodiscard]] static std::optional<TranscriptDisplay> of(const AttachmentTranscript &transcript);

    [[nodiscard]] Kind kind() const { return m_kind; }
    //! The text to show; empty for `transcribing`.
    [[nodiscard]] const QString &text() const { return m_text; }

    bool operator==(const TranscriptDisplay &) const = default;

private:
    TranscriptDisplay(Kind kind, QString text) : m_kind(kind), m_text(std::move(text)) { }

    Kind m_kind;
    QString m_text;
};

} // namespace Quorvel
