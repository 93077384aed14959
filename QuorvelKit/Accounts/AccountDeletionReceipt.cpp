/*
 * Reads the receipt of a deletion from JSON, where each field but `ownerOutcome` is required, so
 * an answer that lacks one fails instead of passing for a receipt.
 */
#include "QuorvelKit/Accounts/AccountDeletionReceipt.h"

namespace Quorvel {

AccountDeletionReceipt AccountDeletionReceipt::fromJson(const JSONReader &reader)
{
    return {
        .deleted = reader.required<bool>(u"deleted"),
        .deletedAt = reader.required<QDateTime>(u"deletedAt"),
        .revokedSessions = reader.required<qint64>(u"revokedSessions"),
        .revokedDevices = reader.required<qint64>(u"revokedDevices"),
        .ownerOutcome = reader.optional<QString>(u"ownerOutcome"),
    };
}

} // namespace Quorvel
