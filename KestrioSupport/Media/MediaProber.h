#pragma once

#include <QCoroTask>
#include <QUrl>

#include <optional>

namespace Kestrio {

//! Reads what a media file is before anybody plays it: whether it plays, and how long it is.
class MediaProber {
public:
    struct Outcome {
        enum class Kind {
            //! It plays; the duration when it is known.
            playable,
            //! It cannot be played in the app.
            unplayable,
            //! It could not be read this time (network, time-out): nothing is learnt.
            unknown,
        };
        Kind kind = Kind::unknown;
        std::optional<double> duration;

        bool operator==(const Outcome &) const = default;
    };

    virtual ~MediaProber() = default;

    //! Never throws. `declaredSize` is the size the message gave (below 1 when unknown).
    [[nodiscard]] virtual QCoro::Task<Outcome> probe(QUrl url, qint64 declaredSize) = 0;
};

} // namespace Kestrio
