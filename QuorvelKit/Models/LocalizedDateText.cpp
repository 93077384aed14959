#include "QuorvelKit/Models/LocalizedDateText.h"

#include <QList>

#include <optional>

namespace Quorvel {

namespace {

// One piece of a QLocale date pattern: a field (a run of one pattern letter, such as "MMMM") or
// the literal text between fields, quotes kept.
struct PatternPiece {
    QString text;
    bool isField = false;
    // A literal with unquoted letters ("年", "일 ", "ที่ ") carries the unit of the field before it.
    bool hasUnit = false;
};

bool isPatternLetter(QChar character)
{
    return character == u'd' || character == u'M' || character == u'y';
}

QList<PatternPiece> splitPattern(const QString &pattern)
{
    QList<PatternPiece> pieces;
    const auto literal = [&pieces]() -> PatternPiece & {
        if (pieces.isEmpty() || pieces.last().isField)
            pieces.append(PatternPiece());
        return pieces.last();
    };
    for (qsizetype index = 0; index < pattern.size();) {
        const QChar character = pattern.at(index);
        if (isPatternLetter(character)) {
            qsizetype end = index;
            while (end < pattern.size() && pattern.at(end) == character)
                ++end;
            pieces.append({.text = pattern.mid(index, end - index), .isField = true});
            index = end;
        } else if (character == u'\'') {
            // A quoted literal runs to the next quote; "''" is a quote character itself.
            qsizetype end = pattern.indexOf(u'\'', index + 1);
            end = end == -1 ? pattern.size() : end + 1;
            literal().text += pattern.mid(index, end - index);
            index = end;
        } else {
            PatternPiece &piece = literal();
            piece.text += character;
            piece.hasUnit = piece.hasUnit || character.isLetter();
            ++index;
        }
    }
    return pieces;
}

enum class YearField { drop, keep };

// Drops the weekday field (and the year field, unless kept) of a long date pattern with the
// separators that belong to them, keeping the units that belong to the remaining fields
// ("yyyy年M月d日dddd" gives "M月d日"), and abbreviates the month name.
QString abbreviatedPattern(const QString &longPattern, YearField year)
{
    QList<PatternPiece> pieces = splitPattern(longPattern);
    const auto dropped = [year](const PatternPiece &piece) {
        return piece.isField
            && ((year == YearField::drop && piece.text.startsWith(u'y')) || piece.text == u"dddd"
                || piece.text == u"ddd");
    };
    for (qsizetype index = 0; index < pieces.size();) {
        if (!dropped(pieces.at(index))) {
            ++index;
            continue;
        }
        const bool hasBefore = index > 0;
        const bool hasAfter = index + 1 < pieces.size() && !pieces.at(index + 1).isField;
        const bool firstField = !hasBefore || index == 1;
        if (hasAfter && (pieces.at(index + 1).hasUnit || firstField)) {
            pieces.remove(index, 2);
        } else if (hasBefore && !pieces.at(index - 1).isField) {
            PatternPiece &before = pieces[index - 1];
            if (before.hasUnit) {
                // The unit of the field before stays; only the separator after it goes.
                while (!before.text.isEmpty() && !before.text.back().isLetter() && before.text.back() != u'\'')
                    before.text.chop(1);
                pieces.remove(index);
            } else {
                pieces.remove(index - 1, 2);
                --index;
            }
        } else {
            pieces.remove(index);
        }
    }
    QString pattern;
    for (const PatternPiece &piece : pieces)
        pattern += piece.isField && piece.text == u"MMMM" ? QStringLiteral("MMM") : piece.text;
    return pattern.trimmed();
}

// Qt 6.4 has no pattern letter for the flexible day period "B" that some locales use ("Bh:mm" in
// Traditional Chinese); the AM/PM marker is the closest it can write.
QString withoutFlexibleDayPeriod(const QString &pattern)
{
    QString result;
    bool quoted = false;
    for (const QChar character : pattern) {
        if (character == u'\'')
            quoted = !quoted;
        if (!quoted && character == u'B') {
            if (!result.endsWith(u"AP"))
                result += u"AP";
            continue;
        }
        result += character;
    }
    return result;
}

// A twelve-hour pattern as the locale's language writes one: that of the first locale of the same
// language and script whose own clock has twelve hours ("APh:mm" for Chinese, "h:mm AP" for English).
std::optional<QString> twelveHourPatternOfLanguage(const QLocale &locale)
{
    for (const QLocale &sibling : QLocale::matchingLocales(locale.language(), locale.script(), QLocale::AnyTerritory)) {
        if (AppLocale::hourCycleOf(sibling) == AppLocale::HourCycle::twelveHour)
            return withoutFlexibleDayPeriod(sibling.timeFormat(QLocale::ShortFormat));
    }
    return std::nullopt;
}

// The locale's short time pattern on the clock the agent's system uses: a twenty-four-hour pattern
// loses its day period and counts hours to 23; a twelve-hour one is the language's own where it has
// one, else counts to 12 with the day period after the time.
QString clockPattern(const AppLocale &locale)
{
    QString pattern = withoutFlexibleDayPeriod(locale.locale.timeFormat(QLocale::ShortFormat));
    if (AppLocale::hourCycleOf(locale.locale) == locale.hourCycle)
        return pattern;
    const bool twelveHour = locale.hourCycle == AppLocale::HourCycle::twelveHour;
    if (twelveHour) {
        if (std::optional<QString> languagePattern = twelveHourPatternOfLanguage(locale.locale))
            return *std::move(languagePattern);
    }
    QString result;
    bool quoted = false;
    for (qsizetype index = 0; index < pattern.size(); ++index) {
        const QChar character = pattern.at(index);
        if (character == u'\'')
            quoted = !quoted;
        const bool hour = !quoted && (character == u'h' || character == u'H');
        const bool dayPeriod = !quoted && (character == u'a' || character == u'A');
        if (hour && twelveHour) {
            // Twelve-hour clocks write the hour without a leading zero ("9:05 PM", not "09:05 PM").
            while (index + 1 < pattern.size() && (pattern.at(index + 1) == u'h' || pattern.at(index + 1) == u'H'))
                ++index;
            result += u'h';
        } else if (hour) {
            result += u'H';
        } else if (dayPeriod) {
            // Only a twelve-hour pattern has one, and it is being made a twenty-four-hour one.
            if (index + 1 < pattern.size() && (pattern.at(index + 1) == u'p' || pattern.at(index + 1) == u'P'))
                ++index;
        } else {
            result += character;
        }
    }
    return twelveHour ? result.trimmed() + QStringLiteral(" AP") : result.trimmed();
}

// Days and months written with as few digits as they need ("dd.MM" gives "d.M").
QString fewestDigitsPattern(const QString &pattern)
{
    QString result;
    for (const PatternPiece &piece : splitPattern(pattern)) {
        const bool numeric = piece.isField && (piece.text == u"dd" || piece.text == u"MM");
        result += numeric ? piece.text.left(1) : piece.text;
    }
    return result;
}

// A two-digit year becomes the whole year; "yyyy" stays.
QString wholeYearPattern(const QString &pattern)
{
    QList<PatternPiece> pieces = splitPattern(pattern);
    QString result;
    for (const PatternPiece &piece : pieces)
        result += piece.isField && piece.text.startsWith(u'y') ? QStringLiteral("yyyy") : piece.text;
    return result;
}

} // namespace

QString LocalizedDateText::clockTime(const QDateTime &date, const QTimeZone &timeZone, const AppLocale &locale)
{
    return locale.locale.toString(date.toTimeZone(timeZone).time(), clockPattern(locale));
}

QString LocalizedDateText::abbreviatedMonthDay(const QDateTime &date, const QTimeZone &timeZone,
                                               const AppLocale &locale)
{
    return locale.locale.toString(date.toTimeZone(timeZone).date(),
                                  abbreviatedPattern(locale.locale.dateFormat(QLocale::LongFormat), YearField::drop));
}

QString LocalizedDateText::abbreviatedDate(const QDateTime &date, const QTimeZone &timeZone, const AppLocale &locale)
{
    return locale.locale.toString(date.toTimeZone(timeZone).date(),
                                  abbreviatedPattern(locale.locale.dateFormat(QLocale::LongFormat), YearField::keep));
}

QString LocalizedDateText::numericMonthDay(const QDateTime &date, const QTimeZone &timeZone, const AppLocale &locale)
{
    const QString withoutYear = abbreviatedPattern(locale.locale.dateFormat(QLocale::ShortFormat), YearField::drop);
    return locale.locale.toString(date.toTimeZone(timeZone).date(), fewestDigitsPattern(withoutYear));
}

QString LocalizedDateText::numericDate(const QDateTime &date, const QTimeZone &timeZone, const AppLocale &locale)
{
    return locale.locale.toString(date.toTimeZone(timeZone).date(),
                                  wholeYearPattern(locale.locale.dateFormat(QLocale::ShortFormat)));
}

} // namespace Quorvel
