#pragma once

#include "SoakInvariants.h"
#include "SoakObservations.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

namespace StandIn {
class RequestLog;
}

namespace Kestrio::Soak {

//! What a run counted, for its summary.
struct SoakTally {
    std::uint64_t seed = 0;
    int minutes = 0;
    int conversations = 0;
    //! Visitor events by kind.
    QHash<QString, int> events;
    QHash<QString, int> faults;
    //! The agent's actions by kind.
    QHash<QString, int> actions;
    int restarts = 0;
    //! The program's own warnings, by log category.
    QHash<QString, int> programWarnings;
    //! What the rules of the live refresh allow while nothing happens, in words.
    QString quietRule;
};

//! The one-screen summary of a run, and what is kept of a failed one.
namespace SoakReport {

[[nodiscard]] QString summary(const SoakTally &tally, const SoakObservations &observations,
                              const QList<SoakCheck> &checks);

//! Writes the summary, the seed and the stand-in's request log into the folder; false when a file
//! could not be written.
[[nodiscard]] bool keep(const QDir &folder, const QString &summary, std::uint64_t seed,
                        const StandIn::RequestLog &requests);

} // namespace SoakReport

} // namespace Kestrio::Soak
