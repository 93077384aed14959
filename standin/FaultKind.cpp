/*
 * Ties the fault kinds to their names in JSON and checks that a fault's other members fit its
 * kind. The switch in the first function is the single spelling of the names; the lookup by name
 * walks `faultKinds` and compares against it, and the JSON reader builds on both.
 */
#include "FaultKind.h"

#include <QJsonObject>
#include <QStringList>

namespace StandIn {

QString faultKindName(FaultKind kind)
{
    switch (kind) {
    case FaultKind::status:
        return QStringLiteral("status");
    case FaultKind::slow:
        return QStringLiteral("slow");
    case FaultKind::truncated:
        return QStringLiteral("truncated");
    case FaultKind::noAnswer:
        return QStringLiteral("noAnswer");
    case FaultKind::unanswered:
        return QStringLiteral("unanswered");
    }
    // Each enumerator returns above. With no default case, a compiler that checks switches can
    // point out a new kind that lacks a name.
    Q_UNREACHABLE();
    return {};
}

std::optional<FaultKind> faultKindNamed(const QString &name)
{
    // A kind is found only if it is listed in `faultKinds`, so a new one belongs there as well as
    // in the switch. The match is exact: "noanswer" finds nothing.
    for (const FaultKind kind : faultKinds) {
        if (faultKindName(kind) == name)
            return kind;
    }
    return std::nullopt;
}

std::optional<FaultKind> faultKindFromJson(const QJsonObject &object, int delayMilliseconds,
                                           std::initializer_list<QString> statusMembers, QString &error)
{
    const QJsonValue name = object.value(u"kind");
    // Only an absent member means "status". A value that is not text, such as 5, turns into an
    // empty name, which no kind has, and ends in the error below.
    const std::optional<FaultKind> kind = name.isUndefined() ? FaultKind::status : faultKindNamed(name.toString());
    if (!kind) {
        QStringList names;
        for (const FaultKind each : faultKinds)
            names.append(u'"' + faultKindName(each) + u'"');
        error = QStringLiteral("\"kind\" must be one of %1").arg(names.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    if (*kind == FaultKind::slow && delayMilliseconds == 0) {
        error = QStringLiteral("the kind \"slow\" needs a \"delayMs\" of at least 1");
        return std::nullopt;
    }
    if (*kind != FaultKind::status) {
        for (const QString &member : statusMembers) {
            // Presence alone counts, whatever the value: "truncated" with "status": 503 is refused
            // although 503 may be the default.
            if (object.contains(member)) {
                error = QStringLiteral("\"%1\" goes with the kind \"status\" only; a late status is that kind "
                                       "with a \"delayMs\"")
                            .arg(member);
                return std::nullopt;
            }
        }
    }
    return kind;
}

} // namespace StandIn
