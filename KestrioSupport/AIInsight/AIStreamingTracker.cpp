#include "AIInsight/AIStreamingTracker.h"

#include "Controls/LanguageChange.h"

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
    LanguageChange::call(this, [this] {
        if (!m_streams.isEmpty())
            emit dataChanged(index(0), index(count() - 1), {AccessibleNameRole});
    });
}

void AIStreamingTracker::apply(const Quorvel::AIStreamEvent &event)
{
    m_conversationId = event.conversationId;
    if (m_machine.apply(event, m_now()))
        publish();
    startSweeper();
}

void AIStreamingTracker::remove(const QString &messageId)
{
    if (m_machine.remove(messageId) && m_conversationId)
        publish();
}

void AIStreamingTracker::sweep()
{
    if (m_machine.prune(m_now()) && m_conversationId)
        publish();
    if (m_machine.isEmpty())
        m_sweeper.stop();
}

void AIStreamingTracker::startSweeper()
{
    if (!m_sweeper.isActive() && !m_machine.isEmpty())
        m_sweeper.start();
}

// The new list keeps the order of the streams that stay (their start times never change), so the
// rows change by removals, then insertions, then changed texts: a delta touches one row.
void AIStreamingTracker::publish()
{
    if (!m_conversationId)
        return;
    const QList<Stream> next = m_machine.streamsInConversation(*m_conversationId);
    if (next == m_streams)
        return;
    for (int row = count() - 1; row >= 0; --row) {
        const QString &id = m_streams.at(row).messageId;
        const bool stays
            = std::any_of(next.cbegin(), next.cend(), [&id](const Stream &stream) { return stream.messageId == id; });
        if (!stays) {
            beginRemoveRows({}, row, row);
            m_streams.removeAt(row);
            endRemoveRows();
        }
    }
    for (int row = 0; row < next.size(); ++row) {
        if (row < count() && m_streams.at(row).messageId == next.at(row).messageId) {
            if (m_streams.at(row) != next.at(row)) {
                m_streams[row] = next.at(row);
                emit dataChanged(index(row), index(row));
            }
            continue;
        }
        beginInsertRows({}, row, row);
        m_streams.insert(row, next.at(row));
        endInsertRows();
    }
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
    default:
        return {};
    }
}

QHash<int, QByteArray> AIStreamingTracker::roleNames() const
{
    return {{MessageIdRole, "messageId"},
            {TextRole, "text"},
            {StreamingRole, "streaming"},
            {AccessibleNameRole, "accessibleName"}};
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
