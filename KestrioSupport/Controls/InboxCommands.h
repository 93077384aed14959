#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! Lets a QML screen answer the menu bar's inbox commands: while it exists (and is enabled) it is
//! registered with the shared command center, and each command arrives as one of its signals.
class InboxCommands : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit InboxCommands(QObject *parent = nullptr);
    ~InboxCommands() override;

    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    void classBegin() override { }
    void componentComplete() override;

signals:
    void enabledChanged();
    void openSettingsRequested();
    void refreshRequested();
    //! +1 for the next conversation, -1 for the previous one.
    void moveRequested(int step);
    void findRequested();

private:
    void updateRegistration();

    QUuid m_id = QUuid::createUuid();
    bool m_enabled = true;
    bool m_complete = false;
    bool m_registered = false;
};

} // namespace Kestrio
