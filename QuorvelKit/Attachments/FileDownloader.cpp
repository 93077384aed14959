#include "QuorvelKit/Attachments/FileDownloader.h"

#include "QuorvelKit/Networking/InFlightReply.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/WebRequest.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QNetworkAccessManager>

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <system_error>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

// How much of the body the network stack holds before it waits for it to be written out: what a
// download costs in memory, whatever the size of the file.
constexpr qint64 readBufferSize = qint64{1024} * 1024;

QuorvelError transportError(URLErrorCode code, const QString &message)
{
    return QuorvelError(QuorvelError::Transport{code, message});
}

// The statuses the network stack takes as redirects when it follows them: it then brings the next
// answer's headers, or fails the reply as its policy says.
bool isFollowedRedirect(int status)
{
    constexpr std::array statuses{301, 302, 303, 305, 307, 308};
    return std::ranges::find(statuses, status) != statuses.end();
}

qint64 sizeLimit(qint64 declaredSize, const FileDownloader::Limits &limits)
{
    if (declaredSize < 1)
        return limits.unknownSizeCap;
    // The declared size comes from a server: saturate rather than overflow.
    if (declaredSize > std::numeric_limits<qint64>::max() - limits.sizeMargin)
        return std::numeric_limits<qint64>::max();
    return declaredSize + limits.sizeMargin;
}

std::filesystem::path localPath(const QString &fileName)
{
    return QFile::encodeName(fileName).toStdString();
}

//! The file a body is written to, beside its destination and readable by its owner only; removed
//! when dropped unless it was moved into place.
class PartFile {
public:
    explicit PartFile(const QString &destination) : m_file(destination + u".part"_s)
    {
        // A part left behind by a run that ended abruptly is stale. Creating the file anew, never
        // opening one that exists, makes the mode below its own and follows no link put there.
        QFile::remove(m_file.fileName());
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw error();
    }
    Q_DISABLE_COPY_MOVE(PartFile)
    ~PartFile()
    {
        if (!m_placed)
            m_file.remove();
    }

    [[nodiscard]] bool write(const QByteArray &bytes) { return m_file.write(bytes) == bytes.size(); }

    [[nodiscard]] QuorvelError error() const
    {
        return transportError(URLErrorCode::cannotCreateFile, m_file.errorString());
    }

    // One rename over the destination rather than a removal and a rename: the destination is never
    // missing, and stays as it was when the move fails.
    void moveTo(const QString &destination)
    {
        if (!m_file.flush())
            throw error();
        m_file.close();
        if (m_file.error() != QFileDevice::NoError)
            throw error();
        std::error_code failure;
        std::filesystem::rename(localPath(m_file.fileName()), localPath(destination), failure);
        if (failure)
            throw transportError(URLErrorCode::cannotCreateFile, QString::fromStdString(failure.message()));
        m_placed = true;
    }

private:
    QFile m_file;
    bool m_placed = false;
};

//! Takes a reply's body as it arrives: refuses an error status or a body over the size limit,
//! writes the rest to the part file and tells the progress after each piece.
class BodyWriter final : public QObject {
public:
    BodyWriter(QNetworkReply &reply, PartFile &file, qint64 limit, FileDownloader::Progress progress)
        : m_reply(reply), m_file(file), m_limit(limit), m_progress(std::move(progress))
    {
        connect(&reply, &QNetworkReply::metaDataChanged, this, &BodyWriter::checkHeaders);
        connect(&reply, &QNetworkReply::readyRead, this, &BodyWriter::take);
    }

    //! Why the body was refused; none while it is taken.
    [[nodiscard]] const std::optional<QuorvelError> &refusal() const { return m_refusal; }
    //! Whether all the bytes the headers announced were written. The stack finishes a reply whose
    //! server closed the connection early as if it were whole when that close is noticed first.
    [[nodiscard]] bool isComplete() const { return !m_announced || m_written == *m_announced; }

private:
    void checkHeaders()
    {
        const QVariant status = m_reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && isFollowedRedirect(status.toInt()))
            return;
        if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
            refuse(transportError(URLErrorCode::badServerResponse, u"HTTP status %1"_s.arg(status.toInt())));
            return;
        }
        // Absent too when the stack decompresses the body: the length was that of the compressed one.
        const QVariant length = m_reply.header(QNetworkRequest::ContentLengthHeader);
        if (!length.isValid())
            return;
        m_announced = length.toLongLong();
        if (*m_announced > m_limit)
            refuse(tooLarge());
    }

    void take()
    {
        if (m_refusal)
            return;
        const QByteArray bytes = m_reply.readAll();
        if (bytes.size() > m_limit - m_written) {
            refuse(tooLarge());
            return;
        }
        if (!m_file.write(bytes)) {
            refuse(m_file.error());
            return;
        }
        m_written += bytes.size();
        if (!m_progress)
            return;
        if (m_announced && *m_announced > 0)
            m_progress(std::min(1.0, double(m_written) / double(*m_announced)));
        else
            m_progress(std::nullopt);
    }

    [[nodiscard]] static QuorvelError tooLarge()
    {
        return transportError(URLErrorCode::badServerResponse, u"The file is larger than allowed."_s);
    }

    // Queued: an abort made here would finish the reply, and so resume the download and end this
    // object, inside the reply's own signal.
    void refuse(QuorvelError reason)
    {
        if (m_refusal)
            return;
        m_refusal = std::move(reason);
        QMetaObject::invokeMethod(&m_reply, "abort", Qt::QueuedConnection);
    }

    QNetworkReply &m_reply;
    PartFile &m_file;
    const qint64 m_limit;
    const FileDownloader::Progress m_progress;
    std::optional<qint64> m_announced;
    qint64 m_written = 0;
    std::optional<QuorvelError> m_refusal;
};

} // namespace

FileDownloader::FileDownloader(QNetworkAccessManager &session) : FileDownloader(session, Limits{})
{
}

FileDownloader::FileDownloader(QNetworkAccessManager &session, Limits limits) : m_session(&session), m_limits(limits)
{
}

QCoro::Task<QString> FileDownloader::download(QUrl url, QString destination, qint64 declaredSize, Progress progress,
                                              std::stop_token stop)
{
    if (stop.stop_requested())
        throw QuorvelError::cancelled();
    const QNetworkRequest request = webRequest(url, QNetworkRequest::SameOriginRedirectPolicy);
    if (!m_session)
        throw transportError(URLErrorCode::unknown, u"the network session is gone"_s);

    // `this` is used only up to the first suspension, so the downloader may be destroyed meanwhile.
    PartFile part(destination);
    const InFlightReply reply(m_session->get(request), m_limits.inactivityTimeout, stop);
    reply->setReadBufferSize(readBufferSize);
    const BodyWriter body(*reply, part, sizeLimit(declaredSize, m_limits), std::move(progress));
    co_await reply.get();

    if (body.refusal())
        throw *body.refusal();
    // The URL sent was checked above: an unknown protocol can only be where a redirect pointed.
    if (reply->error() == QNetworkReply::ProtocolUnknownError)
        throw transportError(URLErrorCode::badServerResponse, reply->errorString());
    if (reply->error() != QNetworkReply::NoError)
        throw reply.failure();
    if (!body.isComplete())
        throw transportError(URLErrorCode::networkConnectionLost, u"The file arrived cut short."_s);
    part.moveTo(destination);
    co_return destination;
}

} // namespace Quorvel
