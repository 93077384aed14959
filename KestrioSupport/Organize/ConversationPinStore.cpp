/*
 * Holds the pinned conversations as server-scoped keys, changed by two kinds of server answer: a
 * single pin request through setPinned, and a list answer through applyServerPins. A caller takes
 * a requestStamp before a list request and hands it back with the answer, which lets a confirmed
 * pin change win over an older list. togglePin wraps setPinned and turns its failures into text.
 */
#include "Organize/ConversationPinStore.h"

#include "Organize/ConversationPinErrorMessage.h"
#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Inbox/ConversationPinError.h"
#include "Session/AppSession.h"
#include "Session/UserFacingMessage.h"

#include <QPointer>

using Quorvel::ConversationPinError;
using Quorvel::ConversationPinOrdering;
using Quorvel::ConversationSummary;

namespace Kestrio {

ConversationPinStore &ConversationPinStore::shared()
{
    static auto *store = new ConversationPinStore(); // lives as long as the process
    return *store;
}

ConversationPinStore::ConversationPinStore(QObject *parent)
    : QObject(parent), m_server(Quorvel::ServerProfile::product())
{
}

void ConversationPinStore::activeAccountChanged(const std::optional<Quorvel::AgentAccount> &active)
{
    setServer(active ? active->server : Quorvel::ServerProfile::product());
}

bool ConversationPinStore::isPinned(const QString &conversationId) const
{
    return m_pinnedKeys.contains(m_server.scopedKey(conversationId));
}

ConversationPinOrdering::Arranged ConversationPinStore::orderedFirstPage(const QList<Quorvel::InboxRow> &rows) const
{
    return orderedFirstPage(ConversationPinOrdering::RankedRows(rows));
}

ConversationPinOrdering::Arranged
ConversationPinStore::orderedFirstPage(const ConversationPinOrdering::RankedRows &rows) const
{
    QSet<QString> pinnedIds;
    if (m_isSupported) {
        // A key is the server's scope followed by the id: the ids come from the few keys, not a key
        // made for each of thousands of rows. Those of other servers lack the scope.
        const QString scope = m_server.scopedKey(QString());
        // With the scope as prefix, a key made for the id "c42" gives back "c42" once the prefix
        // is cut off.
        for (const QString &key : m_pinnedKeys) {
            if (key.startsWith(scope))
                pinnedIds.insert(key.sliced(scope.size()));
        }
    }
    return ConversationPinOrdering::arrange(rows, pinnedIds);
}

QCoro::Task<std::optional<bool>> ConversationPinStore::setPinned(bool pinned, QString conversationId,
                                                                 PinRequest request)
{
    // Made once before the wait, so the answer is filed under the server that was active at the
    // start even if the account changes meanwhile.
    const QString key = m_server.scopedKey(conversationId);
    if (m_inFlight.contains(key))
        co_return std::nullopt;
    m_inFlight.insert(key);
    const QPointer<ConversationPinStore> self(this);
    bool confirmed = false;
    try {
        confirmed = co_await request(conversationId, pinned);
    } catch (...) {
        // Without this release a failed request would block every later pin change of the
        // conversation.
        if (self)
            m_inFlight.remove(key);
        throw;
    }
    // The store is gone, so the answer is handed back without touching a member.
    if (!self)
        co_return confirmed;
    // The server's answer decides, not the state asked for.
    QSet<QString> keys = m_pinnedKeys;
    // The set was copied after the wait, so changes applied meanwhile are kept and only this key
    // differs.
    if (confirmed)
        keys.insert(key);
    else
        keys.remove(key);
    // The revision is raised and the key released before the signal goes out, so a slot can
    // already take a fresh stamp or start another request.
    m_setChange.noteLocalChange();
    m_inFlight.remove(key);
    setPinnedKeys(keys);
    co_return confirmed;
}

QCoro::Task<std::optional<QString>> ConversationPinStore::togglePin(QString conversationId, PinRequest request,
                                                                    AppSession *session)
{
    // The session can go away during the wait; the error routing is then skipped, but the text is
    // still returned.
    const QPointer<AppSession> guardedSession(session);
    std::exception_ptr failure;
    try {
        // The result is dropped: a toggle refused because another request runs looks like a
        // success and shows no text.
        co_await setPinned(!isPinned(conversationId), conversationId, std::move(request));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || Quorvel::isCancellationError(failure))
        co_return std::nullopt;
    if (const auto pinError = Quorvel::errorAs<ConversationPinError>(failure)) {
        if (const auto wrapped = pinError->wrappedError(); wrapped && guardedSession)
            guardedSession->handleAPIError(std::make_exception_ptr(*wrapped));
        co_return conversationPinErrorMessage(*pinError);
    }
    co_return userFacingMessage(failure);
}

void ConversationPinStore::applyServerPins(const std::optional<QList<ConversationSummary>> &pinnedConversations,
                                           const std::optional<QList<QString>> &pinnedIds, const RequestStamp &stamp,
                                           bool fullLoad)
{
    // An answer for another server is dropped whole, before the count or the support flag can
    // change.
    if (stamp.server != m_server)
        return;
    m_firstPagePinnedCount = pinnedConversations ? pinnedConversations->size() : 0;
    if (fullLoad)
        m_setChange.recordFullLoad(pinnedIds, stamp.revision);
    // A missing id list means pins are not offered and clears everything, whatever the revision;
    // an empty list means offered with nothing pinned.
    if (!pinnedIds) {
        setSupported(false);
        setPinnedKeys({});
        return;
    }
    // Set ahead of the revision check, since even an outdated answer shows that the server reports
    // pins.
    setSupported(true);
    // A pin confirmed after this request started is newer than the answer.
    if (!m_setChange.isCurrent(stamp.revision))
        return;
    QSet<QString> keys;
    for (const QString &id : *pinnedIds)
        keys.insert(m_server.scopedKey(id));
    // This replaces the whole set, so keys kept from other servers go too.
    setPinnedKeys(keys);
}

void ConversationPinStore::setPinnedKeys(const QSet<QString> &keys)
{
    if (keys == m_pinnedKeys)
        return;
    m_pinnedKeys = keys;
    emit pinnedKeysChanged();
}

void ConversationPinStore::setSupported(bool supported)
{
    if (supported == m_isSupported)
        return;
    m_isSupported = supported;
    emit isSupportedChanged();
}

} // namespace Kestrio
