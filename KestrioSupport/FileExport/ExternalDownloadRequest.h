#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace Kestrio {

//! One pending question whether to download a file hosted outside the workspace's storage for
//! Save As: what the confirmation shows, and the one way to go on once the agent agrees.
class ExternalDownloadRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the attachment exporter")
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    //! `host` as the agent reads it; `download` runs once, on confirmation.
    ExternalDownloadRequest(QString host, std::function<void()> download, QObject *parent = nullptr);

    [[nodiscard]] const QString &host() const { return m_host; }
    [[nodiscard]] QString message() const;

    //! The agent chose to download: goes on, once.
    Q_INVOKABLE void confirm();

private:
    QString m_host;
    std::function<void()> m_download;
};

} // namespace Kestrio
