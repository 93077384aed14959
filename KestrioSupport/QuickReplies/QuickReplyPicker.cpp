/*
 * Ties the picker's visibility to loading: appear registers a forced reload under this picker's id
 * and starts an unforced one, and disappear withdraws the registration.
 */
#include "QuickReplies/QuickReplyPicker.h"

#include "Controls/CommandCenter.h"

namespace Kestrio {

QuickReplyPicker::QuickReplyPicker(QObject *parent) : QObject(parent)
{
}

QuickReplyPicker::~QuickReplyPicker()
{
    // Covers a picker destroyed without disappear having run.
    CommandCenter::shared().unregister(m_commandsId);
}

void QuickReplyPicker::setStore(CannedResponseStore *store)
{
    if (m_store == store)
        return;
    m_store = store;
    emit storeChanged();
}

void QuickReplyPicker::appear()
{
    // The refresher holds its own guarded pointer to the store, not the picker.
    CommandCenter::shared().registerRefresher(m_commandsId, [store = m_store] { return forcedLoad(store); });
    if (m_store)
        m_store->reload(false);
}

void QuickReplyPicker::disappear()
{
    CommandCenter::shared().unregister(m_commandsId);
}

// Static with the pointer taken by value, so the coroutine does not depend on the picker staying
// alive.
QCoro::Task<> QuickReplyPicker::forcedLoad(QPointer<CannedResponseStore> store)
{
    if (store)
        co_await store->reloadNow(true);
}

void QuickReplyPicker::refresh()
{
    if (m_store)
        m_store->reload(true);
}

} // namespace Kestrio
