/*
 * Holds the flagged messages as a paged, filterable list model and lets a row be completed,
 * reopened or given a new note. What the screen asks for goes through the ThroughSession methods,
 * which take the API client from the session and do nothing without one, to coroutines that await
 * the server and then change the rows. Changes made here are kept as overrides by message id on
 * top of the loaded items; data() reads through them, and the next successful first page drops
 * them. Each first-page load takes a new m_generation, by which late answers for an earlier list
 * are recognised.
 */
#include "SavedMessages/SavedMessagesViewModel.h"

#include "Controls/CommandCenter.h"
#include "Controls/DisplayTexts.h"
#include "Controls/LanguageChange.h"
#include "Controls/NonEmptyTrimmed.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/Settle.h"
#include "SavedMessages/SavedMessageRowTexts.h"
#include "SavedMessages/SavedNoteEditorModel.h"
#include "Session/AppSession.h"
#include "Session/ScreenFailure.h"

#include <algorithm>
#include <array>

using Quorvel::SavedMessage;
using Quorvel::SavedMessagesAPI;
using Quorvel::SavedMessageStatus;
using Quorvel::SavedMessageStatusFilter;

namespace Kestrio {

namespace {

//! The segments in the order the screen shows them.
constexpr std::array segmentFilters{SavedMessageStatusFilter::open, SavedMessageStatusFilter::done,
                                    SavedMessageStatusFilter::all};

} // namespace

SavedMessagesViewModel::SavedMessagesViewModel(QObject *parent)
    : SavedMessagesViewModel([] { return QDateTime::currentDateTimeUtc(); }, parent)
{
}

SavedMessagesViewModel::SavedMessagesViewModel(Clock now, QObject *parent)
    : KeyedRowListModel(parent), m_now(std::move(now))
{
    // Both signals have the same signature and can share a loop; modelReset has another and is
    // connected on its own.
    for (const auto signal : {&SavedMessagesViewModel::rowsInserted, &SavedMessagesViewModel::rowsRemoved})
        connect(this, signal, this, &SavedMessagesViewModel::countChanged);
    connect(this, &SavedMessagesViewModel::modelReset, this, &SavedMessagesViewModel::countChanged);
    connect(this, &SavedMessagesViewModel::filterChanged, this, &SavedMessagesViewModel::emptyTextChanged);
    connect(this, &SavedMessagesViewModel::errorMessageChanged, this, &SavedMessagesViewModel::emptyTextChanged);
    // Only roles that can hold translated text are redrawn. The status kind is a fixed key and the
    // note is the user's own text.
    LanguageChange::call(this, [this] {
        allRowsChanged({StatusLabelRole, ContactRole, FlagTimeRole, ExcerptRole, BylineRole});
        emit emptyTextChanged();
    });
}

SavedMessagesViewModel::~SavedMessagesViewModel()
{
    // Covers a model destroyed without disappear() having run.
    CommandCenter::shared().unregister(m_commandsId);
}

QHash<int, QByteArray> SavedMessagesViewModel::roleNames() const
{
    return {
        {IdRole, "savedId"},
        {ConversationIdRole, "conversationId"},
        {MessageIdRole, "messageId"},
        {StatusLabelRole, "statusLabel"},
        {StatusKindRole, "statusKind"},
        {IsDoneRole, "isDone"},
        {ContactRole, "contact"},
        {FlagTimeRole, "flagTime"},
        {ExcerptRole, "excerpt"},
        {NoteRole, "note"},
        {BylineRole, "byline"},
    };
}

QVariant SavedMessagesViewModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const SavedMessage &item = at(index.row());
    switch (role) {
    case IdRole:
        return item.id;
    case ConversationIdRole:
        return item.conversationId;
    case MessageIdRole:
        return item.messageId;
    case StatusLabelRole:
        return DisplayTexts::savedMessageStatusLabel(status(item));
    case StatusKindRole:
        switch (SavedMessageRowTexts::chipKind(status(item))) {
        case SavedMessageRowTexts::ChipKind::toDo:
            return QStringLiteral("todo");
        case SavedMessageRowTexts::ChipKind::done:
            return QStringLiteral("done");
        case SavedMessageRowTexts::ChipKind::unknown:
            return QStringLiteral("unknown");
        }
        // Reached only by a value outside the enumeration, as each enumerator returns above.
        return {};
    case IsDoneRole:
        return SavedMessageRowTexts::isDone(status(item));
    case ContactRole:
        return SavedMessageRowTexts::contactText(item);
    case FlagTimeRole:
        return DisplayTexts::relativeTimestampText(item.createdAt, m_now());
    case ExcerptRole:
        return SavedMessageRowTexts::excerptText(item);
    case NoteRole:
        return note(item).value_or(QString());
    case BylineRole:
        return SavedMessageRowTexts::bylineText(item, status(item), completion(item), m_now());
    default:
        return {};
    }
}

