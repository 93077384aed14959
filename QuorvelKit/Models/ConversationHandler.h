#pragma once

#include <QString>

#include <optional>

namespace Quorvel {

//! Who handles a conversation, relative to the signed-in agent.
class ConversationHandler {
public:
    enum class Kind { teammate, ai, currentUser, unassigned };

    //! Any case but `teammate`.
    explicit ConversationHandler(Kind kind) : m_kind(kind) { Q_ASSERT(kind != Kind::teammate); }
    //! Another agent, by id.
    [[nodiscard]] static ConversationHandler teammate(QString agentId);

    //! The AI when it handles the conversation; else unassigned without an assignee; else none when
    //! the signed-in agent is not known; else the signed-in agent or a teammate (ids compared exactly).
    [[nodiscard]] static std::optional<ConversationHandler> resolve(bool aiHandling,
                                                                    const std::optional<QString> &assignedAgentId,
                                                                    const std::optional<QString> &currentUserId);

    [[nodiscard]] Kind kind() const { return m_kind; }
    //! The teammate's id; empty for the other cases.
    [[nodiscard]] const QString &agentId() const { return m_agentId; }

    bool operator==(const ConversationHandler &) const = default;

private:
    Kind m_kind;
    QString m_agentId;
};

} // namespace Quorvel
