#pragma once

#include "Media/AudioSessionPlatform.h"
#include "Media/MediaProber.h"
#include "Media/VoicePlayer.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace MediaTest {

//! Lets the coroutines that a signal resumed run on: they go on from the event loop.
inline void settle()
{
    for (int turn = 0; turn < 8; ++turn)
        QCoreApplication::processEvents();
}

//! The desktop's audio session, recorded: what was asked of it, and refusals on demand.
class RecordedAudioSession : public Kestrio::AudioSessionPlatform {
public:
    struct Calls {
        QStringList log;
        bool refuseActivation = false;
        bool refuseDeactivation = false;
    };

    explicit RecordedAudioSession(std::shared_ptr<Calls> calls) : m_calls(std::move(calls)) { }

    std::optional<QString> activate(Category category, Mode mode) override
    {
        m_calls->log.append(QStringLiteral("activate %1 %2").arg(int(category)).arg(int(mode)));
        return m_calls->refuseActivation ? std::optional(QStringLiteral("refused")) : std::nullopt;
    }
    std::optional<QString> deactivate() override
    {
        m_calls->log.append(QStringLiteral("deactivate"));
        return m_calls->refuseDeactivation ? std::optional(QStringLiteral("refused")) : std::nullopt;
    }

private:
    std::shared_ptr<Calls> m_calls;
};

//! A voice player that records what it is told; the test plays the framework's part by emitting
//! its signals.
class ScriptedVoicePlayer : public Kestrio::VoicePlayer {
    Q_OBJECT

public:
    using Kestrio::VoicePlayer::VoicePlayer;

    void load(quint64 tag, const QUrl &url, qint64) override
    {
        loadedTag = tag;
        log.append(QStringLiteral("load ") + url.toString());
    }
    void clear() override { log.append(QStringLiteral("clear")); }
    void play() override { log.append(QStringLiteral("play")); }
    void pause() override { log.append(QStringLiteral("pause")); }
    void seek(double seconds, bool exact) override
    {
        log.append(QStringLiteral("seek %1%2").arg(seconds).arg(exact ? QStringLiteral(" exact") : QString()));
    }

    QStringList log;
    quint64 loadedTag = 0;
};

//! A prober whose answers the test gives, one probe at a time.
class ScriptedProber : public QObject, public Kestrio::MediaProber {
    Q_OBJECT

public:
    QCoro::Task<Outcome> probe(QUrl url, qint64) override
    {
        probed.append(url);
        co_return co_await qCoro(this, &ScriptedProber::answered);
    }

    QList<QUrl> probed;

signals:
    void answered(const Kestrio::MediaProber::Outcome &outcome);
};

} // namespace MediaTest
