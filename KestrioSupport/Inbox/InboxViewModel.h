#pragma once

#include "Inbox/InboxConversationList.h"
#include "Inbox/InboxFilter.h"
#include "Organize/ConversationPinStore.h"
#include "QuorvelKit/Async/SharedTask.h"
#include "QuorvelKit/Inbox/InboxAPI.h"
#include "QuorvelKit/Models/ConversationListPage.h"
#include "QuorvelKit/Networking/InFlightTasks.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <optional>

namespace Kestrio {

class AppSession;
class ConversationTitleStore;

//! The inbox list of the active account: the conversations loaded for the filter page by page,
//! pinned ones first, the unread total, and what the agent did here that the server's list does not
//! show yet. Answers to requests that a newer first page superseded are dropped; every fetch kind
//! runs once at a time. Made by the inbox screen for one account. Main thread only.
class InboxViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the inbox screen")
    Q_PROPERTY(InboxConversationList *conversations READ conversations CONSTANT)
    //! A first page loads over an empty list.
    Q_PROPERTY(bool isLoadingFirstPage READ isLoadingFirstPage NOTIFY isLoadingFirstPageChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY isLoadingMoreChanged)
    //! A failed row action; empty when there is none. Any written value dismisses it.
    Q_PROPERTY(QString errorMessage READ errorMessageText WRITE dismissErrorMessage NOTIFY errorMessageChanged)
    //! A failed list load; empty when there is none. Any written value dismisses it.
    Q_PROPERTY(QString loadError READ loadErrorText WRITE dismissLoadError NOTIFY loadErrorChanged)
    //! Unread conversations whatever the filter, at most the cap.
    Q_PROPERTY(int unreadConversationCount READ unreadConversationCount NOTIFY unreadTotalChanged)
    //! More than the cap are unread.
    Q_PROPERTY(bool unreadCountIsCapped READ unreadCountIsCapped NOTIFY unreadTotalChanged)

public:
    //! Rows per page; the first page adds the pinned rows before them.
    static constexpr int pageSize = 30;
    //! The unread total counts this many at most.
    static constexpr int unreadCap = 100;
    //! A row this close to the end asks for the next page.
    static constexpr int pagingDistance = 5;

    //! The request of the filter's page after the cursor, or of its first page.
    [[nodiscard]] static Quorvel::InboxAPI::ListQuery listQuery(const InboxFilter &filter,
                                                                const std::optional<QString> &cursor);
    //! Asks the client for the page; the client and the query are held until the answer comes.
    [[nodiscard]] static QCoro::Task<Quorvel::ConversationListPage> requestPage(Quorvel::InboxAPI client,
                                                                                Quorvel::InboxAPI::ListQuery query);

    //! The kinds of fetch that run once at a time.
    struct Fetch {
        enum class Kind { firstPage, nextPage, unreadTotal };
        Kind kind = Kind::firstPage;
        //! The filter of a first page.
        InboxFilter filter{};
        //! The cursor of a next page.
        QString cursor{};

        bool operator==(const Fetch &) const = default;
    };

    //! Requests go through the session's client for the active account; failures to its error
    //! routing. The session must outlive the model.
    explicit InboxViewModel(AppSession &session, QObject *parent = nullptr);

    [[nodiscard]] InboxConversationList *conversations() { return &m_list; }
    [[nodiscard]] const InboxFilter &filter() const { return m_filter; }
    //! The screen reloads after a change.
    void setFilter(const InboxFilter &filter);

    [[nodiscard]] bool isLoadingFirstPage() const { return m_isLoadingFirstPage; }
    [[nodiscard]] bool isLoadingMore() const { return m_isLoadingMore; }
    [[nodiscard]] const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    [[nodiscard]] QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    void dismissErrorMessage(const QString & = {});
    [[nodiscard]] const std::optional<QString> &loadError() const { return m_loadError; }
    [[nodiscard]] QString loadErrorText() const { return m_loadError.value_or(QString()); }
    void dismissLoadError(const QString & = {});
    [[nodiscard]] int unreadConversationCount() const { return m_unreadCount; }
    [[nodiscard]] bool unreadCountIsCapped() const { return m_unreadCapped; }
    [[nodiscard]] bool hasReachedEnd() const { return m_hasReachedEnd; }