AppSession *SavedMessagesViewModel::session() const
{
    return m_session;
}

void SavedMessagesViewModel::setSession(AppSession *session)
{
    if (m_session == session)
        return;
    // Setting the session loads nothing; a load has to be started afterwards, by appear() for
    // instance.
    m_session = session;
    emit sessionChanged();
}

void SavedMessagesViewModel::setFilter(SavedMessageStatusFilter filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    emit filterChanged();
}

int SavedMessagesViewModel::filterIndex() const
{
    // The position in segmentFilters is the segment's index: open gives 0, done 1 and all 2.
    return static_cast<int>(std::find(segmentFilters.cbegin(), segmentFilters.cend(), m_filter)
                            - segmentFilters.cbegin());
}

QString SavedMessagesViewModel::emptyText() const
{
    // An error takes the place of the empty-state text, which is why the constructor ties
    // emptyTextChanged to errorMessageChanged as well as to filterChanged.
    if (!m_errorMessage.isEmpty())
        return m_errorMessage;
    switch (m_filter) {
    case SavedMessageStatusFilter::all:
        //: Flagged list empty state (All filter). Use the target language's word for right-click. Keep the line break.
        //% "No flagged messages yet.\nRight-click a message in a conversation to flag it."
        return qtTrId("mac.saved.empty.all");
    case SavedMessageStatusFilter::open:
        //: Flagged list empty state (To do filter). Use the target language's word for right-click. Keep the line
        //: break.
        //% "Nothing to follow up on.\nRight-click a message in a conversation to flag it."
        return qtTrId("mac.saved.empty.todo");
    case SavedMessageStatusFilter::done:
        //: Flagged list empty state (Done filter)
        //% "No completed items yet."
        return qtTrId("saved.empty.done");
    }
    return {};
}

SavedMessageStatus SavedMessagesViewModel::status(const SavedMessage &item) const
{
    return m_statusOverrides.value(item.id, item.status);
}

SavedMessageCompletion SavedMessagesViewModel::completion(const SavedMessage &item) const
{
    // An override replaces the completion as a whole. If it has no name, the item's
    // completedByName is not used in its stead and the byline reads "Done".
    if (const auto found = m_completionOverrides.constFind(item.id); found != m_completionOverrides.cend())
        return *found;
    return {.name = item.completedByName, .at = item.completedAt};
}

std::optional<QString> SavedMessagesViewModel::note(const SavedMessage &item) const
{
    // An override that holds no note still wins over the item's note, so a removed note stays
    // hidden. A note of blanks only counts as none.
    const std::optional<QString> note = m_noteOverrides.value(item.id, item.note);
    return note ? nonEmptyTrimmed(*note) : std::nullopt;
}

void SavedMessagesViewModel::setNoteOverride(const QString &id, const std::optional<QString> &note)
{
    m_noteOverrides.insert(id, note);
    rowChanged(id, {NoteRole});
}

void SavedMessagesViewModel::clearOverrides()
{
    m_statusOverrides.clear();
    m_completionOverrides.clear();
    m_noteOverrides.clear();
}

QCoro::Task<> SavedMessagesViewModel::loadFirstPage(SavedMessagesAPI api, AppSession &session, bool clear)
{
    // The model and the session may both be destroyed while the request is under way, so after the
    // wait they are reached through guarded pointers.
    const QPointer<SavedMessagesViewModel> self(this);
    const QPointer<AppSession> guardedSession(&session);
    // If load 4 is still waiting when another begins, m_generation becomes 5 and the answer to
    // load 4 no longer matches. The same number invalidates a further page requested for the old
    // list.
    const quint64 load = ++m_generation;
    // Without a cursor loadMoreIfNeeded() returns at once, so no further page can be requested
    // until this load has succeeded.
    m_nextCursor.reset();
    m_hasReachedEnd = false;
    if (clear)
        replaceRows({});
    // A refresh over existing rows leaves them visible and shows no first-page loading state.
    setLoadingFirstPage(rowCount() == 0);

    auto page = co_await Quorvel::settle(self, api.list(m_filter, pageSize, std::nullopt));
    // A newer load owns the list now: this answer, page or failure, is dropped.
    if (!page || load != m_generation)
        co_return;
    if (!page->succeeded()) {
        // The rows and their overrides stay as they were; only the message changes.
        fail(guardedSession, page->failure());
        setLoadingFirstPage(false);
        co_return;
    }
    // The overrides describe the list they were made over: they go before the rows are redrawn.
    clearOverrides();
    replaceRows(page->value().items);
    // Dropping an override can change these roles even where the loaded item is the same as
    // before, so they are announced for all rows.
    allRowsChanged({StatusLabelRole, StatusKindRole, IsDoneRole, NoteRole, BylineRole});
    m_nextCursor = page->value().nextCursor;
    m_hasReachedEnd = !m_nextCursor;
    setErrorMessage(QString());
    setLoadingFirstPage(false);
}

