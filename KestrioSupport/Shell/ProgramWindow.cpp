#include "Shell/ProgramWindow.h"

#include "Attachments/AttachmentDownloadRegistry.h"
#include "Composer/ComposerDrafts.h"
#include "Controls/ReturnKeyClicks.h"
#include "Controls/Theme.h"
#include "Organize/ConversationPinStore.h"
#include "Organize/ConversationTitleStore.h"
#include "QuorvelKit/Localization/AppLanguageStore.h"
#include "Session/AppLog.h"
#include "Settings/AppearanceSetting.h"
#include "Shell/ExtraCaCertificates.h"
#include "Shell/QuickStyle.h"
#include "SignIn/ConnectDomainPresenter.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace Kestrio {

ProgramWindow::ProgramWindow(QObject *parent)
    : QObject(parent), m_session(AppSession::defaultDependencies()),
      m_realtime(RealtimeStore::dependenciesFor(m_session, m_lifecycle)),
      // The stored language is in force, with its texts and layout direction, before any QML is loaded.
      m_languageSwitcher(m_engine, Quorvel::AppLanguageStore(m_settings))
{
    QString error;
    if (!installExtraCaCertificates(error))
        AppLog::general.warning(error);
    chooseQuickStyle();
    ReturnKeyClicks::install(*QCoreApplication::instance());

    // QML reaches the session and the realtime store as singletons.
    AppSession::setQmlInstance(&m_session);
    RealtimeStore::setQmlInstance(&m_realtime);
    // The feature stores that forget an account with it; the downloads stop first at each change.
    m_session.addService(&AttachmentDownloadRegistry::shared());
    m_session.addService(&ConversationPinStore::shared());
    m_session.addService(&ConversationTitleStore::shared());
    m_session.addService(&ComposerDrafts::shared());
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, &m_session, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_session.appDidBecomeActive();
    });
    // The realtime connection follows the active account and the machine's sleep and network, never
    // the window's focus.
    m_lifecycle.watchSystem();

    m_engine.setNetworkAccessManagerFactory(&m_imageNetwork);
    // The Language page switches through it; a feature cannot reach the program itself.
    AppLanguageSwitch::setShared(&m_languageSwitcher);
    // The agent's light or dark choice holds from the first frame.
    AppearanceSetting::applyStored(m_settings, Theme::shared());
    connect(
        &m_engine, &QQmlApplicationEngine::objectCreationFailed, this, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
}

bool ProgramWindow::load(const QUrl &mainWindow)
{
    // What the first screen does not show waits until it is on screen.
    FirstScreenGate &gate = m_session.firstScreen();
    gate.close();
    // The stored sign-in is asked of the keyring now, before the window's QML loads, so that the
    // keyring answers while it does; the root view waits for the same restore. The restore runs to
    // its end on its own.
    [[maybe_unused]] const QCoro::Task<> restoring = m_session.restore();
    m_engine.load(mainWindow);
    QQuickWindow *loaded = window();
    if (!loaded)
        return false;
    // Drawn on the render thread where there is one: heard on this one.
    connect(loaded, &QQuickWindow::frameSwapped, &gate, &FirstScreenGate::frameDrawn, Qt::QueuedConnection);
    return true;
}

QQuickWindow *ProgramWindow::window() const
{
    return m_engine.rootObjects().isEmpty() ? nullptr
                                            : qobject_cast<QQuickWindow *>(m_engine.rootObjects().constFirst());
}

void ProgramWindow::presentLink(const QUrl &link)
{
    ConnectDomainPresenter::shared().presentLink(link);
    if (QQuickWindow *shown = window()) {
        shown->show();
        shown->raise();
        shown->requestActivate();
    }
}

} // namespace Kestrio
