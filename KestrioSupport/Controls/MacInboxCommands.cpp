#include "Controls/MacInboxCommands.h"

#include "Controls/MacCommandCenter.h"

#include <QMetaMethod>
#include <QPointer>

namespace Kestrio {

namespace {

// The screen starts its own reload; the command center has nothing to wait for.
QCoro::Task<> requestRefresh(QPointer<MacInboxCommands> commands)
{
    if (commands)
        emit commands->refreshRequested();
    co_return;
}

} // namespace

MacInboxCommands::MacInboxCommands(QObject *parent) : QObject(parent)
{
}

MacInboxCommands::~MacInboxCommands()
{
    if (m_registered)
        MacCommandCenter::shared().unregister(m_id);
}

void MacInboxCommands::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    updateRegistration();
}

void MacInboxCommands::componentComplete()
{
    m_complete = true;
    updateRegistration();
}

void MacInboxCommands::updateRegistration()
{
    const bool wanted = m_complete && m_enabled;
    if (wanted == m_registered)
        return;
    m_registered = wanted;
    if (!wanted) {
        MacCommandCenter::shared().unregister(m_id);
        return;
    }
    const QPointer<MacInboxCommands> self(this);
    MacCommandCenter::InboxHandler handler;
    // Offered only when the screen answers it: a menu command that does nothing is worse than none.
    if (isSignalConnected(QMetaMethod::fromSignal(&MacInboxCommands::openSettingsRequested))) {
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
    MacCommandCenter::shared().registerInbox(m_id, std::move(handler));
}

} // namespace Kestrio
