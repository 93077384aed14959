#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QJsonArray>
#include <QJsonParseError>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel::QuorvelJSON {

namespace {

// Reads a strict ISO-8601 timestamp left to right. Written out by hand rather than with a regular
// expression: every date of every decoded body goes through here, and a match costs more than the
// rest of the decoding of a message.
class TimestampScanner {
public:
    explicit TimestampScanner(QStringView text) : m_text(text) { }

    // Exactly `count` ASCII digits (other scripts' digits are no digits here), or -1.
    int digits(int count)
    {
        if (m_at + count > m_text.size())
            return -1;
        int value = 0;
        for (int index = 0; index < count; ++index) {
            const char16_t unit = m_text[m_at + index].unicode();
            if (unit < u'0' || unit > u'9')
                return -1;
            value = value * 10 + (unit - u'0');
        }
        m_at += count;
        return value;
    }

    // The first three digits of a fraction of a second as milliseconds; further digits are
    // dropped. -1 when there is no digit.
    int milliseconds()
    {
        int value = 0;
        int count = 0;
        for (; m_at < m_text.size() && isDigit(m_text[m_at].unicode()); ++m_at, ++count) {
            if (count < 3)
                value = value * 10 + (m_text[m_at].unicode() - u'0');
        }
        if (count == 0)
            return -1;
        for (; count < 3; ++count)
            value *= 10;
        return value;
    }

    bool skip(char16_t unit)
    {
        if (m_at >= m_text.size() || m_text[m_at].unicode() != unit)
            return false;
        ++m_at;
        return true;
    }

    [[nodiscard]] bool atEnd() const { return m_at == m_text.size(); }

private:
    static bool isDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

    QStringView m_text;
    qsizetype m_at = 0;
};

} // namespace

std::optional<QDateTime> parseISO8601(QStringView text)
{
    // yyyy-MM-ddTHH:mm:ss, an optional fraction, then "Z" or an offset "+hh:mm" / "+hhmm".
    TimestampScanner scanner(text);
    const int year = scanner.digits(4);
    const int month = scanner.skip(u'-') ? scanner.digits(2) : -1;
    const int day = scanner.skip(u'-') ? scanner.digits(2) : -1;
    const int hour = scanner.skip(u'T') ? scanner.digits(2) : -1;
    const int minute = scanner.skip(u':') ? scanner.digits(2) : -1;
    const int second = scanner.skip(u':') ? scanner.digits(2) : -1;
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    const int milliseconds = scanner.skip(u'.') ? scanner.milliseconds() : 0;
    if (milliseconds < 0)
        return std::nullopt;

    int offsetSeconds = 0;
    if (!scanner.skip(u'Z')) {
        int sign = 0;
        if (scanner.skip(u'+'))
            sign = 1;
        else if (scanner.skip(u'-'))
            sign = -1;
        const int hours = sign != 0 ? scanner.digits(2) : -1;
        int minutes = -1;
        if (hours >= 0) {
            scanner.skip(u':'); // optional between hours and minutes
            minutes = scanner.digits(2);
        }
        if (minutes < 0 || hours > 23 || minutes > 59)
            return std::nullopt;
        offsetSeconds = sign * (hours * 3600 + minutes * 60);
    }
    if (!scanner.atEnd())
        return std::nullopt;

    const QDate date(year, month, day);
    const QTime time(hour, minute, second, milliseconds);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

QString formatISO8601(const QDateTime &date)
{
    return date.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"_s);
}

QByteArray compact(const QJsonValue &value)
{
    QByteArray text;
    if (value.isObject()) {
        text = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    } else if (value.isArray()) {
        text = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    } else {
        // A document holds only an array or an object: written as the one element of an array,
        // without the brackets.
        const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        text = array.sliced(1, array.size() - 2);
    }
    // Outside strings written JSON holds ASCII only, so the mark's bytes can only stand in one.
    return text.replace("\xef\xbb\xbf", "\\ufeff");
}

QJsonValue parse(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        throw DecodingError({}, u"not JSON: "_s + error.errorString());
    if (document.isArray())
        return document.array();
    return document.object();
}

} // namespace Quorvel::QuorvelJSON
