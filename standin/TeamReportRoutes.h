#pragma once

#include "AgentSessions.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

class SeedData;

//! The team report: one row per agent of the workspace, figures made up from the agent's place in
//! the seed and the days asked for. Tests ask for the shapes a real server sends now and then.
class TeamReportRoutes {
public:
    //! How the next reports are shaped; the defaults give a plain report.
    struct Shape {
        //! Every number written as a text ("12", "0.85").
        bool numbersAsText = false;
        //! The first row without "userId".
        bool rowWithoutUserId = false;
        //! In place of the days asked for: undefined leaves "days" out, any other value is sent as it is.
        std::optional<QJsonValue> days;
    };

    TeamReportRoutes(const SeedData &seed, const AgentSessions &sessions);

    void addTo(QHttpServer &http);
    void setShape(Shape shape) { m_shape = std::move(shape); }

    //! The report's "data" for the workspace and the days asked for.
    [[nodiscard]] QJsonObject report(const QString &workspaceId, int days) const;

private:
    [[nodiscard]] QHttpServerResponse answer(const QHttpServerRequest &request) const;

    const SeedData &m_seed;
    const AgentSessions &m_sessions;
    Shape m_shape;
};

} // namespace StandIn
