#pragma once

#include "Inbox/BulkResolveModel.h"
#include "Inbox/InboxLiveRefresh.h"
#include "Inbox/InboxViewModel.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <optional>

Q_MOC_INCLUDE("Inbox/InboxConversationList.h")

namespace Kestrio {

class AppSession;
class RealtimeStore;

//! What the inbox screen owns besides its views: the list's view model, the live refresh fed by the
//! realtime store, bulk resolve, the search field's text and its debounce, the filter controls and
//! the selected conversation with those opened over it in the detail column, and the moves of the
//! menu bar. Made once per screen, for the active account. Main thread only.
class InboxScreenModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Kestrio::InboxViewModel *inbox READ inbox CONSTANT)
    Q_PROPERTY(Kestrio::InboxConversationList *conversations READ conversations CONSTANT)
    Q_PROPERTY(Kestrio::BulkResolveModel *bulkResolve READ bulkResolve CONSTANT)
    //! The search field; the filter follows it after a pause in typing.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    //! Empty when no conversation is selected. Choosing the selected one again drops the
    //! conversations opened over it.
    Q_PROPERTY(QString selectedConversationId READ selectedConversationIdText WRITE selectConversation NOTIFY
                   selectedConversationIdChanged)
    //! The conversations opened over the selected one from inside a conversation, bottom first;
    //! each goes back to the one under it.
    //! The message the selected conversation opens at (a flagged message chosen in "Flagged");
    //! empty for its latest messages.
    Q_PROPERTY(QString selectedFocusMessageId READ selectedFocusMessageId NOTIFY selectedRouteChanged)
    //! Raised by every route opened, so that opening one rebuilds the conversation even when it is
    //! the one selected.
    Q_PROPERTY(int selectedRouteSerial READ selectedRouteSerial NOTIFY selectedRouteChanged)
    Q_PROPERTY(QStringList detailPath READ detailPath NOTIFY detailPathChanged)
    //! The conversation the detail column shows: the top of the detail path, else the selected one.
    //! Its row is the one the list marks.
    Q_PROPERTY(QString shownConversationId READ shownConversationId NOTIFY shownConversationIdChanged)
    //! Whether any loaded row is pinned: the list then shows its two sections.
    Q_PROPERTY(bool hasPinnedRows READ hasPinnedRows NOTIFY hasPinnedRowsChanged)
    //! Every loaded row is pinned: the others' section has its header and no rows.
    Q_PROPERTY(bool everyRowPinned READ everyRowPinned NOTIFY hasPinnedRowsChanged)
    //! Whether the server pins conversations; without it rows offer no Pin action.
    Q_PROPERTY(bool pinsSupported READ pinsSupported NOTIFY pinsSupportedChanged)
    Q_PROPERTY(bool filterIsDefault READ filterIsDefault NOTIFY filterChanged)
    //! The status chips in order: {label, identifier, selected}.
    Q_PROPERTY(QVariantList statusChips READ statusChips NOTIFY statusChipsChanged)
    Q_PROPERTY(bool unreadOnly READ unreadOnly WRITE setUnreadOnly NOTIFY filterChanged)
    //! The count beside the "Unread" chip; empty when there is none.
    Q_PROPERTY(QString unreadCountText READ unreadCountText NOTIFY unreadCountTextChanged)
    //! The assignment scopes' labels, in order, and the index of the one in force.
    Q_PROPERTY(QStringList assignmentLabels READ assignmentLabels NOTIFY assignmentLabelsChanged)
    Q_PROPERTY(int assignment READ assignmentIndex WRITE setAssignmentIndex NOTIFY filterChanged)

