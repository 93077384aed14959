/*
 * Maps a sender type and auto-reply kind to one origin. The constructor sends known sender types
 * through knownOrigin, which consults aiOrigin for AI messages alone, while an unrecognised type
 * keeps its raw text.
 */
#include "QuorvelKit/Models/MessageOrigin.h"

namespace Quorvel {

MessageOrigin MessageOrigin::unknown(QString rawSenderType)
{
    // Built with a placeholder kind, since the constructor asserts that it is not given `unknown`.
    MessageOrigin origin(Kind::aiReply);
    origin.m_kind = Kind::unknown;
    origin.m_unknownRawValue = std::move(rawSenderType);
    return origin;
}

namespace {

MessageOrigin::Kind aiOrigin(const std::optional<QString> &autoKind)
{
    if (!autoKind)
        return MessageOrigin::Kind::aiReply;
    // Normalised for the comparison only: " faq " becomes "FAQ" and matches, while an empty or
    // unlisted kind falls through to aiReply.
    const QString kind = autoKind->trimmed().toUpper();
    if (kind == u"KEYWORD")
        return MessageOrigin::Kind::keywordAutoReply;
    if (kind == u"OFFLINE")
        return MessageOrigin::Kind::offlineAutoReply;
    if (kind == u"FAQ")
        return MessageOrigin::Kind::faqAutoReply;
    return MessageOrigin::Kind::aiReply;
}

MessageOrigin::Kind knownOrigin(MessageSenderType::Known senderType, const std::optional<QString> &autoKind)
{
    switch (senderType) {
    case MessageSenderType::contact:
        return MessageOrigin::Kind::visitor;
    case MessageSenderType::agent:
        return MessageOrigin::Kind::humanAgent;
    case MessageSenderType::system:
        return MessageOrigin::Kind::system;
    case MessageSenderType::ai:
        break;
    }
    return aiOrigin(autoKind);
}

} // namespace

MessageOrigin::MessageOrigin(const MessageSenderType &senderType, const std::optional<QString> &autoKind)
    : m_kind(Kind::unknown)
{
    // m_kind starts as `unknown` and changes only for a known type, so the raw text is stored in
    // that case alone.
    if (const std::optional<MessageSenderType::Known> known = senderType.known())
        m_kind = knownOrigin(*known, autoKind);
    else
        m_unknownRawValue = senderType.rawValue();
}

bool MessageOrigin::isAutoReply() const
{
    return m_kind == Kind::keywordAutoReply || m_kind == Kind::offlineAutoReply || m_kind == Kind::faqAutoReply;
}

} // namespace Quorvel
