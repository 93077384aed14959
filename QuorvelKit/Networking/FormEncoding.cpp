/*
 * Builds the body field by field, escaping names and values before joining them, so "=" or "&"
 * inside the data cannot pass for a separator.
 */
#include "QuorvelKit/Networking/FormEncoding.h"

namespace Quorvel {

namespace {

QByteArray percentEncoded(const QString &text)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    QByteArray encoded;
    // Goes by code point, so a surrogate pair is classified and encoded as one character.
    for (const char32_t character : text.toUcs4()) {
        const QString unit = QString::fromUcs4(&character, 1);
        if (QChar::isLetterOrNumber(character) || QChar::isMark(character) || character == U'-' || character == U'.'
            || character == U'_' || character == U'~') {
            encoded += unit.toUtf8();
            continue;
        }
        for (const char byte : unit.toUtf8()) {
            // Where char is signed, a byte such as 0xE2 would be negative and index outside
            // hexDigits; as unsigned it gives "%E2".
            const auto value = static_cast<unsigned char>(byte);
            encoded += '%';
            encoded += hexDigits[value >> 4];
            encoded += hexDigits[value & 0x0F];
        }
    }
    return encoded;
}

} // namespace

QByteArray formEncode(const QMap<QString, QString> &fields)
{
    // QMap keeps its keys sorted by plain comparison of the names.
    QByteArray body;
    for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
        // Empty only before the first field, since even an empty name and value add "=".
        if (!body.isEmpty())
            body += '&';
        body += percentEncoded(field.key()) + '=' + percentEncoded(field.value());
    }
    return body;
}

} // namespace Quorvel
