#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimeZone>

namespace Quorvel {

struct Message;

//! Where the calendar-day dividers of a message list go and how each day is named relative to the
//! present day. The caller passes the time zone of its calendar and the present moment; the screen
//! turns the labels into text.
namespace MessageDayDivider {

//! The name of a day. The dated cases carry the labelled date itself, not the start of its day.
class Label {
public:
    enum class Kind { sameYear, otherYear, today, yesterday };

    [[nodiscard]] static Label today() { return Label(Kind::today, {}); }
    [[nodiscard]] static Label yesterday() { return Label(Kind::yesterday, {}); }
    [[nodiscard]] static Label sameYear(QDateTime date) { return Label(Kind::sameYear, std::move(date)); }
    [[nodiscard]] static Label otherYear(QDateTime date) { return Label(Kind::otherYear, std::move(date)); }

    [[nodiscard]] Kind kind() const { return m_kind; }
    //! The labelled date for `sameYear` and `otherYear`; invalid otherwise.
    [[nodiscard]] const QDateTime &date() const { return m_date; }

    bool operator==(const Label &) const = default;

private:
    Label(Kind kind, QDateTime date) : m_kind(kind), m_date(std::move(date)) { }

    Kind m_kind;
    QDateTime m_date;
};

//! The ids of the messages above which a divider is drawn: each message whose calendar day (in the
//! time zone) differs from the message just before it in the given order, and the first one.
[[nodiscard]] QSet<QString> dayStartIds(const QList<Message> &messages, const QTimeZone &timeZone);

//! Today, yesterday, another day of the present year (past or future), or a day of another year.
[[nodiscard]] Label label(const QDateTime &date, const QDateTime &now, const QTimeZone &timeZone);

} // namespace MessageDayDivider

} // namespace Quorvel
