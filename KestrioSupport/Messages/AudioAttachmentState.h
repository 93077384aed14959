#pragma once

#include "Media/AudioPlaybackCenter.h"
#include "Messages/AttachmentCard.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

class AudioSessionCoordinator;

//! What one voice message's row shows of the shared player: whether it is the loaded message and
//! in what phase, its duration or status line, and whether it can be played at all (an unplayable
//! address, dictation holding the session). Probes the address once its card may fetch it, when
//! it is small enough to be loaded in the app. Main thread only.
class AudioAttachmentState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kestrio::AttachmentCard *card READ card WRITE setCard NOTIFY cardChanged)
    Q_PROPERTY(bool current READ isCurrent NOTIFY changed)
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY changed)
    Q_PROPERTY(bool unplayable READ isUnplayable NOTIFY changed)
    //! Dictation holds the audio session: the button is off.
    Q_PROPERTY(bool blocked READ isBlocked NOTIFY changed)
    //! The line under the still track: dictation, a failed play, else the duration or "--:--".
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    //! The status line is a sentence that may wrap rather than a duration.
    Q_PROPERTY(bool statusIsSentence READ statusIsSentence NOTIFY changed)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged)
    Q_PROPERTY(QString buttonAccessibleName READ buttonAccessibleName NOTIFY changed)
    Q_PROPERTY(QString buttonAccessibleDescription READ buttonAccessibleDescription NOTIFY changed)
    Q_PROPERTY(QString rowAccessibleName READ rowAccessibleName NOTIFY changed)
    Q_PROPERTY(QString unsupportedText READ unsupportedText NOTIFY changed)
    Q_PROPERTY(Kestrio::AudioPlaybackProgress *progress READ progress CONSTANT)

public:
    //! Over the shared centre and coordinator.
    explicit AudioAttachmentState(QObject *parent = nullptr);
    AudioAttachmentState(AudioPlaybackCenter &center, AudioSessionCoordinator &audioSession, QObject *parent = nullptr);

    [[nodiscard]] AttachmentCard *card() const { return m_card; }
    void setCard(AttachmentCard *card);

    [[nodiscard]] bool isCurrent() const;
    [[nodiscard]] bool isLoading() const;
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isUnplayable() const;
    [[nodiscard]] bool isBlocked() const;
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] bool statusIsSentence() const;
    [[nodiscard]] QString elapsedText() const;
    [[nodiscard]] QString buttonAccessibleName() const;
    [[nodiscard]] QString buttonAccessibleDescription() const;
    [[nodiscard]] QString rowAccessibleName() const;
    [[nodiscard]] static QString unsupportedText();
    [[nodiscard]] AudioPlaybackProgress *progress() const { return m_center.progress(); }

    Q_INVOKABLE void toggle();
    //! A tap on the bar at `fraction` of its width (outside 0…1 in its grown hit area).
    Q_INVOKABLE void seek(double fraction);
    //! The bar's accessibility adjustment, in seconds.
    Q_INVOKABLE void skip(double delta);

signals:
    void cardChanged();
    void changed();
    void elapsedChanged();

private:
    void cardUpdated();
    [[nodiscard]] AudioPlaybackCenter::Key key() const;
    [[nodiscard]] QUrl address() const;
    [[nodiscard]] std::optional<QString> durationText() const;

    AudioPlaybackCenter &m_center;
    AudioSessionCoordinator &m_audioSession;
    QPointer<AttachmentCard> m_card;
    QMetaObject::Connection m_cardConnection;
};

} // namespace Kestrio
