#include "Attachments/AttachmentDownloadRegistry.h"
#include "Attachments/ImageNetworkFactory.h"
#include "Composer/ComposerDrafts.h"
#include "Controls/ReturnKeyClicks.h"
#include "Controls/Theme.h"
#include "Organize/ConversationPinStore.h"
#include "Organize/ConversationTitleStore.h"
#include "QuorvelKit/Localization/AppLanguageStore.h"
#include "Realtime/RealtimeStore.h"
#include "Realtime/SystemLifecycle.h"
#include "Session/AppLog.h"
#include "Session/AppSession.h"
#include "Settings/AppearanceSetting.h"
#include "Shell/ExtraCaCertificates.h"
#include "Shell/LanguageSwitcher.h"
#include "Shell/QuickStyle.h"
#include "Shell/SingleInstance.h"
#include "SignIn/ConnectDomainPresenter.h"

#include "KestrioQmlModules.h"
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Kestrio"));
    QGuiApplication::setApplicationName(QStringLiteral("KestrioSupport"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrio-support"));

    // One program per agent: a later start, such as one opened by an add-server link, hands its links
    // to the running program and ends.
    Kestrio::SingleInstance instance;
    if (!instance.listen()) {
        if (instance.forward(Kestrio::SingleInstance::linksIn(QCoreApplication::arguments())))
            return 0;
        Kestrio::AppLog::general.warning(QStringLiteral("The running program did not answer; starting another one."));
    }

    QString error;
    if (!Kestrio::installExtraCaCertificates(error))
        Kestrio::AppLog::general.warning(error);

    Kestrio::chooseQuickStyle();
    Kestrio::ReturnKeyClicks::install(app);
    QSettings settings;
    // The session lives as long as the window; QML reaches it as the AppSession singleton.
    Kestrio::AppSession session(Kestrio::AppSession::defaultDependencies());
    Kestrio::AppSession::setQmlInstance(&session);
    // The feature stores that forget an account with it; the downloads stop first at each change.
    session.addService(&Kestrio::AttachmentDownloadRegistry::shared());
    session.addService(&Kestrio::ConversationPinStore::shared());
    session.addService(&Kestrio::ConversationTitleStore::shared());
    session.addService(&Kestrio::ComposerDrafts::shared());
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &session, [&session](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            session.appDidBecomeActive();
    });
    // The realtime connection follows the active account and the machine's sleep and network, never
    // the window's focus.
    Kestrio::SystemLifecycle lifecycle;
    lifecycle.watchSystem();
    Kestrio::RealtimeStore realtime(Kestrio::RealtimeStore::dependenciesFor(session, lifecycle));
    Kestrio::RealtimeStore::setQmlInstance(&realtime);
    // Images from the web load without the cookies or tokens of anything else.
    Kestrio::ImageNetworkFactory imageNetwork;
    QQmlApplicationEngine engine;
    engine.setNetworkAccessManagerFactory(&imageNetwork);
    // The stored language is in force, with its texts and layout direction, before any QML is loaded.
    Kestrio::LanguageSwitcher languageSwitcher(engine, Quorvel::AppLanguageStore(settings));
    // The Language page switches through it; a feature cannot reach the program itself.
    Kestrio::AppLanguageSwitch::setShared(&languageSwitcher);
    // The agent's light or dark choice holds from the first frame.
    Kestrio::AppearanceSetting::applyStored(settings, Kestrio::Theme::shared());
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    // An add-server link opens the connect-domain sheet, whether it came with this start or a later one.
    for (const QUrl &link : Kestrio::SingleInstance::linksIn(QCoreApplication::arguments()))
        Kestrio::ConnectDomainPresenter::shared().presentLink(link);
    engine.load(Kestrio::mainWindowUrl());
    QObject::connect(&instance, &Kestrio::SingleInstance::linkReceived, &engine, [&engine](const QUrl &link) {
        Kestrio::ConnectDomainPresenter::shared().presentLink(link);
        for (QObject *root : engine.rootObjects()) {
            if (auto *window = qobject_cast<QQuickWindow *>(root)) {
                window->show();
                window->raise();
                window->requestActivate();
            }
        }
    });
    const int status = QGuiApplication::exec();
    // The switcher lives on this stack; nothing may reach it through the shared pointer afterwards.
    Kestrio::AppLanguageSwitch::setShared(nullptr);
    return status;
}
