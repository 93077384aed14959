#include "Shell/ProgramWindow.h"

#include "Attachments/AttachmentDownloadRegistry.h"
#include "Composer/ComposerDrafts.h"
#include "Controls/ReturnKeyClicks.h"
#include "Controls/Theme.h"
#include "DesktopNotifications/DesktopNotifier.h"
#include "Organize/ConversationPinStore.h"
#include "Organize/ConversationTitleStore.h"
#include "QuorvelKit/Localization/AppLanguageStore.h"
#include "Session/AppLog.h"
#include "Settings/AppearanceSetting.h"
#include "Shell/ExtraCaCertificates.h"
#include "Shell/PromptHeapReturn.h"
#include "Shell/QuickStyle.h"
#include "SignIn/ConnectDomainPresenter.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>

namespace Kestrio {

namespace {

void bringToFront(QQuickWindow *window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->requestActivate();
}

} // namespace

ProgramWindow::ProgramWindow(const QUrl &mainWindow, QObject *parent)
    : QObject(parent), m_session(AppSession::defaultDependencies()),
      m_realtime(RealtimeStore::dependenciesFor(m_session, m_lifecycle)),
      // The stored language is in force, with its texts and layout direction, before any QML is loaded.
      m_languageSwitcher(m_engine, Quorvel::AppLanguageStore(m_settings))
{
    returnHeapPromptly();
    // The window's documents are read and compiled on the engine's loader thread from here on, while
    // this thread sets up the rest and hears the keyring: against the style, and with the engine's
    // network in place before anything could ask for it.
    chooseQuickStyle();
    m_engine.setNetworkAccessManagerFactory(&m_imageNetwork);
    m_compiling = std::make_unique<QQmlComponent>(&m_engine, mainWindow, QQmlComponent::Asynchronous);

    ReturnKeyClicks::install(*QCoreApplication::instance());

    // QML reaches the session and the realtime store as singletons.
    AppSession::setQmlInstance(&m_session);
    RealtimeStore::setQmlInstance(&m_realtime);
    // The feature stores that forget an account with it; the downloads stop first at each change.
    m_session.addService(&AttachmentDownloadRegistry::shared());
    m_session.addService(&ConversationPinStore::shared());
    m_session.addService(&ConversationTitleStore::shared());
    m_session.addService(&ComposerDrafts::shared());
    // Visitors' messages of the active workspace notify on the desktop; a click comes back here.
    auto *notifier
        = new DesktopNotifier(DesktopNotifier::dependenciesFor(m_session, [this] { bringToFront(window()); }), this);
    m_session.addService(notifier);
    connect(&m_realtime, &RealtimeStore::events, notifier, &DesktopNotifier::handleEvent);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, &m_session, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_session.appDidBecomeActive();
    });
    // What the first screen does not show waits until it is on screen, the watch on the machine's
    // sleep and network too: they matter to the realtime connection, which waits as well (and which
    // follows them, never the window's focus).
    FirstScreenGate &gate = m_session.firstScreen();
    gate.close();
    gate.whenOpen(&m_lifecycle, [this] { m_lifecycle.watchSystem(); });
    // The stored sign-in is asked of the keyring now, once the feature stores hear of the account it
    // activates; the root view waits for the same restore, which runs to its end on its own. The
    // keyring answers in the event loop: the certificates below are in place for the first request.
    [[maybe_unused]] const QCoro::Task<> restoring = m_session.restore();

    QString error;
    if (!installExtraCaCertificates(error))
        AppLog::general.warning(error);
    // The Language page switches through it; a feature cannot reach the program itself.
    AppLanguageSwitch::setShared(&m_languageSwitcher);
    // The agent's light or dark choice holds from the first frame.
    AppearanceSetting::applyStored(m_settings, Theme::shared());
    // Qt.quit() and Qt.exit() end the program.
    connect(&m_engine, &QQmlEngine::quit, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    connect(&m_engine, &QQmlEngine::exit, qApp, &QCoreApplication::exit, Qt::QueuedConnection);
}

void ProgramWindow::load()
{
    // Made from the compiled documents by the component itself: loading the file anew through an
    // application engine would put its file selector in front of every address the window's
    // controls resolve, for variants the program does not have.
    auto make = [this] {
        if (!m_compiling || m_compiling->isLoading())
            return;
        // Its own signal may have called: it goes once that has returned.
        QQmlComponent *compiled = m_compiling.release();
        compiled->deleteLater();
        m_window.reset(compiled->isReady() ? compiled->create() : nullptr);
        QQuickWindow *loaded = window();
        if (!loaded) {
            AppLog::general.warning(QStringLiteral("The window could not be made: ") + compiled->errorString());
            emit m_engine.exit(1);
            return;
        }
        // Begun on this thread; drawn on the render thread where there is one, and heard on this one.
        connect(loaded, &QQuickWindow::afterAnimating, &m_session.firstScreen(), &FirstScreenGate::frameStarted);
        connect(loaded, &QQuickWindow::frameSwapped, &m_session.firstScreen(), &FirstScreenGate::frameDrawn,
                Qt::QueuedConnection);
        emit windowLoaded(loaded);
    };
    if (m_compiling && m_compiling->isLoading())
        connect(m_compiling.get(), &QQmlComponent::statusChanged, this, make);
    else
        make();
}

QQuickWindow *ProgramWindow::window() const
{
    return qobject_cast<QQuickWindow *>(m_window.get());
}

void ProgramWindow::presentLink(const QUrl &link)
{
    ConnectDomainPresenter::shared().presentLink(link);
    bringToFront(window());
}

} // namespace Kestrio
