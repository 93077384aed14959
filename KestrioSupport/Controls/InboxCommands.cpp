#include "Controls/InboxCommands.h"

#include "Controls/CommandCenter.h"

#include <QMetaMethod>
#include <QPointer>

namespace Kestrio {

namespace {

// The screen starts its own reload; the command center has nothing to wait for.
QCoro::Task<> requestRefresh(QPointer<InboxCommands> commands)
{
    if (commands)
        emit commands->refreshRequested();
    co_return;
}

} // namespace

InboxCommands::InboxCommands(QObject *parent) : QObject(parent)
{
}

InboxCommands::~InboxCommands()
{
    if (m_registered)
        CommandCenter::shared().unregister(m_id);
}

void InboxCommands::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    updateRegistration();
}

void InboxCommands::componentComplete()
{
    m_complete = true;
    updateRegistration();
}

void InboxCommands::updateRegistration()
{
    const bool wanted = m_complete && m_enabled;
    if (wanted == m_registered)
        return;
    m_registered = wanted;
    if (!wanted) {
        CommandCenter::shared().unregister(m_id);
        return;
    }
    const QPointer<InboxCommands> self(this);
    CommandCenter::InboxHandler handler;
    // Offered only when the screen answers it: a menu command that does nothing is worse than none.
    if (isSignalConnected(QMetaMethod::fromSignal(&InboxCommands::openSettingsRequested))) {
        handler.openSettings = [self] {
            if (self)
                emit self->openSettingsRequested();
        };
    }
    handler.refresh = [self] { return requestRefresh(self); };
    handler.move = [self](int step) {
        if (self)
            emit self->moveRequested(step);
    };
    handler.find = [self] {
        if (self)
            emit self->findRequested();
    };
    CommandCenter::shared().registerInbox(m_id, std::move(handler));
}

} // namespace Kestrio
