#pragma once

#include <QObject>
#include <QUrl>

#include <optional>

namespace Kestrio {

//! The one player behind voice messages, as the playback centre drives it. Each source carries the
//! caller's tag, and every report about a source names it, so that a late failure or end of one
//! message never reaches the next. Main thread only.
class VoicePlayer : public QObject {
    Q_OBJECT

public:
    enum class TimeControl { paused, waiting, playing };
    //! Why a source failed: `unsupported` when the media itself cannot be played (not recognised,
    //! not parsed, no decoder, no content); anything else (the network, the disk) is `other`.
    enum class Failure { unsupported, other };

    using QObject::QObject;

    //! Drops any current source and starts loading `url` under `tag`; `declaredSize` is the size the
    //! message gave (below 1 when unknown).
    virtual void load(quint64 tag, const QUrl &url, qint64 declaredSize) = 0;
    //! Drops the current source.
    virtual void clear() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    //! Moves to `seconds`; `exact` asks for no tolerance either way.
    virtual void seek(double seconds, bool exact) = 0;

signals:
    void timeControlChanged(Kestrio::VoicePlayer::TimeControl status);
    //! The position of the current source, about four times a second while it plays.
    void positionChanged(double seconds);
    void durationChanged(quint64 tag, double seconds);
    void ended(quint64 tag);
    void failed(quint64 tag, std::optional<Kestrio::VoicePlayer::Failure> failure);
};

} // namespace Kestrio
