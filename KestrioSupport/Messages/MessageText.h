#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! What the message views ask of a message's text: its link markup, opening a link, copying.
class MessageText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    //! Whether the text holds a link, and so needs the link markup at all.
    Q_INVOKABLE static bool hasLinks(const QString &text);
    //! The escaped text with its links in the colour.
    Q_INVOKABLE static QString markup(const QString &text, const QColor &linkColor);
    //! Opens an http, https or mailto link (a mail link with its address and subject only); any
    //! other link is refused. Returns whether it was opened.
    Q_INVOKABLE static bool openLink(const QString &link);
    //! A system-event line as escaped rich text: the sentence, and the stars after a space in the colour.
    Q_INVOKABLE static QString systemLineMarkup(const QString &text, const QString &stars, const QColor &starColor);
    //! The label of a report reason's raw value; empty for any other text.
    Q_INVOKABLE static QString reportReasonLabel(const QString &reason);
    //! Puts the text on the clipboard, replacing what was there.
    Q_INVOKABLE static void copy(const QString &text);
};

} // namespace Kestrio
