#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace Kestrio {

//! The words of the day dividers in the message list: "Today", "Yesterday", else the date, with
//! the year when it is not the present one.
class MessageDayDividerText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    [[nodiscard]] static MessageDayDividerText *create(QQmlEngine *, QJSEngine *);

    //! The label of a calendar day of the time zone, seen at `now`.
    [[nodiscard]] static QString text(QDate day, const QDateTime &now, const QTimeZone &timeZone);

    //! The label of a day written "yyyy-MM-dd" in the system's time zone, now; empty for another text.
    [[nodiscard]] Q_INVOKABLE QString label(const QString &day) const;

private:
    using QObject::QObject;
};

} // namespace Kestrio
