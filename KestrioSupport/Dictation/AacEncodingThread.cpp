#include "Dictation/AacEncodingThread.h"

#include "Dictation/AacFileWriter.h"

namespace Kestrio {

//! The encoder on the encoding thread: samples come in queued, and what becomes of them goes back
//! to the thread object, queued too.
class AacEncodingWorker : public QObject {
public:
    explicit AacEncodingWorker(AacEncodingThread *owner) : m_owner(owner) { }

    [[nodiscard]] bool open(const QString &path)
    {
        return m_writer.open(
            path, {.sampleRate = AacEncodingThread::sampleRate, .channels = 1, .bitRate = AacEncodingThread::bitRate});
    }

    void write(const QByteArray &pcm)
    {
        if (m_failed || m_writer.write(pcm))
            return;
        m_failed = true;
        QMetaObject::invokeMethod(m_owner, &AacEncodingThread::failed, Qt::QueuedConnection);
    }

    void finish()
    {
        const bool ok = !m_failed && m_writer.finish();
        QMetaObject::invokeMethod(
            m_owner, [owner = m_owner, ok] { emit owner->finished(ok); }, Qt::QueuedConnection);
    }

private:
    // Outlives the worker: its destructor waits for this thread to end.
    AacEncodingThread *m_owner;
    AacFileWriter m_writer;
    bool m_failed = false;
};

AacEncodingThread::AacEncodingThread(QObject *parent) : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("dictation-encoder"));
}

AacEncodingThread::~AacEncodingThread()
{
    if (m_worker)
        m_worker->deleteLater();
    m_thread.quit();
    m_thread.wait();
}

bool AacEncodingThread::open(const QString &path)
{
    if (m_worker)
        return false;
    auto worker = std::make_unique<AacEncodingWorker>(this);
    if (!worker->open(path))
        return false;
    m_worker = worker.release();
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    return true;
}

void AacEncodingThread::append(const QByteArray &pcm)
{
    if (m_worker && !pcm.isEmpty())
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker.data(), pcm] { worker->write(pcm); }, Qt::QueuedConnection);
}

void AacEncodingThread::finish()
{
    if (m_worker)
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker.data()] { worker->finish(); }, Qt::QueuedConnection);
}

} // namespace Kestrio
