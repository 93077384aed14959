/*
 * Gathers the program's identity from strings compiled in as macros and from what the running
 * application reports to Qt. The version line takes its version from the application object and
 * its build number from a macro.
 */
#include "Controls/AppBuild.h"

#include <QGuiApplication>

namespace Kestrio {

namespace {

const auto dash = QStringLiteral("—");

} // namespace

QString AppBuild::version()
{
    return QStringLiteral(KESTRIO_VERSION);
}

std::optional<QString> AppBuild::buildNumber()
{
    const QString build = QStringLiteral(KESTRIO_BUILD_NUMBER);
    // An empty macro becomes none here, so that value_or() in versionText() can put the dash in
    // its place.
    return build.isEmpty() ? std::nullopt : std::optional(build);
}

QString AppBuild::appName()
{
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Kestrio") : name;
}

QString AppBuild::versionText()
{
    const QString version = QCoreApplication::applicationVersion();
    return versionText(version, buildNumber());
}

QString AppBuild::versionText(const QString &version, const std::optional<QString> &build)
{
    // Version "0.1.0" without a build gives "0.1.0 (—)"; both missing give "— (—)".
    const QString shownVersion = version.isEmpty() ? dash : version;
    return shownVersion + QStringLiteral(" (") + build.value_or(dash) + u')';
}

QString AppBuild::providerName()
{
    return QStringLiteral(KESTRIO_PROVIDER_NAME);
}

QString AppBuild::supportEmail()
{
    return QStringLiteral(KESTRIO_SUPPORT_EMAIL);
}

QUrl AppBuild::supportMailURL()
{
    return QUrl(QStringLiteral("mailto:") + supportEmail());
}

} // namespace Kestrio
