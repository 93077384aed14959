#pragma once

#include "SoakRandom.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>

namespace StandIn {
class StandInServer;
}

namespace Kestrio::Soak {

//! The visitors of the soak's conversations: they write messages, type and read the agent's
//! replies, through the stand-in's store and realtime hub, at a steady rate of events.
class VisitorSimulator {
public:
    //! The conversations must be in the workspace, assigned to `agentId`.
    VisitorSimulator(StandIn::StandInServer &server, QString workspaceId, QString agentId, QStringList conversationIds,
                     std::uint64_t seed, double eventsPerSecond);

    //! The events that fall in a tick that lasted `tick`.
    void tick(std::chrono::milliseconds tick);

    //! Events by kind ("message", "typing", "typing stop", "read receipt").
    [[nodiscard]] const QHash<QString, int> &counts() const { return m_counts; }
    [[nodiscard]] int total() const;

private:
    void writeMessage(const QString &conversationId);
    void type(const QString &conversationId, bool stopped);
    //! False when the visitor has nothing of the agent's to read.
    bool readReplies(const QString &conversationId);
    [[nodiscard]] QString contactId(const QString &conversationId) const;

    StandIn::StandInServer &m_server;
    QString m_workspaceId;
    QString m_agentId;
    QStringList m_conversationIds;
    SoakRandom m_random;
    double m_eventsPerSecond;
    //! Events due but not yet sent: a fraction carries over to the next tick.
    double m_due = 0;
    int m_messageNumber = 0;
    QHash<QString, int> m_counts;
};

} // namespace Kestrio::Soak
