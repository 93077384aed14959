/*
 * Decides who handles a conversation from its AI flag, its assignee and the signed-in agent, in a
 * chain of early returns where the first match wins.
 */
#include "QuorvelKit/Models/ConversationHandler.h"

namespace Quorvel {

ConversationHandler ConversationHandler::teammate(QString agentId)
{
    // The constructor asserts on the teammate kind, so the handler starts as unassigned and gets
    // its kind and id afterwards.
    ConversationHandler handler(Kind::unassigned);
    handler.m_kind = Kind::teammate;
    handler.m_agentId = std::move(agentId);
    return handler;
}

std::optional<ConversationHandler> ConversationHandler::resolve(bool aiHandling,
                                                                const std::optional<QString> &assignedAgentId,
                                                                const std::optional<QString> &currentUserId)
{
    if (aiHandling)
        return ConversationHandler(Kind::ai);
    if (!assignedAgentId || assignedAgentId->isEmpty())
        return ConversationHandler(Kind::unassigned);
    // Without a known user the assignee could be either the user or a teammate, so no answer is
    // given.
    if (!currentUserId || currentUserId->isEmpty())
        return std::nullopt;
    if (*assignedAgentId == *currentUserId)
        return ConversationHandler(Kind::currentUser);
    return teammate(*assignedAgentId);
}

} // namespace Quorvel
