#include "FileExport/SaveFileRequest.h"

#include "Session/AppLog.h"
#include "Session/UserFacingMessage.h"

#include <QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QtConcurrent>

#include <utility>

namespace Kestrio {

namespace {

// Piece by piece, so a large file never sits in memory whole.
constexpr qint64 pieceBytes = qint64{1024} * 1024;

// Empty when the copy is in place; otherwise why not, for the log.
QString copyFile(const QString &source, const QString &target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return input.errorString();
    // Written to a new file beside the target, which replaces the target once complete: an old
    // file stays whole until then, and a failure leaves nothing behind.
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly))
        return output.errorString();
    QByteArray piece;
    while (!input.atEnd()) {
        piece = input.read(pieceBytes);
        if (input.error() != QFileDevice::NoError || output.write(piece) != piece.size()) {
            QString why = input.error() != QFileDevice::NoError ? input.errorString() : output.errorString();
            output.cancelWriting();
            return why;
        }
    }
    if (!output.commit())
        return output.errorString();
    return {};
}

} // namespace

SaveFileRequest::SaveFileRequest(QString source, QString folder, std::function<void(const QString &)> failed,
                                 QObject *parent)
    : QObject(parent), m_source(std::move(source)), m_folder(std::move(folder)), m_failed(std::move(failed))
{
}

QUrl SaveFileRequest::folder() const
{
    return QUrl::fromLocalFile(m_folder);
}

QUrl SaveFileRequest::proposedFile() const
{
    return QUrl::fromLocalFile(m_folder + QLatin1Char('/') + QFileInfo(m_source).fileName());
}

void SaveFileRequest::save(const QUrl &target)
{
    if (!target.isLocalFile())
        return;
    // Held by the copy, not by the dialog that asked for it, which goes as it closes.
    setParent(nullptr);
    QCoro::connect(copyTo(target.toLocalFile()), this, [this](bool) { deleteLater(); });
}

QCoro::Task<bool> SaveFileRequest::copyTo(QString target)
{
    const QPointer<SaveFileRequest> self(this);
    const QString failure = co_await QtConcurrent::run(copyFile, m_source, target);
    if (failure.isEmpty())
        co_return true;
    AppLog::general.info(QStringLiteral("另存檔案失敗：") + failure);
    if (self && m_failed)
        m_failed(genericErrorText());
    co_return false;
}

} // namespace Kestrio
