#pragma once

#include "Dictation/AacFileWriter.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Kestrio {

//! The encoder of AacEncodingThread, on its thread: samples come in queued, and what becomes of them
//! goes out as signals.
class AacEncodingWorker : public QObject {
    Q_OBJECT

public:
    //! Creates the file with its header (16 kHz mono, 32 kbit/s); false when it cannot be.
    [[nodiscard]] bool open(const QString &path);

public slots:
    void write(const QByteArray &pcm);
    void finish();

signals:
    void failed();
    void finished(bool successfully);

private:
    AacFileWriter m_writer;
    bool m_failed = false;
};

} // namespace Kestrio
