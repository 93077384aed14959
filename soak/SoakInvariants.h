#pragma once

#include "SoakObservations.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Kestrio::Soak {

//! The result of one check: its name and what breached it (empty when it held).
struct SoakCheck {
    QString name;
    QStringList breaches;
    //! What the run should tell but which the program cannot avoid today: printed, never a failure.
    QStringList findings;

    [[nodiscard]] bool held() const { return breaches.isEmpty(); }
    bool operator==(const SoakCheck &) const = default;
};

//! What must hold after a soak run, judged from plain values alone.
namespace SoakInvariants {

//! How much the program's heap may grow from the first minute to the end: a tenth, and never less
//! than 8 MiB. Taken alike both times (the inbox loaded whole, no conversation open), it was still
//! seen to differ by up to 5.4 MiB between two runs of one seed, with what the agent happened to
//! load; a leak shows above that in a long run.
inline constexpr double allowedHeapGrowth = 0.10;
inline constexpr qint64 allowedHeapGrowthFloorKb = 8 * 1024;

//! Every reply is on the stand-in once, in its conversation, sent by one request that reached it;
//! or it did not get there and the composer kept it with a failure shown, or kept it across the
//! restart that cut its send short. A reply whose answer was lost is kept and said to have maybe
//! gone out, whether or not the stand-in has it. A reply the stand-in stored while the composer
//! showed it as plainly failed is a finding: the agent might send it again.
[[nodiscard]] SoakCheck replies(const SoakObservations &observations);
//! Nothing typed 0.5 s or more before a teardown was missing from the drafts read back after it.
[[nodiscard]] SoakCheck drafts(const SoakObservations &observations);
//! Every restart came back signed in, from the keyring alone.
[[nodiscard]] SoakCheck restarts(const SoakObservations &observations);
//! The program loaded its inbox to the end, and every row it holds is the server's, row for row
//! (status, unread count, pin), as many as the server has; the unread total matches.
[[nodiscard]] SoakCheck inbox(const SoakObservations &observations);
//! The open conversation was paged back to its beginning and holds every message the stand-in
//! has for it, once, in order.
[[nodiscard]] SoakCheck openConversation(const SoakObservations &observations);
//! No warning from Qt or from the program's own log.
[[nodiscard]] SoakCheck warnings(const SoakObservations &observations);
//! The program's heap grew by less than `allowedHeapGrowth` (or its floor) from the first minute
//! to the end.
[[nodiscard]] SoakCheck memory(const SoakObservations &observations);
//! The requests of the quiet window, per minute, are no more than the rules allow.
[[nodiscard]] SoakCheck quietRequests(const SoakObservations &observations);

//! Every check above, in that order.
[[nodiscard]] QList<SoakCheck> all(const SoakObservations &observations);

} // namespace SoakInvariants

} // namespace Kestrio::Soak
