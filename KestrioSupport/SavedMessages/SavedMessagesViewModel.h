#pragma once

#include "Controls/KeyedRowListModel.h"
#include "QuorvelKit/SavedMessages/SavedMessage.h"
#include "QuorvelKit/SavedMessages/SavedMessagesAPI.h"
#include "SavedMessages/SavedMessageCompletion.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

Q_MOC_INCLUDE("Session/AppSession.h")
Q_MOC_INCLUDE("SavedMessages/SavedNoteEditorModel.h")

namespace Kestrio {

class AppSession;
class SavedNoteEditorModel;

//! The "Flagged" list: the agent's flagged messages of one status, page after page, and the changes
//! made in this screen that the loaded pages do not show yet (a status, its completion, a note).
//! A newer first-page load supersedes every earlier load; at most one next page is in flight, and
//! one status change per item. Made for each showing of the list. Main thread only.
class SavedMessagesViewModel : public KeyedRowListModel<Quorvel::SavedMessage> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kestrio::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)
    //! A first page is loading over an empty list: the screen shows its progress alone.
    Q_PROPERTY(bool isLoadingFirstPage READ isLoadingFirstPage NOTIFY isLoadingFirstPageChanged)
    //! A next page is loading: a progress row under the list.
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY isLoadingMoreChanged)
    //! Why the last operation failed; empty when nothing did or the agent dismissed it.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    //! The segment shown: 0 to do, 1 done, 2 all.
    Q_PROPERTY(int filterIndex READ filterIndex NOTIFY filterChanged)
    //! What the empty list says: the failure, else the filter's empty text.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    using Clock = std::function<QDateTime()>;

    enum Role {
        IdRole = Qt::UserRole + 1,
        ConversationIdRole,
        MessageIdRole,
        //! The chip: its label, and "todo", "done" or "unknown" for its colour.
        StatusLabelRole,
        StatusKindRole,
        //! Done shows the excerpt in the secondary ink and offers Reopen.
        IsDoneRole,
        ContactRole,
        FlagTimeRole,
        ExcerptRole,
        //! Empty when there is none.
        NoteRole,
        BylineRole,
    };

    static constexpr int pageSize = 30;
    //! A row this close to the end of the list asks for the next page.
    static constexpr int pagingDistance = 5;

    explicit SavedMessagesViewModel(QObject *parent = nullptr);
    SavedMessagesViewModel(Clock now, QObject *parent);
    ~SavedMessagesViewModel() override;

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] AppSession *session() const;
    void setSession(AppSession *session);
    [[nodiscard]] bool isLoadingFirstPage() const { return m_isLoadingFirstPage; }
    [[nodiscard]] bool isLoadingMore() const { return m_isLoadingMore; }
    [[nodiscard]] const QString &errorMessage() const { return m_errorMessage; }
    [[nodiscard]] Quorvel::SavedMessageStatusFilter filter() const { return m_filter; }
    //! Changes the filter only; the caller loads the new filter's first page.
    void setFilter(Quorvel::SavedMessageStatusFilter filter);
    [[nodiscard]] int filterIndex() const;
    [[nodiscard]] QString emptyText() const;

    //! The status an item shows: the one confirmed in this screen, else its own.
    [[nodiscard]] Quorvel::SavedMessageStatus status(const Quorvel::SavedMessage &item) const;
    //! The completion recorded in this screen, else the item's own.
    [[nodiscard]] SavedMessageCompletion completion(const Quorvel::SavedMessage &item) const;
    //! The note saved in this screen, else the item's own; trimmed, none when blank.
    [[nodiscard]] std::optional<QString> note(const Quorvel::SavedMessage &item) const;
    //! Records a note the editor saved for the item.
    void setNoteOverride(const QString &id, const std::optional<QString> &note);

    //! Replaces the list with the filter's first page; `clear` empties it first. Never throws.
    [[nodiscard]] QCoro::Task<> loadFirstPage(Quorvel::SavedMessagesAPI api, AppSession &session, bool clear);
    //! Appends the next page when the item whose row appeared is near the end. Never throws.
    [[nodiscard]] QCoro::Task<> loadMoreIfNeeded(QString id, Quorvel::SavedMessagesAPI api, AppSession &session);
    //! Sends a status change of one item; a second one while it runs is ignored. Never throws.
    [[nodiscard]] QCoro::Task<> setStatus(Quorvel::SavedMessageStatus status, QString id, Quorvel::SavedMessagesAPI api,
                                          AppSession &session);

    //! The list came on screen: its first page (the rows shown stay meanwhile), and Refresh reloads it.
    Q_INVOKABLE void appear();
    //! The list went: Refresh goes back to the screen below.
    Q_INVOKABLE void disappear();
    //! Reload and the refresh gestures: the first page, the rows shown staying meanwhile.
    Q_INVOKABLE void reload();
    //! The segmented control and "Show all": the new filter's first page over an empty list.
    Q_INVOKABLE void selectFilter(int index);
    Q_INVOKABLE void dismissError();
    Q_INVOKABLE void rowAppeared(int row);
    //! "Done" for an item that is not done, "Reopen" for one that is.
    Q_INVOKABLE void toggleDone(int row);
    //! Opens the editor on the row's note as this screen shows it; false for no such row.
    Q_INVOKABLE bool prepareNoteEditor(const QString &id, Kestrio::SavedNoteEditorModel *editor);

signals:
    void sessionChanged();
    void isLoadingFirstPageChanged();
    void isLoadingMoreChanged();
    void errorMessageChanged();
    void filterChanged();
    void emptyTextChanged();
    void countChanged();

private:
    [[nodiscard]] QCoro::Task<> loadFirstPageThroughSession(bool clear);
    [[nodiscard]] QCoro::Task<> loadMoreThroughSession(QString id);
    [[nodiscard]] QCoro::Task<> setStatusThroughSession(Quorvel::SavedMessageStatus status, QString id);
    [[nodiscard]] static QCoro::Task<> refreshIfAlive(QPointer<SavedMessagesViewModel> model);
    void fail(AppSession *session, const std::exception_ptr &failure);
    void setLoadingFirstPage(bool loading);
    void setLoadingMore(bool loading);
    void setErrorMessage(const QString &message);
    void clearOverrides();

    Clock m_now;
    QPointer<AppSession> m_session;
    bool m_isLoadingFirstPage = false;
    bool m_isLoadingMore = false;
    QString m_errorMessage;
    Quorvel::SavedMessageStatusFilter m_filter = Quorvel::SavedMessageStatusFilter::open;
    std::optional<QString> m_nextCursor;
    bool m_hasReachedEnd = false;
    bool m_isFetchingPage = false;
    quint64 m_generation = 0;
    QHash<QString, Quorvel::SavedMessageStatus> m_statusOverrides;
    QHash<QString, SavedMessageCompletion> m_completionOverrides;
    QHash<QString, std::optional<QString>> m_noteOverrides;
    QSet<QString> m_updatingIds;
    QUuid m_commandsId = QUuid::createUuid();
};

} // namespace Kestrio
