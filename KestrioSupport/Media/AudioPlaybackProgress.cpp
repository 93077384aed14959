/*
 * Derives the bar's fraction and the clock texts from one position and one optional duration,
 * afresh on each read; the two setters share a single change signal and emit it only when the
 * value differs.
 */
#include "Media/AudioPlaybackProgress.h"

#include "QuorvelKit/Attachments/AttachmentMedia.h"

#include <algorithm>

namespace Kestrio {

double AudioPlaybackProgress::fraction() const
{
    if (!m_duration || *m_duration <= 0)
        return 0;
    // A position past the duration reads as full: 12 s of 10 s gives 1.2, clamped to 1.
    return std::clamp(m_seconds / *m_duration, 0.0, 1.0);
}

QString AudioPlaybackProgress::positionText() const
{
    return Quorvel::AttachmentMedia::clock(m_seconds).value_or(QStringLiteral("0:00"));
}

QString AudioPlaybackProgress::elapsedText(std::optional<double> fallback) const
{
    const std::optional<QString> total = Quorvel::AttachmentMedia::clock(m_duration ? m_duration : fallback);
    return positionText() + QStringLiteral(" / ") + total.value_or(QStringLiteral("--:--"));
}

void AudioPlaybackProgress::setSeconds(double seconds)
{
    if (seconds == m_seconds)
        return;
    m_seconds = seconds;
    emit changed();
}

void AudioPlaybackProgress::setDuration(std::optional<double> duration)
{
    if (duration == m_duration)
        return;
    m_duration = duration;
    emit changed();
}

} // namespace Kestrio
