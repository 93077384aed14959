/*
 * Lets a signed-in agent see what deleting the account would do, ask for a confirmation code and
 * delete the account. Each handler authenticates first and works on the session's own agent and
 * workspace. Deletion checks the confirmation, works out the plan again and changes state only
 * after the last refusal. The seed data is never altered: new owners are kept here and removed
 * agents in the sessions, and the plan lays both over the seed, so later requests see earlier
 * deletions.
 */
#include "AccountDeletionRoutes.h"

#include "AgentSessions.h"
#include "HttpJson.h"
#include "SeedData.h"

#include <QHttpServer>
#include <QJsonArray>

namespace StandIn {

namespace {

using StatusCode = QHttpServerResponse::StatusCode;

// A missing key and a value that is not a string both read as empty, so callers need only one
// check for either.
QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

//! A refusal with its reason where the app reads it, in "error"."details"."reason".
QHttpServerResponse refusal(StatusCode status, const QString &reason, const QString &message)
{
    return HttpJson::errorResponse(
        status, reason, message,
        QJsonObject{{QStringLiteral("details"), QJsonObject{{QStringLiteral("reason"), reason}}}});
}

//! "m***@harbor.test": the first letter of the mailbox and the whole domain.
QString maskedAddress(const QString &email)
{
    const qsizetype at = email.indexOf(u'@');
    // Covers both an address without "@" (-1) and one that starts with it (0), where there is no
    // first letter to show.
    if (at < 1)
        return QStringLiteral("***");
    return email.left(1) + QStringLiteral("***") + email.mid(at);
}

} // namespace

// Both references are kept and must outlive this object.
AccountDeletionRoutes::AccountDeletionRoutes(const SeedData &seed, AgentSessions &sessions)
    : m_seed(seed), m_sessions(sessions)
{
}

void AccountDeletionRoutes::addTo(QHttpServer &http)
{
    // The three handlers capture this object, so it must stay alive as long as the server can call
    // them.
    http.route(QStringLiteral("/api/v1/auth/account/deletion-plan"), QHttpServerRequest::Method::Get,
               [this](const QHttpServerRequest &request) { return plan(request); });
    http.route(QStringLiteral("/api/v1/auth/account/deletion-challenge"), QHttpServerRequest::Method::Post,
               [this](const QHttpServerRequest &request) { return challenge(request); });
    http.route(QStringLiteral("/api/v1/auth/account"), QHttpServerRequest::Method::Delete,
               [this](const QHttpServerRequest &request) { return deleteAccount(request); });
}

// No value means that ownership was not handed over here and the roles in the seed still decide.
std::optional<QString> AccountDeletionRoutes::transferredOwner(const QString &workspaceId) const
{
    const auto found = m_ownerByWorkspace.constFind(workspaceId);
    return found == m_ownerByWorkspace.cend() ? std::nullopt : std::optional(*found);
}

bool AccountDeletionRoutes::isAgentDeleted(const QString &agentId) const
{
    return m_sessions.isRemoved(agentId);
}

QHttpServerResponse AccountDeletionRoutes::plan(const QHttpServerRequest &request) const
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    return QHttpServerResponse(planOf(session->agentId, session->workspaceId));
}