QCoro::Task<> SavedMessagesViewModel::loadMoreIfNeeded(QString id, SavedMessagesAPI api, AppSession &session)
{
    if (m_hasReachedEnd || m_isFetchingPage || m_isLoadingFirstPage || !m_nextCursor)
        co_return;
    const qsizetype position = indexOf(id);
    // Asks only near the end of the list: with 50 rows and a distance of 10, row 39 would return
    // here and row 40 would go on. An id that is no longer listed gives a negative position.
    if (position < 0 || position < rowCount() - pagingDistance)
        co_return;
    const QPointer<SavedMessagesViewModel> self(this);
    const QPointer<AppSession> guardedSession(&session);
    // Read without raising it, because a further page extends the current list instead of starting
    // a new one.
    const quint64 load = m_generation;
    m_isFetchingPage = true;
    setLoadingMore(true);

    auto page = co_await Quorvel::settle(self, api.list(m_filter, pageSize, m_nextCursor));
    // An empty result ends the coroutine before any member is touched.
    if (!page)
        co_return;
    // Reset before the generation check. A page dropped as outdated would otherwise leave
    // m_isFetchingPage set and block paging for good.
    m_isFetchingPage = false;
    setLoadingMore(false);
    if (load != m_generation)
        co_return;
    if (!page->succeeded()) {
        // The cursor stays, so the next row to appear asks again.
        fail(guardedSession, page->failure());
        co_return;
    }
    appendRows(page->value().items);
    m_nextCursor = page->value().nextCursor;
    m_hasReachedEnd = !m_nextCursor;
}

QCoro::Task<> SavedMessagesViewModel::setStatus(SavedMessageStatus status, QString id, SavedMessagesAPI api,
                                                AppSession &session)
{
    // One update at a time for each message: a second request is ignored until the first has been
    // answered.
    if (m_updatingIds.contains(id))
        co_return;
    m_updatingIds.insert(id);
    const QPointer<SavedMessagesViewModel> self(this);
    const QPointer<AppSession> guardedSession(&session);

    auto changed = co_await Quorvel::settle(self, api.updateStatus(id, status));
    if (!changed)
        co_return;
    if (!changed->succeeded()) {
        // No override has been written yet, so the row keeps its previous status. Taking the id
        // out of m_updatingIds lets the user try again.
        fail(guardedSession, changed->failure());
        m_updatingIds.remove(id);
        co_return;
    }
    // What the server recorded, which may not be what was asked.
    const SavedMessageStatus recorded = changed->value().status;
    // The row is not removed even if its new status no longer fits the filter; it stays until a
    // load replaces the list.
    m_statusOverrides.insert(id, recorded);
    if (recorded == SavedMessageStatus::done) {
        // Stays empty when the session has gone, has no account or the account's name is blank;
        // the byline then gives "Done" and the time. The time is this model's clock, not the
        // server's.
        std::optional<QString> name;
        if (guardedSession && guardedSession->account())
            name = nonEmptyTrimmed(guardedSession->account()->name);
        m_completionOverrides.insert(id, {.name = std::move(name), .at = m_now()});
    } else {
        // A reopened message must not keep the completion recorded when it was last marked done.
        m_completionOverrides.remove(id);
    }
    m_updatingIds.remove(id);
    rowChanged(id, {StatusLabelRole, StatusKindRole, IsDoneRole, BylineRole});
}

void SavedMessagesViewModel::fail(AppSession *session, const std::exception_ptr &failure)
{
    // The session ended during the request, so there is no screen message to derive from it.
    if (!session)
        return;
    // A failure that yields no message leaves the text already shown in place.
    if (const auto message = screenFailureMessage(*session, failure))
        setErrorMessage(*message);
}

