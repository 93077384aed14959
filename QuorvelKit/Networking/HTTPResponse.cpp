#include "QuorvelKit/Networking/HTTPResponse.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

QStringView trimmedOfSpacesAndTabs(QStringView text)
{
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// A whole-text decimal number: sign and exponent allowed, no white space, nothing trailing.
// QString::toDouble alone would forgive surrounding white space, line breaks included.
std::optional<double> strictNumber(QStringView text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(uR"([+-]?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)"_s));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// The IMF-fixdate form of HTTP, always in GMT: "Sun, 06 Nov 1994 08:49:37 GMT".
std::optional<QDateTime> httpDate(QStringView text)
{
    QDateTime date = QLocale::c().toDateTime(text.toString(), u"ddd, dd MMM yyyy HH:mm:ss 'GMT'"_s);
    if (!date.isValid())
        return std::nullopt;
    date.setTimeSpec(Qt::UTC);
    return date;
}

} // namespace

std::optional<QString> HTTPResponse::header(QStringView name) const
{
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        if (name.compare(it.key(), Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return std::nullopt;
}

std::optional<double> HTTPResponse::retryAfter(const QDateTime &now) const
{
    const std::optional<QString> value = header(u"Retry-After");
    if (!value)
        return std::nullopt;
    const QStringView text = trimmedOfSpacesAndTabs(*value);
    if (text.isEmpty())
        return std::nullopt;

    double seconds = 0;
    if (const auto number = strictNumber(text))
        seconds = *number;
    else if (const auto date = httpDate(text))
        seconds = static_cast<double>(now.msecsTo(*date)) / 1000.0;
    else
        return std::nullopt;

    // Overflowing numbers come back infinite; they say nothing usable about when to retry.
    if (!std::isfinite(seconds))
        return std::nullopt;
    return std::clamp(seconds, 0.0, maximumRetryAfter);
}

} // namespace Quorvel
