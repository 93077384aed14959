#pragma once

#include "Attachments/ImageNetworkFactory.h"
#include "Inbox/InboxFirstPage.h"
#include "Realtime/RealtimeStore.h"
#include "Realtime/SystemLifecycle.h"
#include "Session/AppSession.h"
#include "Shell/LanguageSwitcher.h"

#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QUrl>

#include <memory>

class QQuickWindow;

namespace Kestrio {

//! The program's window and everything it stands on, built in the order it needs them: the session
//! with the feature stores that follow its accounts, the realtime store, the QML engine with the
//! stored language and appearance in force, then the window. Made once, after the application and
//! its names; main thread only.
class ProgramWindow : public QObject {
    Q_OBJECT

public:
    //! Starts compiling the window from its QML file (`mainWindowUrl`, where the program imports its
    //! modules) in the background, and restoring the sign-in.
    explicit ProgramWindow(const QUrl &mainWindow, QObject *parent = nullptr);
    ~ProgramWindow() override = default;
    ProgramWindow(const ProgramWindow &) = delete;
    ProgramWindow &operator=(const ProgramWindow &) = delete;

    //! Makes the window once it is compiled; `windowLoaded` tells when it is there. A window that
    //! cannot be made ends the program with exit code 1.
    void load();
    //! The window once loaded; null before.
    [[nodiscard]] QQuickWindow *window() const;
    //! Opens an add-server link in the connect-domain sheet and brings the window forward.
    void presentLink(const QUrl &link);

    [[nodiscard]] AppSession &session() { return m_session; }

signals:
    void windowLoaded(QQuickWindow *window);

private:
    QSettings m_settings;
    AppSession m_session;
    // Joins the session, and leaves it, by itself.
    InboxFirstPage m_inboxFirstPage{m_session};
    SystemLifecycle m_lifecycle;
    RealtimeStore m_realtime;
    // Images from the web load without the cookies or tokens of anything else.
    ImageNetworkFactory m_imageNetwork;
    QQmlEngine m_engine;
    LanguageSwitcher m_languageSwitcher;
    // Until the window is made from it; destroyed before the engine.
    std::unique_ptr<QQmlComponent> m_compiling;
    // Destroyed before the engine that made it, as the members go in reverse order.
    std::unique_ptr<QObject> m_window;
};

} // namespace Kestrio