QHttpServerResponse AccountDeletionRoutes::challenge(const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    // Agents who confirm with a password are only told so; no code time is recorded and no
    // cooldown applies to them.
    if (!confirmsWithCode(session->agentId))
        return QHttpServerResponse(QJsonObject{{QStringLiteral("method"), QStringLiteral("password")}});

    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The cooldown runs per agent. If the wait were 60 seconds and 20 had passed, Retry-After
    // would say 40; it is at least 1, since this branch needs time left. A refused request does
    // not restart the wait, because the time is stored only further down.
    if (const auto sent = m_codeSentAt.constFind(session->agentId); sent != m_codeSentAt.cend()) {
        const qint64 waited = sent->secsTo(now);
        if (waited < resendAfterSeconds) {
            QHttpServerResponse refused = refusal(StatusCode::TooManyRequests, QStringLiteral("code_cooldown"),
                                                  QStringLiteral("A code was sent moments ago."));
            refused.setHeader(QByteArrayLiteral("Retry-After"), QByteArray::number(resendAfterSeconds - waited));
            return refused;
        }
    }
    m_codeSentAt.insert(session->agentId, now);
    QString email;
    // An agent the seed does not know leaves the address empty, which is then masked as "***".
    for (const QJsonValue entry : m_seed.agents()) {
        if (text(entry.toObject(), "id") == session->agentId)
            email = text(entry.toObject(), "email");
    }
    return QHttpServerResponse(QJsonObject{
        {QStringLiteral("method"), QStringLiteral("email_code")},
        {QStringLiteral("sentTo"), maskedAddress(email)},
        {QStringLiteral("expiresInSec"), codeLifetimeSeconds},
        {QStringLiteral("resendAfterSec"), resendAfterSeconds},
    });
}

QHttpServerResponse AccountDeletionRoutes::deleteAccount(const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const std::optional<QJsonObject> body = HttpJson::objectBody(request);
    if (!body)
        return HttpJson::invalidRequest(QStringLiteral("A JSON object is required."));

    QString password;
    for (const QJsonValue entry : m_seed.agents()) {
        if (text(entry.toObject(), "id") == session->agentId)
            password = text(entry.toObject(), "password");
    }
    // The agent's setting, not the request, decides which field is read. An agent set to confirm
    // by code who sends only a password is told that the confirmation is missing.
    const bool byCode = confirmsWithCode(session->agentId);
    const QString given = text(*body, byCode ? "code" : "password");
    // Comes before the comparison so that a missing confirmation (400) differs from a wrong one
    // (401). It also keeps an agent without a password in the seed from matching with an empty
    // one.
    if (given.isEmpty())
        return refusal(StatusCode::BadRequest, QStringLiteral("confirmation_required"),
                       QStringLiteral("Confirm with your password or the code."));
    if (given != (byCode ? QString::fromLatin1(emailedCode) : password))
        return refusal(StatusCode::Unauthorized, QStringLiteral("confirmation_failed"),
                       QStringLiteral("The confirmation did not match."));

    // Worked out afresh rather than taken from the client, because members may have been removed
    // since the client fetched its plan.
    const QJsonObject plan = planOf(session->agentId, session->workspaceId);
    const QString outcome = text(plan, "outcome");
    const QString newOwner = text(*body, "newOwnerId");
    if (outcome == u"transfer_ownership") {
        QSet<QString> successors;
        for (const QJsonValue successor : plan.value(QStringLiteral("successors")).toArray())
            successors.insert(text(successor.toObject(), "id"));
        // Asked first, since without successors any choice of new owner would fail; the client
        // learns that choosing cannot help. This happens when the other members are all viewers,
        // for example.
        if (successors.isEmpty())
            return refusal(StatusCode::Conflict, QStringLiteral("owner_no_successor"),
                           QStringLiteral("No member can take over."));
        if (newOwner.isEmpty())
            return refusal(StatusCode::Conflict, QStringLiteral("owner_must_transfer"),
                           QStringLiteral("Choose the new owner first."));
        // The new owner must be on the plan's own list, which rules out viewers, removed agents,
        // members of other workspaces and the agent being deleted.
        if (!successors.contains(newOwner))
            return refusal(StatusCode::Conflict, QStringLiteral("owner_successor_invalid"),
                           QStringLiteral("That member cannot take over."));
    } else if (outcome == u"delete_workspace" && body->value(QStringLiteral("deleteWorkspace")) != QJsonValue(true)) {
        // Only a JSON true counts as consent: a missing key, the string "true" or the number 1
        // ends here.
        return refusal(StatusCode::Conflict, QStringLiteral("owner_must_transfer"),
                       QStringLiteral("The workspace must be deleted with the account."));
    }

    // The first change of state. All refusals lie above, so a refused deletion leaves owners,
    // sessions and code times as they were.
    if (outcome == u"transfer_ownership")
        m_ownerByWorkspace.insert(session->workspaceId, newOwner);
    else if (outcome == u"delete_workspace")
        m_deletedWorkspaces.insert(session->workspaceId);
    m_codeSentAt.remove(session->agentId);
    // From here on the plan skips this agent, both as a member and as a successor.
    const qsizetype revoked = m_sessions.removeAgent(session->agentId);
    QJsonObject receipt{
        {QStringLiteral("deleted"), true},
        {QStringLiteral("deletedAt"), HttpJson::isoText(QDateTime::currentDateTimeUtc())},
        {QStringLiteral("revokedSessions"), revoked},
        {QStringLiteral("revokedDevices"), 0},
    };
    // The owner outcome is reported only when the agent owned the workspace.
    if (outcome != u"delete_account")
        receipt.insert(QStringLiteral("ownerOutcome"), outcome);
    return QHttpServerResponse(receipt);
}

