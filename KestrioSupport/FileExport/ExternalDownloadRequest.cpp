#include "FileExport/ExternalDownloadRequest.h"

#include <utility>

namespace Kestrio {

ExternalDownloadRequest::ExternalDownloadRequest(QString host, std::function<void()> download, QObject *parent)
    : QObject(parent), m_host(std::move(host)), m_download(std::move(download))
{
}

QString ExternalDownloadRequest::message() const
{
    //: Save As: confirmation message before downloading a file hosted outside the workspace. %1 = host name
    //% "This file is hosted on %1, outside your workspace’s file storage. Only download it if you trust this site."
    return qtTrId("mac.attachment.external.message").arg(m_host);
}

void ExternalDownloadRequest::confirm()
{
    if (const std::function<void()> download = std::exchange(m_download, {}))
        download();
}

} // namespace Kestrio
