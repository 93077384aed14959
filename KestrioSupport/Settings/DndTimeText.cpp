/*
 * Converts between clock text and minutes after midnight, with both directions brought into 0 to
 * 1439 by the same modulo step. Unreadable text ends as midnight rather than as an error.
 */
#include "Settings/DndTimeText.h"

#include <QList>

#include <optional>

namespace Kestrio::DndTimeText {

namespace {

//! A whole decimal number with an optional sign; none for anything else.
std::optional<qint64> wholeNumber(QStringView piece)
{
    QStringView digits = piece;
    bool negative = false;
    if (digits.startsWith(u'+') || digits.startsWith(u'-')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    // At most nine digits keep the value, and the hours times 60 later on, well inside qint64.
    if (digits.isEmpty() || digits.size() > 9)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        value = value * 10 + (digit.unicode() - u'0');
    }
    return negative ? -value : value;
}

int modDay(qint64 minutes)
{
    // A remainder keeps the sign of a negative number, so a day is added before the second modulo:
    // -30 becomes 1410, which is 23:30.
    return static_cast<int>(((minutes % minutesPerDay) + minutesPerDay) % minutesPerDay);
}

} // namespace

int minutesFromText(const QString &text)
{
    QList<qint64> numbers;
    for (const QStringView piece : QStringView(text).split(u':', Qt::SkipEmptyParts)) {
        if (const auto number = wholeNumber(piece))
            numbers.append(*number);
    }
    // "22:00" gives 1320, while "22:00:15" holds three numbers and gives 0.
    if (numbers.size() != 2)
        return 0;
    return modDay(numbers.at(0) * 60 + numbers.at(1));
}

QString text(int minutes)
{
    const int time = modDay(minutes);
    return QStringLiteral("%1:%2").arg(time / 60, 2, 10, QLatin1Char('0')).arg(time % 60, 2, 10, QLatin1Char('0'));
}

} // namespace Kestrio::DndTimeText
