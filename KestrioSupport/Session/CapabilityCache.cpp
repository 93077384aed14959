/*
 * Stores capabilities as encoded JSON in the settings, one key per account. load reduces whatever
 * it cannot use to nullopt, which forAccount turns into unknown; restored first adopts a shared
 * value if it may, then answers through forAccount.
 */
#include "Session/CapabilityCache.h"

#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

QString CapabilityCache::key(const std::optional<QString> &accountId)
{
    if (!accountId || accountId->isEmpty())
        return sharedKey.toString();
    return sharedKey.toString() + u'.' + *accountId;
}

std::optional<Quorvel::AgentCapabilities> CapabilityCache::load(const std::optional<QString> &accountId) const
{
    const QVariant stored = m_settings->value(key(accountId));
    // A missing key yields an invalid QVariant, so it leaves here along with values of another
    // type.
    if (stored.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    try {
        return Quorvel::QuorvelJSON::decode<Quorvel::AgentCapabilities>(stored.toByteArray());
    } catch (const Quorvel::DecodingError &) {
        return std::nullopt;
    }
}

void CapabilityCache::store(const Quorvel::AgentCapabilities &capabilities, const std::optional<QString> &accountId)
{
    m_settings->setValue(key(accountId), Quorvel::QuorvelJSON::encode(capabilities));
}

void CapabilityCache::remove(const QString &accountId)
{
    m_settings->remove(key(accountId));
}

void CapabilityCache::clear(const QStringList &accountIds)
{
    for (const QString &accountId : accountIds)
        remove(accountId);
    m_settings->remove(sharedKey.toString());
}

Quorvel::AgentCapabilities CapabilityCache::restored(const std::optional<QString> &activeAccountId,
                                                     qsizetype signedInAccounts)
{
    // With two accounts signed in, nothing tells whose the shared value is, so it stays put. An
    // only account "a7" without a readable value gets it under "agent.capabilities.a7".
    if (activeAccountId && !load(activeAccountId) && signedInAccounts == 1) {
        if (const std::optional<Quorvel::AgentCapabilities> single = load(std::nullopt)) {
            // Stored before the shared key is removed, so the value is always under at least one
            // key.
            store(*single, activeAccountId);
            m_settings->remove(sharedKey.toString());
        }
    }
    return forAccount(activeAccountId);
}

Quorvel::AgentCapabilities CapabilityCache::forAccount(const std::optional<QString> &accountId) const
{
    return load(accountId).value_or(Quorvel::AgentCapabilities::unknown());
}

} // namespace Kestrio
