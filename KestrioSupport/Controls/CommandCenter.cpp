/*
 * Keeps three lists of handlers keyed by id, for inboxes, composers and refreshers, and runs a
 * command by calling the last entry of the list it concerns. Registering and unregistering edit
 * these lists, then bring the cached availability flags up to date where inboxes or composers are
 * involved. A separate set of open sheets holds back the inbox and composer commands, while
 * refresh ignores it.
 */
#include "Controls/CommandCenter.h"

#include "Controls/SharedForQml.h"

#include "QuorvelKit/Async/Detach.h"

#include <QQmlEngine>

namespace Kestrio {

namespace {

template<typename List>
void removeId(List &list, const QUuid &id)
{
    list.removeIf([&](const auto &entry) { return entry.id == id; });
}

} // namespace

CommandCenter &CommandCenter::shared()
{
    static auto *center = new CommandCenter(nullptr); // lives as long as the process
    return *center;
}

CommandCenter *CommandCenter::create(QQmlEngine *, QJSEngine *)
{
    return sharedForQml(shared());
}

CommandCenter::CommandCenter(QObject *parent) : QObject(parent)
{
}

void CommandCenter::registerInbox(const QUuid &id, InboxHandler handler)
{
    // Dropping the old entry first means a repeated id never appears twice, and registering again
    // moves that inbox to the end, where the commands look.
    removeId(m_inboxes, id);
    removeId(m_refreshers, id);
    // Copied before the handler is moved into the list, as it would be unspecified afterwards.
    Refresh refresh = handler.refresh;
    m_inboxes.append({id, std::move(handler)});
    // Inboxes refresh only when no other reloadable screen is registered.
    m_refreshers.prepend({id, std::move(refresh)});
    updateAvailability();
}

void CommandCenter::registerComposer(const QUuid &id, std::function<void()> focus, std::function<void()> send)
{
    removeId(m_composers, id);
    m_composers.append({id, ComposerHandler{std::move(focus), std::move(send)}});
    updateAvailability();
}

void CommandCenter::registerRefresher(const QUuid &id, Refresh refresh)
{
    removeId(m_refreshers, id);
    m_refreshers.append({id, std::move(refresh)});
}

void CommandCenter::unregister(const QUuid &id)
{
    // One id can have entries in several lists, an inbox for instance in two, so all three are
    // cleared before the flags are recomputed.
    removeId(m_inboxes, id);
    removeId(m_composers, id);
    removeId(m_refreshers, id);
    updateAvailability();
}

void CommandCenter::sheetOpened(QObject *sheet)
{
    if (!sheet || m_presentedSheets.contains(sheet))
        return;
    m_presentedSheets.insert(sheet);
    // A sheet can go with the screen that owns it without ever closing.
    connect(sheet, &QObject::destroyed, this, [this, sheet] { sheetClosed(sheet); });
    // Only the first sheet changes the property; a second one leaves it true and sends no signal.
    if (m_presentedSheets.size() == 1)
        emit isSheetPresentedChanged();
}

void CommandCenter::sheetClosed(QObject *sheet)
{
    if (!m_presentedSheets.remove(sheet))
        return;
    // Without this, a sheet opened again later would gather one more connection each time.
    disconnect(sheet, &QObject::destroyed, this, nullptr);
    if (m_presentedSheets.isEmpty())
        emit isSheetPresentedChanged();
}

void CommandCenter::updateAvailability()
{
    // Each flag is stored before its signal goes out, so a slot reading the property gets the new
    // value.
    if (const bool hasInbox = !m_inboxes.isEmpty(); hasInbox != m_hasInbox) {
        m_hasInbox = hasInbox;
        emit hasInboxChanged();
    }
    if (const bool hasComposer = !m_composers.isEmpty(); hasComposer != m_hasComposer) {
        m_hasComposer = hasComposer;
        emit hasComposerChanged();
    }
    // Depends on the last inbox alone, so it can change while the list stays non-empty.
    if (const bool hasSettings = !m_inboxes.isEmpty() && m_inboxes.last().handler.openSettings;
        hasSettings != m_hasSettings) {
        m_hasSettings = hasSettings;
        emit hasSettingsChanged();
    }
}

void CommandCenter::openSettings()
{
    // The flag covers both the empty list and the empty function, since updateAvailability()
    // follows each change to the inboxes.
    if (m_hasSettings && !isSheetPresented())
        m_inboxes.last().handler.openSettings();
}

void CommandCenter::focusSearchField()
{
    // Not while a sheet is shown: the inbox's field is behind it.
    if (!m_inboxes.isEmpty() && !isSheetPresented() && m_inboxes.last().handler.find)
        m_inboxes.last().handler.find();
}

void CommandCenter::refresh()
{
    // Not guarded by a sheet: a reloadable screen may itself be on display in one.
    if (m_refreshers.isEmpty())
        return;
    Quorvel::detach(this, m_refreshers.last().handler);
}

void CommandCenter::reply()
{
    if (!m_composers.isEmpty() && !isSheetPresented())
        m_composers.last().handler.focus();
}

void CommandCenter::sendReply()
{
    if (!m_composers.isEmpty() && !isSheetPresented())
        m_composers.last().handler.send();
}

void CommandCenter::nextConversation()
{
    moveSelection(1);
}

void CommandCenter::previousConversation()
{
    moveSelection(-1);
}

void CommandCenter::moveSelection(int step)
{
    if (!m_inboxes.isEmpty() && !isSheetPresented())
        m_inboxes.last().handler.move(step);
}

std::optional<QString> CommandCenter::neighborConversationId(const std::optional<QString> &current,
                                                             const QStringList &ids, int step)
{
    if (ids.isEmpty() || step == 0)
        return std::nullopt;
    // Stays -1 both without a current id and when that id is not in the list.
    const qsizetype position = current ? ids.indexOf(*current) : -1;
    if (position < 0)
        return step > 0 ? ids.first() : ids.last();
    // With three ids and the second current, step 1 gives index 2, the third; from there it gives
    // 3, which is out of range, so there is no wrapping round.
    const qsizetype target = position + step;
    if (target < 0 || target >= ids.size())
        return std::nullopt;
    return ids.at(target);
}

} // namespace Kestrio
