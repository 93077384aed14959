#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

//! The position and duration of the voice message loaded in the player: apart from the centre, so
//! that the position's four updates a second redraw only the bar and the elapsed time.
class AudioPlaybackProgress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The playback centre has the one")
    Q_PROPERTY(double seconds READ seconds NOTIFY changed)
    //! Position over duration, 0…1; 0 without a duration above 0.
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    //! The position as a clock, "0:00" without one.
    Q_PROPERTY(QString positionText READ positionText NOTIFY changed)

public:
    using QObject::QObject;

    [[nodiscard]] double seconds() const { return m_seconds; }
    [[nodiscard]] const std::optional<double> &duration() const { return m_duration; }
    [[nodiscard]] double fraction() const;
    [[nodiscard]] QString positionText() const;
    //! "position / duration", the duration being this one's, else `fallback`, else "--:--".
    [[nodiscard]] QString elapsedText(std::optional<double> fallback) const;

    void setSeconds(double seconds);
    void setDuration(std::optional<double> duration);

signals:
    void changed();

private:
    double m_seconds = 0;
    std::optional<double> m_duration;
};

} // namespace Kestrio