// Goes through the seed's agents once, noting whether the given agent owns the workspace, whether
// anyone else is left in it and who of them could take over.
QJsonObject AccountDeletionRoutes::planOf(const QString &agentId, const QString &workspaceId) const
{
    bool owns = false;
    QJsonArray successors;
    bool hasMembers = false;
    const std::optional<QString> handedTo = transferredOwner(workspaceId);
    for (const QJsonValue entry : m_seed.agents()) {
        const QJsonObject agent = entry.toObject();
        const QString id = text(agent, "id");
        if (!agent.value(QStringLiteral("workspaceIds")).toArray().contains(workspaceId) || m_sessions.isRemoved(id))
            continue;
        // After a handover only the recorded agent is the owner, whatever the seed's roles say: a
        // seeded AGENT who took over counts as owner, and a seeded OWNER no longer does.
        const bool isOwner = handedTo ? *handedTo == id : text(agent, "role") == u"OWNER";
        if (id == agentId) {
            owns = isOwner;
            continue;
        }
        // Viewers count as members too. An owner left with one viewer therefore gets a transfer
        // plan with no successors, which deletion refuses, and not a plan to delete the workspace.
        hasMembers = true;
        // Only admins and agents can become the owner; viewers and a second owner cannot.
        const QString role = isOwner ? QStringLiteral("OWNER") : text(agent, "role");
        if (role == u"ADMIN" || role == u"AGENT")
            successors.append(QJsonObject{{QStringLiteral("id"), id},
                                          {QStringLiteral("name"), agent.value(QStringLiteral("name"))},
                                          {QStringLiteral("email"), agent.value(QStringLiteral("email"))},
                                          {QStringLiteral("role"), role}});
    }
    // Also the answer for an agent who is not in the workspace, as ownership is then never set.
    if (!owns)
        return QJsonObject{{QStringLiteral("outcome"), QStringLiteral("delete_account")}};
    // An unknown workspace falls back to an empty object, so the plan is still answered, only
    // without a name.
    const QJsonObject workspace{
        {QStringLiteral("name"), m_seed.workspace(workspaceId).value_or(QJsonObject()).value(QStringLiteral("name"))}};
    if (!hasMembers)
        return QJsonObject{{QStringLiteral("outcome"), QStringLiteral("delete_workspace")},
                           {QStringLiteral("workspace"), workspace}};
    return QJsonObject{{QStringLiteral("outcome"), QStringLiteral("transfer_ownership")},
                       {QStringLiteral("workspace"), workspace},
                       {QStringLiteral("successors"), successors}};
}

// Any setting other than "email_code", a missing one or an unknown agent means confirming with the
// password.
bool AccountDeletionRoutes::confirmsWithCode(const QString &agentId) const
{
    for (const QJsonValue entry : m_seed.agents()) {
        if (text(entry.toObject(), "id") == agentId)
            return text(entry.toObject(), "deletionConfirmation") == u"email_code";
    }
    return false;
}

} // namespace StandIn
