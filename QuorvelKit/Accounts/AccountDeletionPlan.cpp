/*
 * Reads the deletion plan from JSON: the outcome must be there, a workspace that is sent must have
 * a name, and missing successors become an empty list.
 */
#include "QuorvelKit/Accounts/AccountDeletionPlan.h"

namespace Quorvel {

AccountDeletionPlan::Workspace AccountDeletionPlan::Workspace::fromJson(const JSONReader &reader)
{
    return {.name = reader.required<QString>(u"name")};
}

AccountDeletionPlan AccountDeletionPlan::fromJson(const JSONReader &reader)
{
    return {
        .outcome = reader.required<AccountDeletionOutcome>(u"outcome"),
        .workspace = reader.optional<Workspace>(u"workspace"),
        .successors
        = reader.optional<QList<AccountDeletionSuccessor>>(u"successors").value_or(QList<AccountDeletionSuccessor>()),
    };
}

} // namespace Quorvel
