#pragma once

#include <QObject>
#include <QString>

#include <chrono>

namespace Kestrio {

//! Records the microphone into one file for dictation. The program's records the default input as
//! AAC; tests put in one that writes a file of their own. Main thread only.
class DictationAudioRecorder : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    //! Starts recording into the file (created anew), stopping by itself after `limit`; false when
    //! it could not start, with nothing left running.
    [[nodiscard]] virtual bool record(const QString &filePath, std::chrono::milliseconds limit) = 0;
    //! Stops and finishes the file; `finished` follows once it is complete. Nothing while idle.
    virtual void stop() = 0;

signals:
    //! The file is complete (or could not be completed); once per recording, after `stop` or the limit.
    void finished(bool successfully);
    //! Recording broke off while running (the device failed or an encoding error).
    void failed();
    //! The input in use went away.
    void inputLost();
};

} // namespace Kestrio
