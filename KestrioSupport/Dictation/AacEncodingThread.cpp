/*
 * Keeps an AacEncodingWorker on its own thread and feeds it by queued calls, so samples and the
 * final finish run in the order they were handed over. open must succeed first; without a worker,
 * append and finish do nothing.
 */
#include "Dictation/AacEncodingThread.h"

#include "Dictation/AacEncodingWorker.h"

namespace Kestrio {

AacEncodingThread::AacEncodingThread(QObject *parent) : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("dictation-encoder"));
}

AacEncodingThread::~AacEncodingThread()
{
    if (m_worker)
        m_worker->deleteLater();
    m_thread.quit();
    // Waits for a slot still running to return, since a QThread must not be destroyed while it
    // runs.
    m_thread.wait();
}

bool AacEncodingThread::open(const QString &path)
{
    if (m_worker)
        return false;
    auto worker = std::make_unique<AacEncodingWorker>();
    // Opened before the move to the thread, so a failure can be returned directly.
    if (!worker->open(path))
        return false;
    m_worker = worker.release();
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // Queued: the worker's signals come from its thread.
    connect(m_worker, &AacEncodingWorker::failed, this, &AacEncodingThread::failed);
    connect(m_worker, &AacEncodingWorker::finished, this, &AacEncodingThread::finished);
    m_thread.start();
    return true;
}

void AacEncodingThread::append(const QByteArray &pcm)
{
    if (m_worker && !pcm.isEmpty())
        QMetaObject::invokeMethod(m_worker, "write", Qt::QueuedConnection, Q_ARG(QByteArray, pcm));
}

void AacEncodingThread::finish()
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, "finish", Qt::QueuedConnection);
}

} // namespace Kestrio
