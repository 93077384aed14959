#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

namespace Kestrio {

class AacEncodingWorker;

//! Encodes 16 kHz mono PCM to an AAC file (32 kbit/s) on a thread of its own while it comes in, so
//! that finishing only has to encode the last frame and the GUI thread never waits on the encoder.
class AacEncodingThread : public QObject {
    Q_OBJECT

public:
    static constexpr int sampleRate = 16000;
    static constexpr int bitRate = 32000;

    explicit AacEncodingThread(QObject *parent = nullptr);
    //! Abandons a file not finished; the owner deletes it.
    ~AacEncodingThread() override;

    //! Creates the file with its header; false when it cannot be.
    [[nodiscard]] bool open(const QString &path);
    //! Hands signed 16-bit samples to the encoder.
    void append(const QByteArray &pcm);
    //! Encodes what is left and completes the file; `finished` follows.
    void finish();

signals:
    //! Encoding or writing failed while samples came in.
    void failed();
    void finished(bool successfully);

private:
    QThread m_thread;
    QPointer<AacEncodingWorker> m_worker;
};

} // namespace Kestrio
