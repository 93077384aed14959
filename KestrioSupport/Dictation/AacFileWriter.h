#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace Kestrio {

//! Encodes 16-bit PCM to AAC in an MPEG-4 audio file ("audio/mp4"), a frame at a time, so that a
//! long recording is never held whole. Not thread-safe: one thread writes it from open to finish.
class AacFileWriter {
public:
    struct Settings {
        int sampleRate = 16000;
        int channels = 1;
        int bitRate = 32000;
    };

    AacFileWriter();
    //! Closes the file without finishing it.
    ~AacFileWriter();
    AacFileWriter(const AacFileWriter &) = delete;
    AacFileWriter &operator=(const AacFileWriter &) = delete;

    //! Creates the file and writes its header; false when the encoder or the file cannot be set up.
    [[nodiscard]] bool open(const QString &path, Settings settings);
    //! Encodes interleaved signed 16-bit samples; false once encoding or writing failed.
    [[nodiscard]] bool write(const QByteArray &pcm);
    //! Encodes what is left, writes the index and closes the file; false when any of it failed.
    [[nodiscard]] bool finish();
    //! Seconds of audio written so far.
    [[nodiscard]] double duration() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Kestrio
