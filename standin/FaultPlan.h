#pragma once

#include "FaultKind.h"
#include "RequestPattern.h"

#include <QList>

#include <optional>

class QJsonObject;

namespace StandIn {

//! Faults at random, for long runs: a request that a rule matches fails at the rule's rate, with
//! one of the rule's choices picked by weight. The seed makes a run repeatable: the same seed and
//! the same requests in the same order give the same faults.
struct FaultPlan {
    struct Choice {
        FaultKind kind = FaultKind::status;
        //! For the kind "status".
        int status = 503;
        //! For the kind "status": the "Retry-After" header, in seconds.
        std::optional<int> retryAfterSeconds;
        //! Before the fault; for the kind "slow", before the route's own answer.
        int delayMilliseconds = 0;
        int weight = 1;
    };

    struct Rule {
        RequestPattern requests;
        //! 0 never faults a request, 1 faults every one.
        double rate = 0;
        QList<Choice> choices;
    };

    quint64 seed = 0;
    //! The first rule that matches a request decides for it.
    QList<Rule> rules;

    //! {"seed", "rules": [{"method", "path", "rate", "choices": [{"kind", "status", "retryAfter",
    //! "delayMs", "weight"}]}]}. The seed is a whole number, or a text of decimal digits for one
    //! that a JSON number cannot hold exactly; a rule needs "path", "rate" and a choice; a choice
    //! is the kind "status" with the status 503 and weight 1 unless it says otherwise. None, with
    //! the reason in error, when the object does not describe a plan.
    [[nodiscard]] static std::optional<FaultPlan> fromJson(const QJsonObject &object, QString &error);
};

} // namespace StandIn
