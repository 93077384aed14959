#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>

namespace Kestrio::Soak {

//! Every text the composers of one program run held, and when, so that a teardown can tell which
//! texts the drafts file may hold afterwards.
class DraftTimeline {
public:
    using Clock = std::chrono::steady_clock;

    //! The composer of the conversation holds `text` from `at` on (its first text when it opened).
    void record(const QString &conversationId, Clock::time_point at, const QString &text);

    //! For each conversation: the text it held `grace` before `teardown` (its first text when it
    //! opened later), then every text it held after that.
    [[nodiscard]] QHash<QString, QStringList> acceptableAt(Clock::time_point teardown,
                                                           std::chrono::milliseconds grace) const;

    //! A new program run starts with no history.
    void clear() { m_changes.clear(); }

private:
    struct Change {
        Clock::time_point at;
        QString text;
    };

    QHash<QString, QList<Change>> m_changes;
};

} // namespace Kestrio::Soak
