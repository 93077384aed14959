/*
 * Starts the application: it sets the names, certificates, style and language, then loads the main
 * QML and runs the event loop. The names come first because the default `QSettings` takes its
 * location from them.
 */
#include "Localization/AppLanguageStore.h"
#include "Shell/ExtraCaCertificates.h"
#include "Shell/LanguageSwitcher.h"
#include "Shell/QuickStyle.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KestrioPlugin)

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Kestrio"));
    QGuiApplication::setApplicationName(QStringLiteral("KestrioSupport"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrio-support"));

    QString error;
    // A failure is only logged; startup goes on.
    if (!Kestrio::installExtraCaCertificates(error))
        qWarning("[Kestrio] %s", qPrintable(error));

    Kestrio::chooseQuickStyle();
    QSettings settings;
    QQmlApplicationEngine engine;
    // The stored language is in force, with its texts and layout direction, before any QML is loaded.
    Kestrio::LanguageSwitcher languageSwitcher(engine, Quorvel::AppLanguageStore(settings));
    // Queued, because a failure during `load` would otherwise call `exit` before `exec` runs,
    // where it has no effect.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Kestrio/Shell/Main.qml")));
    return QGuiApplication::exec();
}
