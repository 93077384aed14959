/*
 * Turns stream events into list rows. An event, a removal or a sweep changes the state machine
 * first; when that reports a change, publish() compares the machine's streams for the current
 * conversation with the rows and signals the differences. A reply that drops out is only marked as
 * leaving, and a second timer removes its row later, so the list can hold more rows than the
 * machine has streams. The sweep timer starts after an event and stops once the machine is empty.
 */
#include "AIInsight/AIStreamingTracker.h"

#include "Controls/LanguageChange.h"

#include <algorithm>

using Quorvel::AIStreamingState;
using Stream = Quorvel::AIStreamingState::Stream;

namespace Kestrio {

AIStreamingTracker::AIStreamingTracker(QObject *parent) : AIStreamingTracker(&Clock::now, parent)
{
}

AIStreamingTracker::AIStreamingTracker(std::function<Clock::time_point()> now, QObject *parent)
    : QAbstractListModel(parent), m_now(std::move(now))
{
    m_sweeper.setInterval(sweepIntervalMs);
    connect(&m_sweeper, &QTimer::timeout, this, &AIStreamingTracker::sweep);
    m_leavingTimer.setSingleShot(true);
    m_leavingTimer.setInterval(leavingMs);
    connect(&m_leavingTimer, &QTimer::timeout, this, &AIStreamingTracker::removeLeavingRows);
    LanguageChange::call(this, [this] {
        // The name is translated when read, so a new language needs only this role announced. An
        // empty list has no first or last index to name.
        if (!m_streams.isEmpty())
            emit dataChanged(index(0), index(count() - 1), {AccessibleNameRole});
    });
}

void AIStreamingTracker::apply(const Quorvel::AIStreamEvent &event)
{
    // Set before publishing, which filters the machine's streams by this conversation.
    m_conversationId = event.conversationId;
    if (m_machine.apply(event, m_now()))
        publish();
    startSweeper();
}

void AIStreamingTracker::remove(const QString &messageId)
{
    // The machine is asked first, so the reply is dropped from it even when no event has set a
    // conversation yet.
    if (m_machine.remove(messageId) && m_conversationId)
        publish();
}

void AIStreamingTracker::sweep()
{
    if (m_machine.prune(m_now()) && m_conversationId)
        publish();
    // Depends on the machine, not on the rows: replies still fading have their own timer and need
    // no sweep.
    if (m_machine.isEmpty())
        m_sweeper.stop();
}

void AIStreamingTracker::startSweeper()
{
    if (!m_sweeper.isActive() && !m_machine.isEmpty())
        m_sweeper.start();
}

// The new list keeps the order of the streams that stay (their start times never change), so the
// rows change by marks of leaving, then insertions, then changed texts: a delta touches one row. A
// leaving row keeps its place until its fade is over.
void AIStreamingTracker::publish()
{
    if (!m_conversationId)
        return;
    const QList<Stream> next = m_machine.streamsInConversation(*m_conversationId);
    bool left = false;
    for (int row = 0; row < count(); ++row) {
        const QString &id = m_streams.at(row).messageId;
        const bool stays
            = std::any_of(next.cbegin(), next.cend(), [&id](const Stream &stream) { return stream.messageId == id; });
        if (!stays && !m_leaving.contains(id)) {
            m_leaving.insert(id);
            emit dataChanged(index(row), index(row), {LeavingRole});
            left = true;
        }
    }
    // Starting a running timer begins its wait again. If one reply goes at 0 ms and another at 100
    // ms, both rows are removed at about 250 ms.
    if (left)
        m_leavingTimer.start();
    for (int position = 0; position < next.size(); ++position) {
        const Stream &stream = next.at(position);
        const int row = rowOf(stream.messageId);
        if (row >= 0) {
            // Back before its fade ended: the state let it start again.
            const bool returned = m_leaving.remove(stream.messageId);
            // A returned reply is announced even with the same content, because its leaving mark
            // has changed.
            if (returned || m_streams.at(row) != stream) {
                m_streams[row] = stream;
                emit dataChanged(index(row), index(row));
            }
            continue;
        }
        // The stream before this one already has a row, since earlier passes found or inserted it.
        // With rows A and X, X leaving, and new streams A and B, B goes in at 0 + 1 = 1, which
        // gives A, B, X.
        const int at = position == 0 ? 0 : rowOf(next.at(position - 1).messageId) + 1;
        beginInsertRows({}, at, at);
        m_streams.insert(at, stream);
        endInsertRows();
    }
}

void AIStreamingTracker::removeLeavingRows()
{
    // Goes from the last row up, so a removal does not shift the rows still to be checked.
    for (int row = count() - 1; row >= 0; --row) {
        if (m_leaving.contains(m_streams.at(row).messageId)) {
            beginRemoveRows({}, row, row);
            m_streams.removeAt(row);
            endRemoveRows();
        }
    }
    // Cleared only after the removals, so views reading the leaving role meanwhile still get the
    // right answer.
    m_leaving.clear();
}

int AIStreamingTracker::rowOf(const QString &messageId) const
{
    const auto found = std::find_if(m_streams.cbegin(), m_streams.cend(),
                                    [&messageId](const Stream &stream) { return stream.messageId == messageId; });
    return found == m_streams.cend() ? -1 : static_cast<int>(found - m_streams.cbegin());
}

int AIStreamingTracker::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant AIStreamingTracker::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Stream &stream = m_streams.at(index.row());
    switch (role) {
    case MessageIdRole:
        return stream.messageId;
    case TextRole:
        return stream.text;
    case StreamingRole:
        return stream.phase == Stream::Phase::streaming;
    case AccessibleNameRole:
        return accessibleName(stream.text);
    case LeavingRole:
        return m_leaving.contains(stream.messageId);
    default:
        return {};
    }
}

QHash<int, QByteArray> AIStreamingTracker::roleNames() const
{
    return {{MessageIdRole, "messageId"},
            {TextRole, "text"},
            {StreamingRole, "streaming"},
            {AccessibleNameRole, "accessibleName"},
            {LeavingRole, "leaving"}};
}

QString AIStreamingTracker::accessibleName(const QString &text)
{
    if (text.isEmpty()) {
        //: Screen reader label while the AI reply is streaming
        //% "AI Assistant is writing a reply"
        return qtTrId("message.ai.streamingA11y");
    }
    //: Sender label on AI messages
    //% "AI Assistant"
    return qtTrId("message.sender.ai") + QStringLiteral(": ") + text;
}

} // namespace Kestrio
