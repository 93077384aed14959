#include "Dictation/QtDictationAudioRecorder.h"

#include "Dictation/AacFileWriter.h"

#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>

namespace Kestrio {

namespace {

constexpr int sampleRate = 16000;
constexpr int bitRate = 32000;

} // namespace

//! Owns the encoder on the recording thread: PCM comes in queued, the finished file goes out.
class AacEncodingWorker : public QObject {
    Q_OBJECT

public:
    bool open(const QString &path)
    {
        return m_writer.open(path, {.sampleRate = sampleRate, .channels = 1, .bitRate = bitRate});
    }

    void write(const QByteArray &pcm)
    {
        if (!m_failed && !m_writer.write(pcm)) {
            m_failed = true;
            emit failed();
        }
    }

    void finish()
    {
        const bool ok = !m_failed && m_writer.finish();
        emit finished(ok);
    }

signals:
    void failed();
    void finished(bool successfully);

private:
    AacFileWriter m_writer;
    bool m_failed = false;
};

QtDictationAudioRecorder::QtDictationAudioRecorder(QObject *parent) : DictationAudioRecorder(parent)
{
    m_thread.setObjectName(QStringLiteral("dictation-encoder"));
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &QtDictationAudioRecorder::stop);
    connect(&m_devices, &QMediaDevices::audioInputsChanged, this, &QtDictationAudioRecorder::inputsChanged);
}

QtDictationAudioRecorder::~QtDictationAudioRecorder()
{
    tearDownSource();
    if (m_worker)
        m_worker->deleteLater();
    m_thread.quit();
    m_thread.wait();
}

bool QtDictationAudioRecorder::hasInput()
{
    return !QMediaDevices::defaultAudioInput().isNull();
}

bool QtDictationAudioRecorder::record(const QString &filePath, std::chrono::milliseconds limit)
{
    if (m_source || m_worker)
        return false;
    m_device = QMediaDevices::defaultAudioInput();
    if (m_device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!m_device.isFormatSupported(format))
        return false;
    auto worker = std::make_unique<AacEncodingWorker>();
    if (!worker->open(filePath))
        return false;
    m_source = std::make_unique<QAudioSource>(m_device, format);
    m_input = m_source->start();
    if (!m_input || m_source->error() != QAudio::NoError) {
        m_source.reset();
        return false;
    }
    m_stopping = false;
    m_worker = worker.release();
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &AacEncodingWorker::failed, this, &DictationAudioRecorder::failed);
    connect(m_worker, &AacEncodingWorker::finished, this, [this](bool ok) {
        if (m_worker)
            m_worker->deleteLater();
        m_worker = nullptr;
        emit finished(ok);
    });
    if (!m_thread.isRunning())
        m_thread.start();
    connect(m_input, &QIODevice::readyRead, this, &QtDictationAudioRecorder::readAvailable);
    connect(m_source.get(), &QAudioSource::stateChanged, this, &QtDictationAudioRecorder::sourceStateChanged);
    m_limit.start(limit);
    return true;
}

void QtDictationAudioRecorder::stop()
{
    if (!m_source || m_stopping)
        return;
    m_stopping = true;
    m_limit.stop();
    readAvailable();
    tearDownSource();
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, &AacEncodingWorker::finish, Qt::QueuedConnection);
}

void QtDictationAudioRecorder::readAvailable()
{
    if (!m_input || !m_worker)
        return;
    const QByteArray pcm = m_input->readAll();
    if (pcm.isEmpty())
        return;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, pcm] {
        if (worker)
            worker->write(pcm);
    }, Qt::QueuedConnection);
}

void QtDictationAudioRecorder::sourceStateChanged()
{
    if (!m_source || m_stopping)
        return;
    const QAudio::Error error = m_source->error();
    if (error != QAudio::NoError && error != QAudio::UnderrunError)
        emit failed();
}

void QtDictationAudioRecorder::inputsChanged()
{
    if (!m_source || m_stopping)
        return;
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    if (!inputs.contains(m_device))
        emit inputLost();
}

void QtDictationAudioRecorder::tearDownSource()
{
    if (!m_source)
        return;
    if (m_input)
        disconnect(m_input, nullptr, this, nullptr);
    disconnect(m_source.get(), nullptr, this, nullptr);
    m_source->stop();
    m_source.reset();
    m_input = nullptr;
}

} // namespace Kestrio

#include "QtDictationAudioRecorder.moc"
