#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

namespace Kestrio {

class AudioPlaybackCenter;
class AudioSessionCoordinator;

//! One opening of the full-window video player: takes the audio session for video (stopping a
//! voice message that plays), fetches the video's local copy for the player, and gives the session
//! back when the player closes. Tells the unplayable-video alert once per opening. Main thread only.
class VideoPlayback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl address READ address WRITE setAddress NOTIFY addressChanged)
    //! In bytes; below 1 when unknown. A number, as QML has no 64-bit integer.
    Q_PROPERTY(double declaredSize READ declaredSizeForQml WRITE setDeclaredSizeForQml NOTIFY addressChanged)
    //! The local copy for the player; empty while it is fetched.
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY sourceChanged)
    Q_PROPERTY(bool fetching READ isFetching NOTIFY sourceChanged)

public:
    //! Over the shared coordinator and voice player.
    explicit VideoPlayback(QObject *parent = nullptr);
    VideoPlayback(AudioSessionCoordinator &audioSession, AudioPlaybackCenter *voicePlayer, QObject *parent = nullptr);
    //! A player that goes without closing gives the session back too.
    ~VideoPlayback() override;

    [[nodiscard]] const QUrl &address() const { return m_address; }
    void setAddress(const QUrl &address);
    [[nodiscard]] qint64 declaredSize() const { return m_declaredSize; }
    void setDeclaredSize(qint64 size);
    [[nodiscard]] double declaredSizeForQml() const { return double(m_declaredSize); }
    void setDeclaredSizeForQml(double size) { setDeclaredSize(qint64(size)); }
    [[nodiscard]] const QUrl &source() const { return m_source; }
    [[nodiscard]] bool isReady() const { return !m_source.isEmpty(); }
    [[nodiscard]] bool isFetching() const { return m_fetching; }

    //! Claims the session for video (never denied), stops a playing voice message when the claim
    //! says so, activates (a refusal is ignored: the video plays all the same) and fetches the copy.
    Q_INVOKABLE void open();
    //! Gives the session back, deactivating it when video had activated it and still holds it.
    Q_INVOKABLE void close();
    //! True the first time only: the alert shows once per opening.
    Q_INVOKABLE bool takeFailureAlert();

signals:
    void addressChanged();
    void sourceChanged();
    //! The copy could not be fetched: the video cannot be played here.
    void failed();

private:
    QCoro::Task<> fetch(QUrl url, qint64 declaredSize);

    AudioSessionCoordinator &m_audioSession;
    AudioPlaybackCenter *m_voicePlayer;
    QUrl m_address;
    qint64 m_declaredSize = 0;
    QUrl m_source;
    bool m_fetching = false;
    bool m_open = false;
    bool m_alerted = false;
};

} // namespace Kestrio
