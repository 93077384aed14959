#pragma once

#include "QuorvelKit/Inbox/ConversationPinOrdering.h"
#include "QuorvelKit/Inbox/PinnedSetChange.h"
#include "QuorvelKit/Models/ConversationSummary.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "Session/SessionService.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace Kestrio {

class AppSession;

//! Which conversations are pinned on the active account's server. A conversation changes state
//! here only when the server says so, in a pin answer or a list answer; the store keeps those
//! answers from undoing each other: one pin request per conversation at a time, a revision that
//! every confirmed pin change raises, and a stamp on every list request so that an answer to a
//! request that started before a pin change, or for another server, cannot overwrite newer state.
//! Keys are conversation ids scoped to the server (ServerProfile::scopedKey). Main thread only.
class ConversationPinStore : public QObject, public SessionService {
    Q_OBJECT

public:
    //! Taken when an inbox list request starts; its answer is applied against it.
    struct RequestStamp {
        qint64 revision = 0;
        Quorvel::ServerProfile server;

        bool operator==(const RequestStamp &) const = default;
    };

    //! The server's pin operation: sets the conversation's pin state and gives the state the
    //! server now holds; throws ConversationPinError.
    using PinRequest = std::function<QCoro::Task<bool>(QString conversationId, bool pinned)>;

    //! The process's store, made on first use.
    [[nodiscard]] static ConversationPinStore &shared();

    //! Starts on the product's server with nothing pinned and pins not known to be offered.
    explicit ConversationPinStore(QObject *parent = nullptr);

    [[nodiscard]] const Quorvel::ServerProfile &server() const { return m_server; }
    //! Follows the active account's server, the product's own while none is active.
    void activeAccountChanged(const std::optional<Quorvel::AgentAccount> &active) override;
    //! The active account's server; the keys of other servers stay but match no row.
    void setServer(const Quorvel::ServerProfile &server) { m_server = server; }

    [[nodiscard]] const QSet<QString> &pinnedKeys() const { return m_pinnedKeys; }
    [[nodiscard]] bool isPinned(const QString &conversationId) const;
    //! Whether the server reports pins at all.
    [[nodiscard]] bool isSupported() const { return m_isSupported; }
    //! Pinned rows in the last list answer applied.
    [[nodiscard]] qsizetype firstPagePinnedCount() const { return m_firstPagePinnedCount; }
    [[nodiscard]] const Quorvel::PinnedSetChange &setChange() const { return m_setChange; }
    [[nodiscard]] RequestStamp requestStamp() const { return {m_setChange.localRevision, m_server}; }

    //! The rows split into pinned and the rest; no pinned rows while pins are not offered.
    [[nodiscard]] Quorvel::ConversationPinOrdering::Arranged
    orderedFirstPage(const QList<Quorvel::InboxRow> &rows) const;
    [[nodiscard]] Quorvel::ConversationPinOrdering::Arranged
    orderedFirstPage(const Quorvel::ConversationPinOrdering::RankedRows &rows) const;

    //! Asks the server for the state and records the state it answers; none, sending nothing,
    //! while a request for the conversation runs. Throws the request's error with nothing changed.
    [[nodiscard]] QCoro::Task<std::optional<bool>> setPinned(bool pinned, QString conversationId, PinRequest request);
    //! Pins an unpinned conversation, unpins a pinned one; gives the text to show when that failed
    //! (nothing for a cancellation). A failure behind the pin error goes to the session's error routing.
    [[nodiscard]] QCoro::Task<std::optional<QString>> togglePin(QString conversationId, PinRequest request,
                                                                AppSession *session);
    //! Takes the pin state of a list answer. `fullLoad` is true for a first page that replaces the
    //! list, false for one merged into it.
    void applyServerPins(const std::optional<QList<Quorvel::ConversationSummary>> &pinnedConversations,
                         const std::optional<QList<QString>> &pinnedIds, const RequestStamp &stamp, bool fullLoad);

signals:
    void pinnedKeysChanged();
    void isSupportedChanged();

private:
    void setPinnedKeys(const QSet<QString> &keys);
    void setSupported(bool supported);

    Quorvel::ServerProfile m_server;
    QSet<QString> m_pinnedKeys;
    bool m_isSupported = false;
    qsizetype m_firstPagePinnedCount = 0;
    QSet<QString> m_inFlight;
    Quorvel::PinnedSetChange m_setChange;
};

} // namespace Kestrio
