/*
 * Hands a trusted address straight to the opener, and wraps any other in a request that a QML
 * prompt receives as a property.
 */
#include "Attachments/OpenAttachmentInBrowser.h"

#include "Attachments/ExternalOpenRequest.h"
#include "Attachments/TopmostWindow.h"

#include <QDesktopServices>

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
    // It has no parent at first, so it must be deleted here when no prompt can be made; otherwise
    // the prompt becomes its owner and ends its life.
    auto *request = new ExternalOpenRequest(url, open);
    QObject *prompt = TopmostWindow::openPrompt(
        QUrl(QStringLiteral("qrc:/qt-project.org/imports/Kestrio/Attachments/ExternalOpenConfirmation.qml")),
        {{QStringLiteral("request"), QVariant::fromValue(request)}});
    if (!prompt) {
        delete request;
        return;
    }
    // The prompt closes itself and goes; the request goes with it.
    request->setParent(prompt);
}

} // namespace Kestrio
