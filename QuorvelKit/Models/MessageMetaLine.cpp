/*
 * Chooses how a message's meta line begins and derives the read receipt from that choice. Both
 * public constructors here end in leadOf, which yields either an origin or a role; the receipt
 * shows exactly when it yielded an origin.
 */
#include "QuorvelKit/Models/MessageMetaLine.h"

#include "QuorvelKit/Models/Message.h"

namespace Quorvel {

MessageMetaLine::Role MessageMetaLine::Role::unknown(QString rawSenderType)
{
    // The public constructor asserts against `unknown`, so the role starts as another kind and is
    // then overwritten.
    Role role(Kind::visitor);
    role.m_kind = Kind::unknown;
    role.m_unknownRawValue = std::move(rawSenderType);
    return role;
}

namespace {

MessageMetaLine::Lead leadOf(const MessageSenderType &senderType, bool isInternal,
                             const std::optional<QString> &autoKind)
{
    using Role = MessageMetaLine::Role;
    // Decided before the sender type, so an internal note by an agent or the AI gets no origin and
    // hence no receipt.
    if (isInternal)
        return Role(Role::Kind::internalNote);
    const std::optional<MessageSenderType::Known> known = senderType.known();
    if (!known)
        return Role::unknown(senderType.rawValue());
    switch (*known) {
    case MessageSenderType::agent:
    case MessageSenderType::ai:
        return MessageOrigin(senderType, autoKind);
    case MessageSenderType::contact:
        return Role(Role::Kind::visitor);
    case MessageSenderType::system:
        break;
    }
    return Role(Role::Kind::system);
}

} // namespace

// The receipt is computed from m_lead, which must therefore stay declared before
// m_showsReadReceipt.
MessageMetaLine::MessageMetaLine(const MessageSenderType &senderType, bool isInternal,
                                 const std::optional<QString> &autoKind)
    : m_lead(leadOf(senderType, isInternal, autoKind)),
      m_showsReadReceipt(std::holds_alternative<MessageOrigin>(m_lead))
{
}

MessageMetaLine::MessageMetaLine(const Message &message)
    : MessageMetaLine(message.senderType, message.isInternal, message.autoKind)
{
}

} // namespace Quorvel
