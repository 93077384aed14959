/*
 * Reads the JSON seed once and answers lookups from the parsed root kept in memory. load checks
 * just that the file parses and that its three top-level entries have the right JSON type. What
 * the arrays hold is not checked, so the lookups lean on Qt's defaults, where a missing or
 * mistyped value reads as an empty string, object or array. Agents and workspaces are found by a
 * linear scan in seed order, and the first match wins.
 */
#include "SeedData.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace StandIn {

std::optional<SeedData> SeedData::load(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the seed %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError;
    const auto document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        error = QStringLiteral("the seed %1 is not a JSON object: %2").arg(path, parseError.errorString());
        return std::nullopt;
    }
    const auto root = document.object();
    if (!root.value(QLatin1String("server")).isObject() || !root.value(QLatin1String("workspaces")).isArray()
        || !root.value(QLatin1String("agents")).isArray()) {
        error = QStringLiteral("the seed %1 needs \"server\", \"workspaces\" and \"agents\"").arg(path);
        return std::nullopt;
    }
    return SeedData(root);
}

QString SeedData::serverName() const
{
    return m_root.value(QLatin1String("server")).toObject().value(QLatin1String("name")).toString();
}

bool SeedData::passwordLogin() const
{
    // Password login is on unless the seed holds a real false: a missing entry, or one that is not
    // a boolean, gives true.
    return m_root.value(QLatin1String("server")).toObject().value(QLatin1String("passwordLogin")).toBool(true);
}

namespace {

std::optional<QJsonObject> firstWhere(const QJsonArray &objects, const QString &key, const QString &value,
                                      Qt::CaseSensitivity sensitivity)
{
    for (const QJsonValue entry : objects) {
        const QJsonObject object = entry.toObject();
        // An entry without the key compares as an empty string.
        if (object.value(key).toString().compare(value, sensitivity) == 0)
            return object;
    }
    return std::nullopt;
}

} // namespace

std::optional<QJsonObject> SeedData::agentByEmail(const QString &email) const
{
    return firstWhere(agents(), QStringLiteral("email"), email, Qt::CaseInsensitive);
}

std::optional<QJsonObject> SeedData::workspace(const QString &id) const
{
    return firstWhere(workspaces(), QStringLiteral("id"), id, Qt::CaseSensitive);
}

QList<QJsonObject> SeedData::workspacesOf(const QJsonObject &agent) const
{
    QList<QJsonObject> found;
    for (const QJsonValue id : agent.value(QStringLiteral("workspaceIds")).toArray()) {
        // An id that names no workspace is skipped, so the result can be shorter than the agent's
        // list.
        if (std::optional<QJsonObject> entry = workspace(id.toString()))
            found.append(*entry);
    }
    return found;
}

QString SeedData::agentName(const QString &agentId) const
{
    for (const QJsonValue entry : agents()) {
        // The id is compared as a JSON value, so a numeric id does not equal its text.
        if (entry.toObject().value(u"id") == agentId)
            return entry.toObject().value(u"name").toString();
    }
    return QString();
}

} // namespace StandIn
