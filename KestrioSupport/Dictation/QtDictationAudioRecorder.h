#pragma once

#include "Dictation/DictationAudioRecorder.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

#include <memory>

class QAudioSource;
class QIODevice;

namespace Kestrio {

class AacEncodingThread;

//! Records the desktop's default audio input as 16 kHz mono PCM, encoded to AAC as it comes in.
class QtDictationAudioRecorder final : public DictationAudioRecorder {
    Q_OBJECT

public:
    explicit QtDictationAudioRecorder(QObject *parent = nullptr);
    //! Abandons a recording still running; the file is the owner's to delete.
    ~QtDictationAudioRecorder() override;

    //! Whether the desktop has an input to record from; it asks no other permission.
    [[nodiscard]] static bool hasInput();

    [[nodiscard]] bool record(const QString &filePath, std::chrono::milliseconds limit) override;
    void stop() override;

private:
    void readAvailable();
    void sourceStateChanged();
    void inputsChanged();
    void tearDownSource();

    QMediaDevices m_devices;
    QAudioDevice m_device;
    std::unique_ptr<QAudioSource> m_source;
    QPointer<QIODevice> m_input;
    std::unique_ptr<AacEncodingThread> m_encoder;
    QTimer m_limit;
    bool m_stopping = false;
};

} // namespace Kestrio
