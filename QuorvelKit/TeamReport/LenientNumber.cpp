#include "QuorvelKit/TeamReport/LenientNumber.h"

#include <charconv>
#include <cmath>

namespace Quorvel::LenientNumber {

namespace {

//! 2^63: the first value a signed 64-bit whole number cannot hold.
constexpr double wholeLimit = 9223372036854775808.0;

std::optional<double> parse(const QString &text)
{
    const QByteArray latin = text.toLatin1();
    const char *begin = latin.constData();
    const char *end = begin + latin.size();
    // from_chars takes no plus sign; a number may have one.
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && (*begin == '-' || *begin == '+'))
            return std::nullopt;
    }
    double number = 0;
    const auto [stopped, error] = std::from_chars(begin, end, number, std::chars_format::general);
    // Anything left over, a leading blank included, makes it no number. Non-Latin-1 characters were
    // turned into "?", which fails the same way.
    if (error != std::errc() || stopped != end || begin == end)
        return std::nullopt;
    return number;
}

} // namespace

std::optional<double> read(const QJsonValue &value)
{
    std::optional<double> number;
    if (value.isDouble())
        number = value.toDouble();
    else if (value.isString())
        number = parse(value.toString());
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return number;
}

std::optional<qint64> whole(double number)
{
    if (!std::isfinite(number))
        return std::nullopt;
    const double rounded = std::round(number);
    if (rounded < -wholeLimit || rounded >= wholeLimit)
        return std::nullopt;
    return static_cast<qint64>(rounded);
}

std::optional<qint64> readWhole(const QJsonValue &value)
{
    const std::optional<double> number = read(value);
    return number ? whole(*number) : std::nullopt;
}

} // namespace Quorvel::LenientNumber
