#pragma once

#include "Attachments/FileLauncher.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! One pending question whether to open an external attachment in the browser: what the
//! confirmation shows, and the one way to open the address once the agent agrees.
class ExternalOpenRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by openAttachmentInBrowser")
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    ExternalOpenRequest(QUrl url, FileLauncher::OpenURL openURL, QObject *parent = nullptr);

    [[nodiscard]] const QUrl &url() const { return m_url; }
    [[nodiscard]] QString message() const;

    //! Opens the address, once.
    Q_INVOKABLE void confirm();

private:
    QUrl m_url;
    FileLauncher::OpenURL m_openURL;
};

} // namespace Kestrio
