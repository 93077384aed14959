#pragma once

#include "QuorvelKit/Accounts/AgentAccount.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace Quorvel {

//! Keeps the composer drafts of one signed-in account apart from every other's: 32 lower-case hex
//! digits digested from the agent's e-mail, the workspace and, off the product's server, the server.
//! Made again from the account whenever needed, never stored with it.
class ComposerDraftScope {
public:
    //! None when the e-mail or the workspace is blank. Case and surrounding blanks do not count.
    [[nodiscard]] static std::optional<ComposerDraftScope> make(const QString &email, const QString &workspace,
                                                                const ServerProfile &server);
    //! The account's scope: the same inputs whether drafts are being saved or removed.
    [[nodiscard]] static std::optional<ComposerDraftScope> forAccount(const AgentAccount &account);

    [[nodiscard]] const QString &rawValue() const { return m_rawValue; }
    //! The key a conversation's entries are filed under: the scope, "|", the id as given.
    [[nodiscard]] QString entryKey(const QString &conversationId) const;
    //! The start every key of this scope shares.
    [[nodiscard]] QString keyPrefix() const { return m_rawValue + u'|'; }

    bool operator==(const ComposerDraftScope &) const = default;

private:
    explicit ComposerDraftScope(QString rawValue) : m_rawValue(std::move(rawValue)) { }

    QString m_rawValue;
};

[[nodiscard]] inline size_t qHash(const ComposerDraftScope &scope, size_t seed = 0)
{
    return qHash(scope.rawValue(), seed);
}

} // namespace Quorvel
