/*
 * Decodes and encodes the transcripts of a message's attachments and decides what is displayed for
 * one. Decoding takes an object or an array, turns keys or positions into indexes and reads each
 * entry on its own, so a bad entry leaves the others intact. `TranscriptDisplay::of` then works on
 * a single decoded transcript.
 */
#include "QuorvelKit/Models/AttachmentTranscript.h"

#include "QuorvelKit/Networking/JSONWriter.h"

#include <QJsonArray>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

AttachmentTranscriptStatus::Base AttachmentTranscriptStatus::parse(const QString &text)
{
    // Only this copy is upper-cased; the fallback below passes on the untouched text.
    const QString upper = text.toUpper();
    if (upper == u"PENDING" || upper == u"PROCESSING")
        return Base(pending);
    if (upper == u"DONE")
        return Base(done);
    if (upper == u"FAILED")
        return Base(failed);
    if (upper == u"SKIPPED")
        return Base(skipped);
    return Base(text);
}

bool AttachmentTranscriptStatus::isSettled() const
{
    return *this == done || *this == failed || *this == skipped;
}

AttachmentTranscript AttachmentTranscript::fromJson(const JSONReader &reader)
{
    return {
        .status = reader.required<Status>(u"status"),
        .text = reader.lenient<QString>(u"text"),
    };
}

QJsonObject AttachmentTranscript::toJson() const
{
    return JSONWriter().set(u"status", status).set(u"text", text).object();
}

std::optional<AttachmentTranscript> MessageTranscripts::transcript(qint64 attachmentIndex) const
{
    const auto found = byAttachmentIndex.constFind(attachmentIndex);
    if (found == byAttachmentIndex.constEnd())
        return std::nullopt;
    return *found;
}

// Works on the key's characters by hand: "+7" and "007" give 7, "-0" gives 0, while "", "+", " 7"
// and "7a" give none.
std::optional<qint64> MessageTranscripts::indexOfKey(QStringView key)
{
    qsizetype position = 0;
    bool negative = false;
    if (!key.isEmpty() && (key.front() == u'+' || key.front() == u'-')) {
        negative = key.front() == u'-';
        position = 1;
    }
    if (position == key.size())
        return std::nullopt;
    // Accumulate towards the negative side, which holds one more value than the positive side.
    qint64 value = 0;
    for (; position < key.size(); ++position) {
        const char16_t unit = key.at(position).unicode();
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        const int digit = unit - u'0';
        // Tests before multiplying, as signed overflow is undefined. With value
        // -922337203685477580, digit 8 passes and lands exactly on the minimum; for digit 9 the
        // limit is -922337203685477579, so the key is refused.
        if (value < (std::numeric_limits<qint64>::min() + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so "9223372036854775808" is refused although
        // the same digits after a minus sign are accepted.
        if (value == std::numeric_limits<qint64>::min())
            return std::nullopt;
        value = -value;
    }
    return value;
}

namespace {

std::optional<AttachmentTranscript> readTranscript(const QJsonValue &value, const JSONPath &path)
{
    // Turns a decoding failure into none, which lets the loops in `decode` skip the entry and
    // carry on.
    try {
        return JSONCoder<AttachmentTranscript>::decode(value, path);
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

} // namespace

MessageTranscripts JSONCoder<MessageTranscripts>::decode(const QJsonValue &value, const JSONPath &path)
{
    MessageTranscripts transcripts;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
            const std::optional<qint64> index = MessageTranscripts::indexOfKey(member.key());
            // Negative keys parse as integers but cannot name an attachment.
            if (!index || *index < 0)
                continue;
            // Different keys can mean the same index, such as "1" and "01"; insert replaces, so
            // the one iterated later wins.
            if (std::optional<AttachmentTranscript> transcript = readTranscript(member.value(), path))
                transcripts.byAttachmentIndex.insert(*index, *std::move(transcript));
        }
        return transcripts;
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype index = 0; index < array.size(); ++index) {
            // The index advances past a dropped element too: if element 0 of two fails, the other
            // stays at 1 and still matches its attachment.
            if (std::optional<AttachmentTranscript> transcript = readTranscript(array.at(index), path))
                transcripts.byAttachmentIndex.insert(index, *std::move(transcript));
        }
        return transcripts;
    }
    throw DecodingError(path, u"transcripts 既不是物件也不是数组"_s);
}

QJsonValue JSONCoder<MessageTranscripts>::encode(const MessageTranscripts &value)
{
    QJsonObject object;
    // Keys are written as plain decimals, which `indexOfKey` reads back to the same index.
    for (auto entry = value.byAttachmentIndex.constBegin(); entry != value.byAttachmentIndex.constEnd(); ++entry)
        object.insert(QString::number(entry.key()), entry.value().toJson());
    return object;
}

std::optional<TranscriptDisplay> TranscriptDisplay::of(const AttachmentTranscript &transcript)
{
    if (transcript.status == AttachmentTranscript::Status::pending)
        return transcribing();
    // Text is used only when the status is done: " hi " shows "hi", while a blank text falls
    // through to nothing.
    if (transcript.status == AttachmentTranscript::Status::done && transcript.text) {
        QString trimmed = transcript.text->trimmed();
        if (!trimmed.isEmpty())
            return text(std::move(trimmed));
    }
    return std::nullopt;
}

} // namespace Quorvel
