#pragma once

#include <QAudioOutput>
#include <QCoroTask>
#include <QImage>
#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <QVideoSink>

#include <chrono>
#include <optional>

namespace Kestrio {

//! Reads a local media file without playing it anywhere: whether the desktop's media framework
//! can play it, its duration, and for a video one frame near its start. Main thread only.
class MediaReading : public QObject {
    Q_OBJECT

public:
    struct Result {
        enum class Status {
            playable,
            //! The framework cannot play it.
            unsupported,
            //! It gave no verdict in time.
            timedOut,
        };
        Status status = Status::timedOut;
        std::optional<double> duration;
        //! The frame at about 0.1 s, fitted into 440 × 600; null for audio or when none came.
        QImage frame;
    };

    //! How long a reading may take before it gives what it has.
    static constexpr std::chrono::milliseconds timeout{10'000};

    //! Waits for a turn (`MediaReadingTurns`) first. Never throws.
    [[nodiscard]] static QCoro::Task<Result> read(QString localFile, bool wantsFrame);

signals:
    void finished();

private:
    MediaReading(const QString &localFile, bool wantsFrame);

    void handleStatus(QMediaPlayer::MediaStatus status);
    void handleFrame(const QVideoFrame &frame);
    void finish(Result::Status status);

    QAudioOutput m_silent;
    QMediaPlayer m_player;
    QVideoSink m_sink;
    bool m_wantsFrame = false;
    bool m_finished = false;
    Result m_result;
};

} // namespace Kestrio
