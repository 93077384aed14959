#include "Attachments/OpenAttachmentInBrowser.h"

#include "Attachments/ExternalOpenRequest.h"
#include "Attachments/TopmostWindow.h"

#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace Kestrio {

void openAttachmentInBrowser(const QUrl &url, const Quorvel::AttachmentURLPolicy &policy,
                             const FileLauncher::OpenURL &openURL)
{
    const FileLauncher::OpenURL open = openURL
        ? openURL
        : FileLauncher::OpenURL([](const QUrl &address) { return QDesktopServices::openUrl(address); });
    if (policy.isTrusted(url)) {
        open(url);
        return;
    }
    QQuickWindow *window = TopmostWindow::find();
    QQmlEngine *engine = window ? qmlEngine(window) : nullptr;
    if (!engine)
        return;
    QQmlComponent component(
        engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/Kestrio/Attachments/ExternalOpenConfirmation.qml")));
    auto *request = new ExternalOpenRequest(url, open);
    QObject *prompt = component.createWithInitialProperties(
        {{QStringLiteral("request"), QVariant::fromValue(request)},
         {QStringLiteral("parent"), QVariant::fromValue(window->contentItem())}});
    if (!prompt) {
        qWarning() << "The confirmation before opening an external file could not be made:" << component.errors();
        delete request;
        return;
    }
    // The prompt closes itself and goes; the request goes with it.
    request->setParent(prompt);
    QQmlEngine::setObjectOwnership(prompt, QQmlEngine::JavaScriptOwnership);
    QMetaObject::invokeMethod(prompt, "open");
}

} // namespace Kestrio
