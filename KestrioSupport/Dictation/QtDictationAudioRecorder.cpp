/*
 * Captures microphone samples and feeds them to an encoder thread that writes the file. record()
 * opens the encoder and starts the source, then each readyRead passes the waiting samples on
 * through readAvailable(). stop(), called by the owner or by the limit timer, drains the source,
 * tears it down and tells the encoder to finish. The encoder's finished and failed signals are
 * passed on as the recorder's own.
 */
#include "Dictation/QtDictationAudioRecorder.h"

#include "Dictation/AacEncodingThread.h"

#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>

namespace Kestrio {

QtDictationAudioRecorder::QtDictationAudioRecorder(QObject *parent) : DictationAudioRecorder(parent)
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &QtDictationAudioRecorder::stop);
    connect(&m_devices, &QMediaDevices::audioInputsChanged, this, &QtDictationAudioRecorder::inputsChanged);
}

QtDictationAudioRecorder::~QtDictationAudioRecorder()
{
    tearDownSource();
}

bool QtDictationAudioRecorder::hasInput()
{
    return !QMediaDevices::defaultAudioInput().isNull();
}

bool QtDictationAudioRecorder::record(const QString &filePath, std::chrono::milliseconds limit)
{
    // The encoder stays set after stop(), so once a recording has started, later calls return
    // false. A failed attempt leaves both pointers empty and can be repeated.
    if (m_source || m_encoder)
        return false;
    m_device = QMediaDevices::defaultAudioInput();
    if (m_device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(AacEncodingThread::sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!m_device.isFormatSupported(format))
        return false;
    auto encoder = std::make_unique<AacEncodingThread>();
    if (!encoder->open(filePath))
        return false;
    m_source = std::make_unique<QAudioSource>(m_device, format);
    m_input = m_source->start();
    if (!m_input || m_source->error() != QAudio::NoError) {
        m_source.reset();
        return false;
    }
    m_stopping = false;
    m_encoder = std::move(encoder);
    connect(m_encoder.get(), &AacEncodingThread::failed, this, &DictationAudioRecorder::failed);
    connect(m_encoder.get(), &AacEncodingThread::finished, this, &DictationAudioRecorder::finished);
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
    // Takes the samples still waiting, before the teardown drops the device they are read from.
    readAvailable();
    tearDownSource();
    if (m_encoder)
        m_encoder->finish();
}

void QtDictationAudioRecorder::readAvailable()
{
    if (m_input && m_encoder)
        m_encoder->append(m_input->readAll());
}

void QtDictationAudioRecorder::sourceStateChanged()
{
    if (!m_source || m_stopping)
        return;
    const QAudio::Error error = m_source->error();
    // An underrun is only a gap in the data, so recording goes on.
    if (error != QAudio::NoError && error != QAudio::UnderrunError)
        emit failed();
}

void QtDictationAudioRecorder::inputsChanged()
{
    if (!m_source || m_stopping)
        return;
    // Only the device being recorded counts: a newly plugged input or a changed default doesn't
    // disturb the recording.
    if (!QMediaDevices::audioInputs().contains(m_device))
        emit inputLost();
}

void QtDictationAudioRecorder::tearDownSource()
{
    if (!m_source)
        return;
    // Disconnected before stop(), so that its state change can't call back into a recorder that is
    // tearing down.
    if (m_input)
        disconnect(m_input, nullptr, this, nullptr);
    disconnect(m_source.get(), nullptr, this, nullptr);
    m_source->stop();
    m_source.reset();
    m_input = nullptr;
}

} // namespace Kestrio
