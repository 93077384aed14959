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
    return m_root.value(QLatin1String("server")).toObject().value(QLatin1String("passwordLogin")).toBool(true);
}

} // namespace StandIn
