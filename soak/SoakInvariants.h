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

    [[nodiscard]] bool held() const { return breaches.isEmpty(); }
    bool operator==(const SoakCheck &) const = default;
};

//! What must hold after a soak run, judged from plain values alone.
namespace SoakInvariants {

//! How much the proportional set size may grow from the first minute to the end.
inline constexpr double allowedMemoryGrowth = 0.10;

//! Every reply is on the stand-in once, in its conversation, sent by one request; or it did not get
//! there and the composer kept it with a failure shown, or kept it across the restart that cut its
//! send short.
[[nodiscard]] SoakCheck replies(const SoakObservations &observations);
//! Nothing typed 0.5 s or more before a teardown was missing from the drafts read back after it.
[[nodiscard]] SoakCheck drafts(const SoakObservations &observations);
//! Every restart came back signed in, from the keyring alone.
[[nodiscard]] SoakCheck restarts(const SoakObservations &observations);
//! The rows shown are the start of the server's list, row for row (status, unread count, pin),
//! and the unread total matches.
[[nodiscard]] SoakCheck inbox(const SoakObservations &observations);
//! The open conversation shows, from its oldest shown message on, every message the stand-in has
//! for it, once, in order.
[[nodiscard]] SoakCheck openConversation(const SoakObservations &observations);
[[nodiscard]] SoakCheck warnings(const SoakObservations &observations);
//! The proportional set size grew by less than a tenth from the first minute to the end.
[[nodiscard]] SoakCheck memory(const SoakObservations &observations);
//! The requests of the quiet window, per minute, are no more than the rules allow.
[[nodiscard]] SoakCheck quietRequests(const SoakObservations &observations);

//! Every check above, in that order.
[[nodiscard]] QList<SoakCheck> all(const SoakObservations &observations);

} // namespace SoakInvariants

} // namespace Kestrio::Soak
