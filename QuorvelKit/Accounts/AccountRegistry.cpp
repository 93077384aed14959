/*
 * Holds the signed-in accounts and the id of the active one, decides which account a sign-in
 * replaces or a push belongs to, and turns the whole into JSON and back. The methods that change
 * it share one rule: the active id is unset or names an account in the list. Lookups by id go
 * through `indexOf`, a search in list order, and accounts are handed out as copies, so editing one
 * does not change the registry.
 */
#include "QuorvelKit/Accounts/AccountRegistry.h"

#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

// A recorded workspace id decides alone and must match exactly. The slug counts only for an
// account without one, where "Acme" and "acme" are the same workspace.
bool isSameWorkspace(const AgentAccount &account, const AgentUser &user)
{
    if (account.tenantId)
        return *account.tenantId == user.tenantId;
    return account.workspaceSlug.compare(user.tenantSlug, Qt::CaseInsensitive) == 0;
}

//! The text trimmed of white space and line breaks, or none when nothing is left.
std::optional<QString> nonBlank(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString trimmed = text->trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(std::move(trimmed));
}

// Gives none for an element that does not read, so that one bad entry does not cost `decode` the
// others.
std::optional<AgentAccount> decodedAccount(const QJsonValue &element, const ServerDirectory &directory)
{
    if (!element.isObject())
        return std::nullopt;
    try {
        return AgentAccount::fromJson(JSONReader(element.toObject()), directory);
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

} // namespace

// A missing user id on either side counts as a different user, since sameness cannot be shown.
// With nothing replaced the answer is false.
bool AccountRegistry::SignInOutcome::replacedDifferentUser() const
{
    return replaced && (!replaced->userId || !account.userId || *replaced->userId != *account.userId);
}

AccountRegistry::AccountRegistry(QList<AgentAccount> accounts, std::optional<QString> activeAccountId)
    : m_accounts(std::move(accounts))
{
    // Checked against the stored list, so an id that names no account is dropped and the registry
    // starts with none active.
    if (activeAccountId && indexOf(*activeAccountId) >= 0)
        m_activeAccountId = std::move(activeAccountId);
}

qsizetype AccountRegistry::indexOf(const QString &id) const
{
    const auto found = std::find_if(m_accounts.cbegin(), m_accounts.cend(),
                                    [&id](const AgentAccount &account) { return account.id == id; });
    return found == m_accounts.cend() ? -1 : std::distance(m_accounts.cbegin(), found);
}

std::optional<AgentAccount> AccountRegistry::account(const std::optional<QString> &id) const
{
    if (!id)
        return std::nullopt;
    const qsizetype index = indexOf(*id);
    return index < 0 ? std::nullopt : std::optional(m_accounts.at(index));
}

// The first match in list order wins, and an account without a workspace id matches no text.
std::optional<AgentAccount> AccountRegistry::accountForTenant(const QString &tenantId) const
{
    for (const AgentAccount &account : m_accounts) {
        if (account.tenantId == tenantId)
            return account;
    }
    return std::nullopt;
}

// Latest activity wins, then the later `addedAt`; when both are equal the account earlier in the
// list stays. With no id to exclude, every account takes part.
std::optional<AgentAccount> AccountRegistry::mostRecentAccount(const std::optional<QString> &excluding) const
{
    const AgentAccount *best = nullptr;
    for (const AgentAccount &account : m_accounts) {
        if (account.id == excluding)
            continue;
        if (!best || account.lastActiveAt > best->lastActiveAt
            || (account.lastActiveAt == best->lastActiveAt && account.addedAt > best->addedAt))
            best = &account;
    }
    return best ? std::optional(*best) : std::nullopt;
}

bool AccountRegistry::activate(const QString &id, const QDateTime &date)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return false;
    m_accounts[index].lastActiveAt = date;
    m_activeAccountId = id;
    return true;
}

std::optional<AgentAccount> AccountRegistry::remove(const QString &id)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return std::nullopt;
    AgentAccount removed = m_accounts.takeAt(index);
    // Removing the active account leaves none active; picking the next is left to the caller.
    if (m_activeAccountId == id)
        m_activeAccountId.reset();
    return removed;
}

void AccountRegistry::removeAll()
{
    m_accounts.clear();
    m_activeAccountId.reset();
}

AccountRegistry::SignInOutcome AccountRegistry::signIn(const AgentUser &user, const ServerProfile &server,
                                                       const std::optional<QString> &workspaceName,
                                                       const QString &newAccountId, const QDateTime &now)
{
    const auto matched = std::find_if(m_accounts.cbegin(), m_accounts.cend(), [&](const AgentAccount &account) {
        return account.server.id() == server.id() && isSameWorkspace(account, user);
    });
    // Copied before the list entry is overwritten below, so the outcome can still report the old
    // account and its id.
    std::optional<AgentAccount> replaced;
    if (matched != m_accounts.cend())
        replaced = *matched;

    // A repeat sign-in gets the new id but keeps its first `addedAt`: added on day 1 and signed in
    // again on day 5, it has day 1 there and day 5 in `lastActiveAt`.
    AgentAccount account{
        .id = newAccountId,
        .userId = user.id,
        .tenantId = user.tenantId,
        .email = user.email,
        .name = user.displayName(),
        .workspaceSlug = user.tenantSlug,
        .workspaceName = nonBlank(workspaceName),
        .addedAt = replaced ? replaced->addedAt : now,
        .lastActiveAt = now,
        .server = server,
    };
    if (!account.workspaceName && replaced)
        account.workspaceName = replaced->workspaceName;

    if (replaced)
        m_accounts[std::distance(m_accounts.cbegin(), matched)] = account;
    else
        m_accounts.append(account);
    m_activeAccountId = newAccountId;
    return {.account = std::move(account), .replaced = std::move(replaced)};
}

