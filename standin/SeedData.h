#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace StandIn {

//! The stand-in's data set: server settings, workspaces, agents and their conversations, read from a JSON seed.
class SeedData {
public:
    //! The seed built into the stand-in (the demo data set).
    static constexpr auto builtInPath = ":/standin/seed/demo.json";

    //! Reads and checks a seed file; on failure gives nothing and sets error.
    [[nodiscard]] static std::optional<SeedData> load(const QString &path, QString &error);

    [[nodiscard]] QString serverName() const;
    [[nodiscard]] bool passwordLogin() const;
    [[nodiscard]] QJsonArray workspaces() const { return m_root.value(QLatin1String("workspaces")).toArray(); }
    [[nodiscard]] QJsonArray agents() const { return m_root.value(QLatin1String("agents")).toArray(); }

    //! The agent whose "email" matches in any letter case.
    [[nodiscard]] std::optional<QJsonObject> agentByEmail(const QString &email) const;
    //! The "name" of the agent with that "id"; empty for an unknown agent.
    [[nodiscard]] QString agentName(const QString &agentId) const;
    //! The workspace with that "id".
    [[nodiscard]] std::optional<QJsonObject> workspace(const QString &id) const;
    //! The workspaces the agent's "workspaceIds" name, in that order.
    [[nodiscard]] QList<QJsonObject> workspacesOf(const QJsonObject &agent) const;

private:
    explicit SeedData(QJsonObject root) : m_root(std::move(root)) { }

    QJsonObject m_root;
};

} // namespace StandIn
