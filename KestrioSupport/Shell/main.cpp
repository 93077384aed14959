#include "Controls/AppBuild.h"
#include "Session/AppLog.h"
#include "Shell/ProgramWindow.h"
#include "Shell/SingleInstance.h"

#include "KestrioQmlModules.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Kestrio"));
    QGuiApplication::setApplicationName(QStringLiteral("KestrioSupport"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kestrio"));
    // About shows it, and every sign-in reports it as the app's version.
    QGuiApplication::setApplicationVersion(Kestrio::AppBuild::version());
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrio-support"));

    // One program per agent: a later start, such as one opened by an add-server link, hands its links
    // to the running program and ends.
    Kestrio::SingleInstance instance;
    if (!instance.listen()) {
        if (instance.forward(Kestrio::SingleInstance::linksIn(QCoreApplication::arguments())))
            return 0;
        Kestrio::AppLog::general.warning(QStringLiteral("The running program did not answer; starting another one."));
    }

    Kestrio::ProgramWindow program(Kestrio::mainWindowUrl());
    // An add-server link opens the connect-domain sheet, whether it came with this start or a later one.
    for (const QUrl &link : Kestrio::SingleInstance::linksIn(QCoreApplication::arguments()))
        program.presentLink(link);
    program.load();
    QObject::connect(&instance, &Kestrio::SingleInstance::linkReceived, &program, &Kestrio::ProgramWindow::presentLink);
    return QGuiApplication::exec();
}
