/*
 * Reduces a conversation's status and handler to the one state its header shows, all in the
 * constructor. The status decides first, and the handler counts only for open and pending.
 */
#include "QuorvelKit/Models/ConversationHeaderState.h"

namespace Quorvel {

ConversationHeaderState::ConversationHeaderState(const ConversationStatus &status,
                                                 const std::optional<ConversationHandler> &handler)
{
    const std::optional<ConversationStatus::Known> known = status.known();
    if (!known) {
        m_kind = Kind::other;
        m_text = status.rawValue();
        return;
    }
    switch (*known) {
    case ConversationStatus::resolved:
        m_kind = Kind::resolved;
        return;
    case ConversationStatus::snoozed:
        m_kind = Kind::snoozed;
        return;
    case ConversationStatus::open:
    case ConversationStatus::pending:
        break;
    }
    // ConversationHandler::resolve gives no handler for an assigned conversation while the
    // signed-in agent is unknown; the status itself is shown then.
    if (!handler) {
        m_kind = *known == ConversationStatus::open ? Kind::open : Kind::pending;
        return;
    }
    // From here open and pending look the same: either one handled by the AI becomes ai.
    switch (handler->kind()) {
    case ConversationHandler::Kind::teammate:
        m_kind = Kind::teammate;
        m_text = handler->agentId();
        return;
    case ConversationHandler::Kind::ai:
        m_kind = Kind::ai;
        return;
    case ConversationHandler::Kind::currentUser:
        m_kind = Kind::you;
        return;
    case ConversationHandler::Kind::unassigned:
        m_kind = Kind::waitingForAgent;
        return;
    }
}

} // namespace Quorvel
