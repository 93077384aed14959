/*
 * Turns changes in the message model and in composer focus into scroll requests, which it sends
 * out as signals. Model signals queue a single count check; when the row count differs from the
 * last one handled, handleCountChange picks one outcome: keep the reading place, jump to the focus
 * message, or go to the bottom. Composer focus takes a separate, delayed path that depends on the
 * reply target and on how long the bottom has been out of sight. Messages are tracked by id and
 * turned into rows only when needed, since rows shift as others are inserted.
 */
#include "Messages/MessageScrollController.h"

#include <algorithm>

namespace Kestrio {

MessageScrollController::MessageScrollController(QObject *parent) : QObject(parent), m_timing(ViewTiming::shared())
{
}

void MessageScrollController::setModel(QAbstractItemModel *model)
{
    if (model == m_model)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    m_model = model;
    // Starting from zero makes the first check handle the new model's rows even when it has as
    // many as the old one: 20 rows against 20 would look unchanged, 20 against 0 does not.
    m_handledCount = 0;
    lookUpMessageIdRole();
    if (m_model) {
        m_modelConnections = {
            // A reset may bring other roles; connected first, so the count check finds the new one.
            connect(m_model, &QAbstractItemModel::modelReset, this, &MessageScrollController::lookUpMessageIdRole),
            connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                    [this](const QModelIndex &parent, int first) {
                        // The signal comes before the insertion, so `first` still names the row
                        // about to be pushed down. With 50 rows, an insertion at 0 is announced
                        // and an append at 50 is not.
                        if (!parent.isValid() && first < m_model->rowCount())
                            emit rowsAboutToBeInsertedAbove(first, messageIdAt(first));
                    }),
            connect(m_model, &QAbstractItemModel::rowsInserted, this, &MessageScrollController::scheduleCountCheck),
            connect(m_model, &QAbstractItemModel::rowsRemoved, this, &MessageScrollController::scheduleCountCheck),
            connect(m_model, &QAbstractItemModel::modelReset, this, &MessageScrollController::scheduleCountCheck),
        };
        // Rows the model already holds send no signal of their own.
        scheduleCountCheck();
    }
    emit modelChanged();
}

// Only stores the id: the jump waits for the next handled count change, and an id set after the
// jump was made starts no second one.
void MessageScrollController::setFocusMessageId(const QString &id)
{
    if (id == m_focusMessageId)
        return;
    m_focusMessageId = id;
    emit focusMessageIdChanged();
}

void MessageScrollController::setHasDetail(bool hasDetail)
{
    if (hasDetail == m_hasDetail)
        return;
    m_hasDetail = hasDetail;
    emit hasDetailChanged();
}

void MessageScrollController::setComposerFocused(bool focused)
{
    if (focused == m_composerFocused)
        return;
    m_composerFocused = focused;
    emit composerFocusedChanged();

    const ViewTiming::TimePoint now = m_timing->now();
    // Read before the reset below, which ends the window at the first focus gain. A reply chosen
    // at 0 ms holds back the scroll for focus at 1000 ms, but not at 1500 ms.
    const bool replyFocusRunning = m_replyFocusUntil && *m_replyFocusUntil > now;
    if (!focused) {
        // The timer cannot be recalled, so the cleared flag is what makes runPendingFocusScroll do
        // nothing.
        m_pendingFocusScroll = false;
        return;
    }
    m_replyFocusUntil.reset();
    // A reply just chosen wants its message in view, and an agent reading further up keeps the place.
    if (!m_hasDetail || replyFocusRunning || isScrolledAway())
        return;
    // No on-screen keyboard announces itself on the desktop: the scroll waits as it would for one.
    m_pendingFocusScroll = true;
    m_timing->after(focusScrollDelay, this, [this] { runPendingFocusScroll(); });
}

void MessageScrollController::setReplyTargetId(const QString &id)
{
    if (id == m_replyTargetId)
        return;
    m_replyTargetId = id;
    if (id.isEmpty())
        m_replyFocusUntil.reset();
    else
        m_replyFocusUntil = m_timing->now() + replyFocusWindow;
    emit replyTargetIdChanged();
}

void MessageScrollController::setBottomAnchorVisible(bool visible)
{
    if (visible == m_bottomAnchorVisible)
        return;
    m_bottomAnchorVisible = visible;
    if (visible)
        m_bottomAnchorHiddenAt.reset();
    else
        m_bottomAnchorHiddenAt = m_timing->now();
    emit bottomAnchorVisibleChanged();
}

void MessageScrollController::setTakeScrollAnchor(const QJSValue &function)
{
    m_takeScrollAnchor = function;
    emit takeScrollAnchorChanged();
}

bool MessageScrollController::isScrolledAway() const
{
    if (m_bottomAnchorVisible)
        return false;
    if (!m_bottomAnchorHiddenAt)
        return true;
    // A bottom hidden for 300 ms still counts as in view; from 800 ms on it counts as scrolled
    // away.
    return m_timing->now() - *m_bottomAnchorHiddenAt >= scrolledAwayAfter;
}

