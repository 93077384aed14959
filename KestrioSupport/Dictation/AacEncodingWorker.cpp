/*
 * Drives one AacFileWriter and reports by signal: after a failed write, later samples are dropped,
 * failed is not emitted again, and finish reports false.
 */
#include "Dictation/AacEncodingWorker.h"

#include "Dictation/AacEncodingThread.h"

namespace Kestrio {

bool AacEncodingWorker::open(const QString &path)
{
    return m_writer.open(
        path, {.sampleRate = AacEncodingThread::sampleRate, .channels = 1, .bitRate = AacEncodingThread::bitRate});
}

void AacEncodingWorker::write(const QByteArray &pcm)
{
    if (m_failed || m_writer.write(pcm))
        return;
    m_failed = true;
    emit failed();
}

void AacEncodingWorker::finish()
{
    emit finished(!m_failed && m_writer.finish());
}

} // namespace Kestrio
