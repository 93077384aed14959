#include "SeededFaultSchedule.h"

#include <utility>

namespace Kestrio::Soak {

namespace {

using Kind = PlannedFault::Kind;

//! How often each kind comes, per second of the run.
const QList<std::pair<Kind, double>> rates{
    {Kind::serverError, 0.08},         {Kind::slowFailure, 0.03},          {Kind::realtimeDrop, 0.02},
    {Kind::realtimeClose, 0.01},       {Kind::realtimeUnauthorized, 0.01}, {Kind::socketTokenRefused, 0.01},
    {Kind::socketTokensExpired, 0.01}, {Kind::accessTokensExpired, 0.01},  {Kind::slowRenewal, 0.008},
    {Kind::suspendResume, 0.01},       {Kind::changeUnanswered, 0.03},     {Kind::networkLost, 0.008},
};

struct Route {
    QString method;
    QString path;
};

//! The routes behind the inbox, the open conversation, its actions and replies, the catch-up and
//! the sign-in's renewals.
const QList<Route> routes{
    {QStringLiteral("GET"), QStringLiteral("/api/v1/inbox/conversations")},
    {QStringLiteral("GET"), QStringLiteral("/api/v1/inbox/conversations/*")},
    {QStringLiteral("POST"), QStringLiteral("/api/v1/inbox/conversations/*")},
    {QStringLiteral("GET"), QStringLiteral("/api/v1/inbox/sync")},
    {QStringLiteral("GET"), QStringLiteral("/api/v1/inbox/saved-messages")},
    {QStringLiteral("POST"), QStringLiteral("/api/oauth/token")},
    {QStringLiteral("POST"), QStringLiteral("/api/v1/internal/ws-token")},
};

const QList<int> errorStatuses{500, 502, 503};

//! The share of a route's requests that the stand-in fails by itself. The inbox's first page is
//! asked about twice a second under the visitors' load, the rest far less often.
constexpr double standingRate = 0.02;
//! Past the client's 60 s of silence, after which it gives a request up.
constexpr int pastTimeOutMilliseconds = 65'000;

//! What a request that draws a standing fault gets: an error with or without Retry-After, an answer
//! cut short, no answer at all (before its route runs, or after), or its own answer past the
//! client's patience.
StandIn::FaultPlan::Choice choice(StandIn::FaultKind kind, int weight)
{
    StandIn::FaultPlan::Choice made;
    made.kind = kind;
    made.weight = weight;
    return made;
}

QList<StandIn::FaultPlan::Choice> standingChoices()
{
    using StandIn::FaultKind;
    QList<StandIn::FaultPlan::Choice> choices;
    for (const int status : errorStatuses) {
        StandIn::FaultPlan::Choice error = choice(FaultKind::status, 2);
        error.status = status;
        choices.append(error);
        error.retryAfterSeconds = 2;
        error.weight = 1;
        choices.append(error);
    }
    choices.append(choice(FaultKind::truncated, 2));
    choices.append(choice(FaultKind::noAnswer, 2));
    choices.append(choice(FaultKind::unanswered, 2));
    StandIn::FaultPlan::Choice late = choice(FaultKind::slow, 1);
    late.delayMilliseconds = pastTimeOutMilliseconds;
    choices.append(late);
    return choices;
}

} // namespace

SeededFaultSchedule::SeededFaultSchedule(std::uint64_t seed) : m_seed(seed), m_random(seed, 3)
{
}

StandIn::FaultPlan SeededFaultSchedule::standingPlan() const
{
    StandIn::FaultPlan plan{.seed = m_seed, .rules = {}};
    const QList<StandIn::FaultPlan::Choice> choices = standingChoices();
    for (const Route &route : routes)
        plan.rules.append({.requests = {route.method, route.path}, .rate = standingRate, .choices = choices});
    return plan;
}

QList<PlannedFault> SeededFaultSchedule::faultsFor(std::chrono::milliseconds tick)
{
    QList<PlannedFault> faults;
    const double seconds = std::chrono::duration<double>(tick).count();
    for (const auto &[kind, rate] : rates) {
        if (m_random.happens(rate * seconds))
            faults.append(plan(kind));
    }
    return faults;
}

PlannedFault SeededFaultSchedule::plan(PlannedFault::Kind kind)
{
    PlannedFault fault;
    fault.kind = kind;
    switch (kind) {
    case Kind::serverError:
    case Kind::slowFailure: {
        const Route &route = m_random.pick(routes);
        fault.method = route.method;
        fault.path = route.path;
        fault.status = kind == Kind::slowFailure ? 504 : m_random.pick(errorStatuses);
        fault.times = m_random.between(1, 3);
        if (kind == Kind::slowFailure)
            fault.delay = std::chrono::milliseconds(m_random.between(2'000, 8'000));
        break;
    }
    case Kind::socketTokenRefused:
    case Kind::changeUnanswered:
        fault.times = m_random.between(1, 3);
        break;
    case Kind::suspendResume:
        // From a short nap to longer than an access token lives.
        fault.delay = std::chrono::milliseconds(m_random.between(20'000, 1'200'000));
        break;
    case Kind::networkLost:
        fault.delay = std::chrono::milliseconds(m_random.between(3'000, 30'000));
        break;
    case Kind::slowRenewal:
        fault.delay = std::chrono::milliseconds(m_random.between(3'000, 20'000));
        break;
    case Kind::realtimeDrop:
    case Kind::realtimeClose:
    case Kind::realtimeUnauthorized:
    case Kind::socketTokensExpired:
    case Kind::accessTokensExpired:
        break;
    }
    return fault;
}

} // namespace Kestrio::Soak
