#pragma once

#include "Media/MediaBackend.h"
#include "Media/VoicePlayer.h"

#include <QAudioOutput>
#include <QCoroTask>
#include <QMediaPlayer>

namespace Kestrio {

class MediaFileStore;

//! The voice player over Qt Multimedia: fetches the message through the media store, then plays
//! the local copy on the default audio output.
class QtVoicePlayer : public VoicePlayer, private MediaBackend::Pinned {
    Q_OBJECT

public:
    explicit QtVoicePlayer(MediaFileStore &files, QObject *parent = nullptr);

    void load(quint64 tag, const QUrl &url, qint64 declaredSize) override;
    void clear() override;
    void play() override;
    void pause() override;
    void seek(double seconds, bool exact) override;

private:
    QCoro::Task<> fetchAndLoad(quint64 tag, QUrl url, qint64 declaredSize);
    void reportTimeControl();
    void handleError(QMediaPlayer::Error error);

    MediaFileStore &m_files;
    QMediaPlayer m_player;
    QAudioOutput m_output;
    quint64 m_tag = 0;
    bool m_wantsToPlay = false;
    bool m_hasSource = false;
};

} // namespace Kestrio