int MessageScrollController::rowOf(const QString &messageId) const
{
    if (!m_model || messageId.isEmpty())
        return -1;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (messageIdAt(row) == messageId)
            return row;
    }
    return -1;
}

int MessageScrollController::stepKeyboard(int step, int startRow)
{
    const int count = m_model ? m_model->rowCount() : 0;
    if (count == 0) {
        clearKeyboard();
        return -1;
    }
    const int current = rowOf(m_keyboardMessageId);
    // With 10 rows, a step of 5 from row 8 gives 13, held to 9. Without a current row, `step` is
    // ignored and `startRow` is held to the same range.
    const int row = std::clamp(current >= 0 ? current + step : startRow, 0, count - 1);
    if (const QString id = messageIdAt(row); id != m_keyboardMessageId) {
        m_keyboardMessageId = id;
        emit keyboardMessageIdChanged();
    }
    return row;
}

void MessageScrollController::clearKeyboard()
{
    if (m_keyboardMessageId.isEmpty())
        return;
    m_keyboardMessageId.clear();
    emit keyboardMessageIdChanged();
}

QString MessageScrollController::focusTooOldText()
{
    //: Jumping to a flagged message that is not among the loaded recent messages
    //% "That message is older than the 50 most recent ones shown here."
    return qtTrId("conversation.focus.tooOld");
}

void MessageScrollController::scheduleCountCheck()
{
    // After the view has taken the change in too, so that it can place the rows it now has.
    if (m_countCheckScheduled)
        return;
    m_countCheckScheduled = true;
    QMetaObject::invokeMethod(this, &MessageScrollController::checkCount, Qt::QueuedConnection);
}

void MessageScrollController::checkCount()
{
    // Cleared before the handling, so a change made by a receiver of the signals can queue another
    // check.
    m_countCheckScheduled = false;
    const int count = m_model ? m_model->rowCount() : 0;
    // Only the net count matters: one row added and one removed before the check runs cause no
    // scroll.
    if (count == m_handledCount)
        return;
    m_handledCount = count;
    handleCountChange(count);
}

void MessageScrollController::handleCountChange(int count)
{
    if (count < 1)
        return;
    // Taking the anchor uses it up, so it is asked for only once there are rows. It goes before
    // the focus jump, which then stays due for a later change; if its message is gone, nothing
    // scrolls.
    if (const QString anchor = takeAnchor(); !anchor.isEmpty()) {
        if (const int row = rowOf(anchor); row >= 0)
            emit keepPlaceRequested(row, anchor);
        return;
    }
    if (!m_focusMessageId.isEmpty() && !m_didFocus) {
        focusOnce();
        return;
    }
    // A new or deleted message brings the newest into view even while the agent reads further up.
    emit scrollToBottomRequested(false);
}

void MessageScrollController::focusOnce()
{
    // Set before the search, so a message that is not found uses up the one jump too.
    m_didFocus = true;
    const int row = rowOf(m_focusMessageId);
    if (row < 0) {
        emit noticeRaised(focusTooOldText());
        emit scrollToBottomRequested(false);
        return;
    }
    emit centreOnRowRequested(row);
    setHighlightedMessageId(m_focusMessageId);
    // Clears whichever message is highlighted by then: only this jump ever sets one.
    m_timing->after(highlightDuration, this, [this] { setHighlightedMessageId({}); });
}

void MessageScrollController::runPendingFocusScroll()
{
    if (!m_pendingFocusScroll)
        return;
    m_pendingFocusScroll = false;
    emit scrollToBottomRequested(true);
}

void MessageScrollController::setHighlightedMessageId(const QString &id)
{
    if (id == m_highlightedMessageId)
        return;
    m_highlightedMessageId = id;
    emit highlightedMessageIdChanged();
}

QString MessageScrollController::takeAnchor()
{
    if (!m_takeScrollAnchor.isCallable())
        return {};
    const QJSValue anchor = m_takeScrollAnchor.call();
    // Any result that is not a string, such as undefined, means no anchor.
    return anchor.isString() ? anchor.toString() : QString();
}

void MessageScrollController::lookUpMessageIdRole()
{
    const QList<int> roles = m_model ? m_model->roleNames().keys("messageId") : QList<int>();
    // Without the role every id reads as empty, so rowOf finds nothing.
    m_messageIdRole = roles.isEmpty() ? std::nullopt : std::optional(roles.first());
}

QString MessageScrollController::messageIdAt(int row) const
{
    // Callers must make sure the model is alive: the role stays set when the model is destroyed
    // and the pointer turns null.
    if (!m_messageIdRole)
        return {};
    return m_model->data(m_model->index(row, 0), *m_messageIdRole).toString();
}

} // namespace Kestrio
