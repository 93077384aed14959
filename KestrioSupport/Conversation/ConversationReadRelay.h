#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! Tells the host of conversations marked read. Made by the host, it outlives the conversation
//! screens, so a mark-read that ends after its screen went still reaches the inbox.
class ConversationReadRelay : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    void report(const QString &conversationId) { emit read(conversationId); }

signals:
    //! A screen asked the server to mark the conversation read (whether or not it could).
    void read(const QString &conversationId);
};

} // namespace Kestrio