    //! The first page of the filter. Without `restart` the rows stay while it loads and a load of
    //! the same filter already running is joined; with it the list empties first. Never throws.
    [[nodiscard]] QCoro::Task<> reload(bool restart);
    //! The next page, when the row that came into view is one of the last few.
    [[nodiscard]] QCoro::Task<> loadMore(QString conversationId);
    //! Joined when one runs; a failure keeps the previous total.
    [[nodiscard]] QCoro::Task<> refreshUnreadTotal();
    //! The first page again after live changes, merged into the rows (or replacing them when the
    //! pinned set moved or live events were missed), then the unread total. True when a fresh page
    //! was taken in; false when it was not asked for (no ids, a first page loading over an empty
    //! list), failed or came too late.
    [[nodiscard]] QCoro::Task<bool> refreshLive(QSet<QString> ids);
    //! Live events were missed: rows loaded beyond the first page may have changed or moved without
    //! a word, so the next live refresh replaces the list with its fresh first page.
    void distrustLaterPages() { m_laterPagesMissedEvents = true; }
    //! The open conversation was read: shown read, and out of the unread total once.
    Q_INVOKABLE void markReadLocally(const QString &conversationId);
    //! The open conversation reported its new status.
    void setStatusOverride(const QString &conversationId, const Quorvel::ConversationStatus &status);
    //! The same, for the conversation screen in QML, with the status's raw value.
    Q_INVOKABLE void setStatusOverrideText(const QString &conversationId, const QString &status);
    //! Resolves at the server and shows the status it answers; a second call while one runs does nothing.
    [[nodiscard]] QCoro::Task<> resolve(QString conversationId);
    //! Pins or unpins as the server confirms; a failure shows as the error message.
    [[nodiscard]] QCoro::Task<> togglePin(QString conversationId);

signals:
    void filterChanged();
    void isLoadingFirstPageChanged();
    void isLoadingMoreChanged();
    void errorMessageChanged();
    void loadErrorChanged();
    void unreadTotalChanged();

private:
    [[nodiscard]] QCoro::Task<> loadFirstPage(bool restart);
    [[nodiscard]] QCoro::Task<> loadNextPage(QString cursor);
    [[nodiscard]] QCoro::Task<> fetchUnreadTotal();
    [[nodiscard]] Quorvel::InboxAPI api() const;
    //! The first page asked for at start with this filter, when it was.
    [[nodiscard]] std::optional<Quorvel::SharedTask<Quorvel::ConversationListPage>> askedEarly() const;
    void applyFirstPage(const Quorvel::ConversationListPage &page, const ConversationPinStore::RequestStamp &stamp);
    void mergeFirstPage(const Quorvel::ConversationListPage &page, const ConversationPinStore::RequestStamp &stamp);
    void applyLoadError(const std::exception_ptr &error);
    //! The rows in the server's order; the list shows them pinned first, each part newest first, as
    //! the pin store knows the pins.
    void setServerRows(QList<Quorvel::InboxRow> rows);
    //! Shows the server rows arranged for the pins: when the rows came and when the pins changed.
    void arrangeForPins();

    void setLoadingFirstPage(bool loading);
    void setLoadingMore(bool loading);
    void setErrorMessage(const std::optional<QString> &message);
    void setLoadError(const std::optional<QString> &error);
    void setUnreadTotal(int count, bool capped);

    AppSession &m_session;
    ConversationPinStore &m_pins;
    ConversationTitleStore &m_titles;
    InboxConversationList m_list;
    InboxFilter m_filter;
    bool m_isLoadingFirstPage = false;
    bool m_isLoadingMore = false;
    std::optional<QString> m_errorMessage;
    std::optional<QString> m_loadError;
    int m_unreadCount = 0;
    bool m_unreadCapped = false;
    std::optional<QString> m_nextCursor;
    bool m_hasReachedEnd = false;
    bool m_isFetchingPage = false;
    //! The loaded rows as the server listed them: the first page (pinned rows first) then each
    //! next page. Live refreshes merge here, never into the order shown.
    //! Ranked once as they come, so that a pin change only arranges them.
    Quorvel::ConversationPinOrdering::RankedRows m_serverRows;
    //! Rows of the first page last taken in, which a live refresh lays its fresh page over.
    qsizetype m_firstPageRowCount = 0;
    bool m_laterPagesMissedEvents = false;
    quint64 m_generation = 0;
    Quorvel::InFlightTasks<Fetch> m_inFlight;
    QSet<QString> m_resolving;
};

[[nodiscard]] size_t qHash(const InboxViewModel::Fetch &fetch, size_t seed = 0);

} // namespace Kestrio

template<>
struct std::hash<Kestrio::InboxViewModel::Fetch> {
    size_t operator()(const Kestrio::InboxViewModel::Fetch &fetch) const noexcept { return Kestrio::qHash(fetch); }
};
