#pragma once

#include "QuorvelKit/AI/AIStreamingState.h"
#include "QuorvelKit/Realtime/AIStreamEvent.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace Kestrio {

//! The AI replies the server is streaming into the open conversation, as the bubbles at the end of
//! its message list show them: one row per reply, oldest start first, its text growing with each
//! delta. A reply goes when its message arrives, when it is aborted, or when its events stop (60 s
//! while streaming, 8 s after its end); a sweep runs every second while any reply is held. Time
//! comes from a monotonic clock. A reply that goes stays a moment as a row marked leaving, so that
//! its bubble can fade out. Main thread only.
class AIStreamingTracker : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each conversation screen has its own")

public:
    using Clock = Quorvel::AIStreamingState::Clock;
    enum Role { MessageIdRole = Qt::UserRole + 1, TextRole, StreamingRole, AccessibleNameRole, LeavingRole };

    static constexpr qsizetype tombstoneLimit = 200;
    static constexpr int sweepIntervalMs = 1000;
    //! How long a reply that went stays marked leaving: its bubble's fade.
    static constexpr int leavingMs = 150;

    explicit AIStreamingTracker(QObject *parent = nullptr);
    //! With the clock the tracker and its sweep read, for tests.
    explicit AIStreamingTracker(std::function<Clock::time_point()> now, QObject *parent = nullptr);

    void apply(const Quorvel::AIStreamEvent &event);
    //! The reply's real message arrived. Starts no sweep.
    void remove(const QString &messageId);
    //! What the sweep does each second: drops stale replies, and stops once none is left.
    void sweep();
    //! What the leaving timer does: removes the rows of the replies that went.
    void removeLeavingRows();

    [[nodiscard]] bool isSweeping() const { return m_sweeper.isActive(); }
    //! The rows, those still leaving included.
    [[nodiscard]] int count() const { return static_cast<int>(m_streams.size()); }
    [[nodiscard]] bool isLeaving(int row) const { return m_leaving.contains(m_streams.at(row).messageId); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    //! What a screen reader says for a bubble with that text.
    [[nodiscard]] static QString accessibleName(const QString &text);

private:
    void publish();
    void startSweeper();
    [[nodiscard]] int rowOf(const QString &messageId) const;

    std::function<Clock::time_point()> m_now;
    Quorvel::AIStreamingState m_machine{tombstoneLimit};
    std::optional<QString> m_conversationId;
    QList<Quorvel::AIStreamingState::Stream> m_streams;
    QSet<QString> m_leaving;
    QTimer m_sweeper;
    QTimer m_leavingTimer;
};

} // namespace Kestrio
