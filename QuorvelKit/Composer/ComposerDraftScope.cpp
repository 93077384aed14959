/*
 * Derives the fixed-length value that separates one account's entries from another's in the shared
 * archive. Nothing but this recipe links an account to its stored drafts, so a change to the
 * normalization, the order of the parts or the digest would leave entries already on disk unfound.
 */
#include "QuorvelKit/Composer/ComposerDraftScope.h"

#include "QuorvelKit/Networking/ServerHostKey.h"

#include <QCryptographicHash>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

std::optional<ComposerDraftScope> ComposerDraftScope::make(const QString &email, const QString &workspace,
                                                           const ServerProfile &server)
{
    const QString normalizedEmail = email.trimmed().toLower();
    const QString normalizedWorkspace = workspace.trimmed().toLower();
    if (normalizedEmail.isEmpty() || normalizedWorkspace.isEmpty())
        return std::nullopt;
    QString input;
    if (!server.isKestrio()) {
        const QUrl &base = server.apiBaseURL();
        // The server line keeps equal workspace and e-mail pairs on different servers apart.
        // Without a host key the whole URL text stands in.
        input += u"server="_s + serverHostKey(base).value_or(base.toString()) + u'\n';
    }
    input += normalizedWorkspace + u'\n' + normalizedEmail;
    const QByteArray digest = QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Sha256);
    // Half of the 32-byte digest is kept, and 16 bytes make 32 hex digits.
    return ComposerDraftScope(QString::fromLatin1(digest.first(16).toHex()));
}

std::optional<ComposerDraftScope> ComposerDraftScope::forAccount(const AgentAccount &account)
{
    return make(account.email, account.workspaceSlug, account.server);
}

QString ComposerDraftScope::entryKey(const QString &conversationId) const
{
    return keyPrefix() + conversationId;
}

} // namespace Quorvel