bool AccountRegistry::updateDetails(const QString &id, const std::optional<QString> &tenantId,
                                    const std::optional<QString> &workspaceName,
                                    const std::optional<QString> &workspaceSlug)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return false;
    // Works on a copy so that a refusal leaves the list untouched. A different workspace id
    // refuses the whole update, name and slug included; a recorded id is never replaced, only a
    // missing one filled in.
    AgentAccount updated = m_accounts.at(index);
    if (updated.tenantId) {
        if (tenantId && *tenantId != *updated.tenantId)
            return false;
    } else if (tenantId && !tenantId->isEmpty()) {
        updated.tenantId = tenantId;
    }
    if (std::optional<QString> name = nonBlank(workspaceName))
        updated.workspaceName = std::move(name);
    if (std::optional<QString> slug = nonBlank(workspaceSlug))
        updated.workspaceSlug = *std::move(slug);
    // Values that were already the same give false, so true means the list changed.
    if (updated == m_accounts.at(index))
        return false;
    m_accounts[index] = std::move(updated);
    return true;
}

AccountRegistry::PushRoute AccountRegistry::pushRoute(const QString &tenantId,
                                                      const std::optional<QString> &serverHost) const
{
    const auto onHost
        = [&serverHost](const AgentAccount &account) { return !serverHost || account.server.matchesHost(*serverHost); };
    // Without a host every server matches. Say workspace "t1" is signed in on servers A and B
    // while a third account is active: no host leaves two candidates and `unroutable`, while A's
    // host leaves one and `switchTo`.
    QList<AgentAccount> candidates;
    std::copy_if(m_accounts.cbegin(), m_accounts.cend(), std::back_inserter(candidates),
                 [&](const AgentAccount &account) { return account.tenantId == tenantId && onHost(account); });
    const bool activeIsCandidate = std::any_of(candidates.cbegin(), candidates.cend(),
                                               [this](const auto &account) { return account.id == m_activeAccountId; });

    if (candidates.size() == 1) {
        if (activeIsCandidate)
            return {.kind = PushRoute::Kind::stay, .account = std::nullopt};
        return {.kind = PushRoute::Kind::switchTo, .account = candidates.first()};
    }
    if (candidates.size() > 1)
        return {.kind = activeIsCandidate ? PushRoute::Kind::stay : PushRoute::Kind::unroutable,
                .account = std::nullopt};

    // A workspace no account records may still be the active one's, when that account predates
    // workspace ids and nothing else could be meant.
    const std::optional<AgentAccount> active = account(m_activeAccountId);
    QSet<QString> servers;
    for (const AgentAccount &signedIn : m_accounts)
        servers.insert(signedIn.server.id());
    // The set counts distinct servers, the active account's included, so below 2 means that all
    // accounts share one server; a given host must match it too.
    if (active && !active->tenantId && servers.size() < 2 && onHost(*active))
        return {.kind = PushRoute::Kind::stay, .account = std::nullopt};
    return {.kind = PushRoute::Kind::unroutable, .account = std::nullopt};
}

QByteArray AccountRegistry::encoded() const
{
    QJsonArray accounts;
    for (const AgentAccount &account : m_accounts)
        accounts.append(account.toJson());
    QJsonObject root{{u"version"_s, 1}, {u"accounts"_s, accounts}};
    if (m_activeAccountId)
        root.insert(u"activeAccountId"_s, *m_activeAccountId);
    return QuorvelJSON::compact(root);
}

std::optional<AccountRegistry> AccountRegistry::decode(const std::optional<QByteArray> &data,
                                                       const ServerDirectory &directory)
{
    // None means there was no readable JSON object. An object whose `accounts` is missing or no
    // array gives an empty registry instead.
    if (!data || data->isEmpty())
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();

    QList<AgentAccount> accounts;
    QSet<QString> ids;
    const QJsonValue elements = root.value(u"accounts");
    for (const QJsonValue element : elements.toArray()) {
        std::optional<AgentAccount> account = decodedAccount(element, directory);
        // The first account with an id wins, which keeps ids unique for `indexOf`.
        if (account && !ids.contains(account->id)) {
            ids.insert(account->id);
            accounts.append(*std::move(account));
        }
    }
    const QJsonValue active = root.value(u"activeAccountId");
    // The constructor drops the active id if its account was among those not read.
    return AccountRegistry(std::move(accounts), active.isString() ? std::optional(active.toString()) : std::nullopt);
}

} // namespace Quorvel
