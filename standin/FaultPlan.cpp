/*
 * Turns the JSON of a plan into rules and weighted choices, from the outside in: the plan reads
 * its seed and rules, each rule its choices. The first problem ends the parse and nothing partial
 * is returned. On the way out each level puts its position before the reason, so a bad weight
 * reads `rules[0]: choices[1]: "weight" must be ...`.
 */
#include "FaultPlan.h"

#include "HttpJson.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace StandIn {

namespace {

// This limit and the two below fit an int, which keeps the casts in `choiceFromJson` lossless; a
// higher limit has to stay within that range.
constexpr qint64 maxDelayMilliseconds = 60000;
constexpr qint64 maxRetryAfterSeconds = 86400;
constexpr qint64 maxWeight = 1000000;
//! The largest whole number that a JSON number (a double) holds exactly.
constexpr double maxExactNumber = 9007199254740992.0;

// Reads both forms of the seed: the text "18446744073709551615" gives the largest one, the number
// 7 gives 7, and 1.5, -1 or a missing seed give none.
std::optional<quint64> seedFromJson(const QJsonValue &value)
{
    if (value.isString()) {
        const QString text = value.toString();
        // Checking the digits first refuses a sign or spaces, which `toULongLong` would accept.
        // The conversion then clears `valid` when the number exceeds 64 bits.
        bool valid = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
        const quint64 seed = valid ? text.toULongLong(&valid) : 0;
        return valid ? std::optional(seed) : std::nullopt;
    }
    const double number = value.toDouble(-1);
    // The range is checked before the cast below, since converting a negative or too large double
    // to an unsigned integer is undefined.
    if (!value.isDouble() || number != std::floor(number) || number < 0 || number > maxExactNumber)
        return std::nullopt;
    return static_cast<quint64>(number);
}

std::optional<FaultPlan::Choice> choiceFromJson(const QJsonObject &object, QString &error)
{
    const FaultPlan::Choice defaults;
    const std::optional<qint64> status = HttpJson::boundedInteger(object, u"status", defaults.status, 400, 599);
    // The fallback -1 lies outside the permitted range, so it can only mean that the member is
    // absent. 0 stays a real value and is sent as such.
    const std::optional<qint64> retryAfter
        = HttpJson::boundedInteger(object, u"retryAfter", -1, 0, maxRetryAfterSeconds);
    const std::optional<qint64> delay = HttpJson::boundedInteger(object, u"delayMs", 0, 0, maxDelayMilliseconds);
    const std::optional<qint64> weight = HttpJson::boundedInteger(object, u"weight", 1, 1, maxWeight);
    // All four numbers are read before any is judged; when several are wrong, the error names the
    // first in this order.
    if (!status) {
        error = QStringLiteral("\"status\" must be a whole number 400-599");
    } else if (!retryAfter) {
        error = QStringLiteral("\"retryAfter\" must be a whole number of seconds 0-%1").arg(maxRetryAfterSeconds);
    } else if (!delay) {
        error = QStringLiteral("\"delayMs\" must be a whole number 0-%1").arg(maxDelayMilliseconds);
    } else if (!weight) {
        error = QStringLiteral("\"weight\" must be a whole number 1-%1").arg(maxWeight);
    } else {
        // The kind comes last because "slow" is judged by a delay that must already be valid. The
        // two names passed are the members that the other kinds refuse, so the status and
        // retryAfter read above are then just the defaults.
        const std::optional<FaultKind> kind = faultKindFromJson(
            object, static_cast<int>(*delay), {QStringLiteral("status"), QStringLiteral("retryAfter")}, error);
        if (!kind)
            return std::nullopt;
        return FaultPlan::Choice{.kind = *kind,
                                 .status = static_cast<int>(*status),
                                 .retryAfterSeconds
                                 = *retryAfter < 0 ? std::nullopt : std::optional(static_cast<int>(*retryAfter)),
                                 .delayMilliseconds = static_cast<int>(*delay),
                                 .weight = static_cast<int>(*weight)};
    }
    return std::nullopt;
}

std::optional<FaultPlan::Rule> ruleFromJson(const QJsonObject &object, QString &error)
{
    const std::optional<RequestPattern> requests = RequestPattern::fromJson(object, error);
    if (!requests)
        return std::nullopt;
    const QJsonValue rate = object.value(u"rate");
    // An absent rate is not a double and fails here too, which makes the member required. Both
    // ends are allowed.
    if (!rate.isDouble() || rate.toDouble() < 0 || rate.toDouble() > 1) {
        error = QStringLiteral("\"rate\" must be a number 0-1");
        return std::nullopt;
    }
    // `toArray` gives an empty list for an absent member or another type, so one check covers
    // those and a list without entries.
    const QJsonArray choices = object.value(u"choices").toArray();
    if (choices.isEmpty()) {
        error = QStringLiteral("\"choices\" must be a list of at least one fault");
        return std::nullopt;
    }
    FaultPlan::Rule rule{.requests = *requests, .rate = rate.toDouble(), .choices = {}};
    for (qsizetype index = 0; index < choices.size(); ++index) {
        const std::optional<FaultPlan::Choice> choice = choiceFromJson(choices.at(index).toObject(), error);
        if (!choice) {
            // The reason is inserted last, so a percent sign in it is not taken for a placeholder.
            error = QStringLiteral("choices[%1]: %2").arg(index).arg(error);
            return std::nullopt;
        }
        rule.choices.append(*choice);
    }
    return rule;
}

} // namespace

std::optional<FaultPlan> FaultPlan::fromJson(const QJsonObject &object, QString &error)
{
    const std::optional<quint64> seed = seedFromJson(object.value(u"seed"));
    if (!seed) {
        error = QStringLiteral("\"seed\" must be a whole number 0-2^53, or a text of decimal digits up to 2^64-1");
        return std::nullopt;
    }
    const QJsonValue rules = object.value(u"rules");
    // An empty list passes, unlike a rule's empty choices: such a plan is valid and matches no
    // request.
    if (!rules.isArray()) {
        error = QStringLiteral("\"rules\" must be a list");
        return std::nullopt;
    }
    FaultPlan plan{.seed = *seed, .rules = {}};
    const QJsonArray list = rules.toArray();
    for (qsizetype index = 0; index < list.size(); ++index) {
        // An entry that is not an object becomes an empty one here and fails in `ruleFromJson`, as
        // it has no rate.
        const std::optional<Rule> rule = ruleFromJson(list.at(index).toObject(), error);
        if (!rule) {
            error = QStringLiteral("rules[%1]: %2").arg(index).arg(error);
            return std::nullopt;
        }
        plan.rules.append(*rule);
    }
    return plan;
}

} // namespace StandIn