public:
    //! How long the search field waits after the last keystroke.
    static constexpr std::chrono::milliseconds searchDelay{350};

    //! For QML: the session and realtime store the program handed to QML, if it handed one.
    explicit InboxScreenModel(QObject *parent = nullptr);
    //! The session must outlive the model; without a realtime store nothing refreshes live.
    InboxScreenModel(AppSession &session, RealtimeStore *realtime, QObject *parent = nullptr);

    [[nodiscard]] InboxViewModel *inbox() { return &m_inbox; }
    [[nodiscard]] InboxConversationList *conversations() { return m_inbox.conversations(); }
    [[nodiscard]] BulkResolveModel *bulkResolve() { return &m_bulkResolve; }

    [[nodiscard]] const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

    [[nodiscard]] const std::optional<QString> &selectedConversationId() const { return m_selected; }
    [[nodiscard]] QString selectedConversationIdText() const { return m_selected.value_or(QString()); }
    //! An empty id clears the selection; the selected id again goes back to it.
    void selectConversation(const QString &conversationId);
    [[nodiscard]] const QStringList &detailPath() const { return m_detailPath; }
    [[nodiscard]] QString shownConversationId() const;

    [[nodiscard]] bool hasPinnedRows() const { return m_hasPinnedRows; }
    [[nodiscard]] bool everyRowPinned() const { return m_everyRowPinned; }
    [[nodiscard]] bool pinsSupported() const;
    [[nodiscard]] bool filterIsDefault() const { return m_inbox.filter().isDefault(); }
    [[nodiscard]] QVariantList statusChips() const;
    [[nodiscard]] bool unreadOnly() const { return m_inbox.filter().unreadOnly; }
    void setUnreadOnly(bool unreadOnly);
    [[nodiscard]] QString unreadCountText() const;
    [[nodiscard]] static QStringList assignmentLabels();
    [[nodiscard]] int assignmentIndex() const;
    void setAssignmentIndex(int index);

    //! The conversation ids in the order the list shows them.
    [[nodiscard]] QStringList orderedConversationIds();

    //! What the screen does each time it comes on screen: the remembered selection, the first page,
    //! the realtime marks that page already reflects, then the conversation of a tapped
    //! notification. Never throws.
    [[nodiscard]] QCoro::Task<> appear();
    //! Starts `appear` at once, not on the next turn of the event loop: the request for the first
    //! page leaves before whatever the caller does next.
    void start();
    //! In a window, the screen appears as soon as QML makes its model, before the rest of the
    //! screen: the first page is asked for while the window is still being made, and comes while it is.
    void classBegin() override { start(); }
    void componentComplete() override { }
    //! The first page again, keeping the rows while it loads.
    Q_INVOKABLE void refresh();
    //! The conversation opens over the one shown, keeping the selection.
    Q_INVOKABLE void openOver(const QString &conversationId);
    //! Selects the conversation at that message, with nothing over it; a new conversation screen
    //! even when it is already selected.
    Q_INVOKABLE void openRoute(const QString &conversationId, const QString &focusMessageId);
    [[nodiscard]] const QString &selectedFocusMessageId() const { return m_focusMessageId; }
    [[nodiscard]] int selectedRouteSerial() const { return m_routeSerial; }
    //! Back from the conversation on top of the detail path to the one under it.
    Q_INVOKABLE void goBack();
    //! The conversation after (+1) or before (-1) the one shown becomes the selection.
    Q_INVOKABLE void move(int step);
    Q_INVOKABLE void loadMore(const QString &conversationId);
    Q_INVOKABLE void resolve(const QString &conversationId);
    Q_INVOKABLE void togglePin(const QString &conversationId);
    Q_INVOKABLE void tapStatusChip(int index);
    Q_INVOKABLE void clearFilters();
    //! The list row of the conversation; -1 when it is not loaded.
    Q_INVOKABLE [[nodiscard]] int rowOf(const QString &conversationId);

signals:
    void searchTextChanged();
    void selectedConversationIdChanged();
    void detailPathChanged();
    void selectedRouteChanged();
    void shownConversationIdChanged();
    void hasPinnedRowsChanged();
    void pinsSupportedChanged();
    void filterChanged();
    void statusChipsChanged();
    //! They read differently: the language changed.
    void assignmentLabelsChanged();
    void unreadCountTextChanged();

private:
    void applyQuery(const QString &query);
    void filterDidChange();
    //! Opens the conversation of a tapped notification, once.
    void openPendingConversation();
    void updateHasPinnedRows();
    void setFilter(const InboxFilter &filter);
    //! Changes the selection and the detail path together, then says what changed.
    void navigate(const std::optional<QString> &selected, const QStringList &detailPath);

    AppSession &m_session;
    QPointer<RealtimeStore> m_realtime;
    InboxViewModel m_inbox;
    InboxLiveRefresh m_liveRefresh;
    BulkResolveModel m_bulkResolve;
    QString m_searchText;
    QString m_pendingQuery;
    //! The filter's query as of its last change.
    QString m_shownQuery;
    QTimer m_searchTimer;
    std::optional<QString> m_selected;
    QString m_focusMessageId;
    int m_routeSerial = 0;
    QStringList m_detailPath;
    bool m_hasPinnedRows = false;
    bool m_everyRowPinned = false;
    //! The store's map, read once per change rather than once per row.
};

} // namespace Kestrio