void SavedMessagesViewModel::appear()
{
    // The refresher holds a guarded pointer, so it does not keep the model alive. disappear() and
    // the destructor remove it by the same m_commandsId.
    CommandCenter::shared().registerRefresher(m_commandsId, [model = QPointer(this)] { return refreshIfAlive(model); });
    reload();
}

void SavedMessagesViewModel::disappear()
{
    CommandCenter::shared().unregister(m_commandsId);
}

// Takes the pointer by value so that the coroutine owns its copy, independent of the lambda that
// called it.
QCoro::Task<> SavedMessagesViewModel::refreshIfAlive(QPointer<SavedMessagesViewModel> model)
{
    if (model)
        co_await model->loadFirstPageThroughSession(false);
}

QCoro::Task<> SavedMessagesViewModel::loadFirstPageThroughSession(bool clear)
{
    if (m_session)
        co_await loadFirstPage(m_session->clients().saved, *m_session, clear);
}

QCoro::Task<> SavedMessagesViewModel::loadMoreThroughSession(QString id)
{
    if (m_session)
        co_await loadMoreIfNeeded(std::move(id), m_session->clients().saved, *m_session);
}

QCoro::Task<> SavedMessagesViewModel::setStatusThroughSession(SavedMessageStatus status, QString id)
{
    if (m_session)
        co_await setStatus(std::move(status), std::move(id), m_session->clients().saved, *m_session);
}

void SavedMessagesViewModel::reload()
{
    Quorvel::detach(this, [this] { return loadFirstPageThroughSession(false); });
}

void SavedMessagesViewModel::selectFilter(int index)
{
    // Choosing the current segment again returns here and does not reload.
    if (index < 0 || index >= static_cast<int>(segmentFilters.size()) || segmentFilters.at(index) == m_filter)
        return;
    // Must come before the load, which passes m_filter to the API. The load clears the rows, as
    // they belong to the previous filter.
    setFilter(segmentFilters.at(index));
    Quorvel::detachNow(this, [this] { return loadFirstPageThroughSession(true); });
}

void SavedMessagesViewModel::dismissError()
{
    setErrorMessage(QString());
}

void SavedMessagesViewModel::rowAppeared(int row)
{
    if (row < 0 || row >= rowCount() || !m_session)
        return;
    // Carries the message id instead of the row number, which may point to another message once
    // rows have changed.
    Quorvel::detach(this, [this, id = at(row).id] { return loadMoreThroughSession(id); });
}

void SavedMessagesViewModel::toggleDone(int row)
{
    if (row < 0 || row >= rowCount() || !m_session)
        return;
    const SavedMessage &item = at(row);
    // Judged by the status on display, overrides included: a done row is reopened, while an open
    // or unknown one is marked done.
    const SavedMessageStatus wanted(SavedMessageRowTexts::isDone(status(item)) ? SavedMessageStatus::open
                                                                               : SavedMessageStatus::done);
    Quorvel::detach(this, [this, wanted, id = item.id] { return setStatusThroughSession(wanted, id); });
}

bool SavedMessagesViewModel::prepareNoteEditor(const QString &id, SavedNoteEditorModel *editor)
{
    const qsizetype row = indexOf(id);
    if (row < 0 || !editor)
        return false;
    SavedMessage shown = at(row);
    // The editor has to start from the note last saved here, which the loaded item does not
    // contain.
    if (const auto found = m_noteOverrides.constFind(id); found != m_noteOverrides.cend())
        shown.note = *found;
    // The editor may report back after the model has gone, hence the guarded pointer. The note it
    // reports becomes the row's override.
    editor->begin(std::move(shown), [model = QPointer(this), id](const std::optional<QString> &note) {
        if (model)
            model->setNoteOverride(id, note);
    });
    return true;
}

void SavedMessagesViewModel::setLoadingFirstPage(bool loading)
{
    if (m_isLoadingFirstPage == loading)
        return;
    m_isLoadingFirstPage = loading;
    emit isLoadingFirstPageChanged();
}

void SavedMessagesViewModel::setLoadingMore(bool loading)
{
    if (m_isLoadingMore == loading)
        return;
    m_isLoadingMore = loading;
    emit isLoadingMoreChanged();
}

void SavedMessagesViewModel::setErrorMessage(const QString &message)
{
    if (m_errorMessage == message)
        return;
    // Stored before the signal, since emptyTextChanged follows from it and its readers call
    // emptyText() for the new value.
    m_errorMessage = message;
    emit errorMessageChanged();
}

} // namespace Kestrio
