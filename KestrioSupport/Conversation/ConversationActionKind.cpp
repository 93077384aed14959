/*
 * Turns an action kind into the fixed, untranslated name that QML reads through the runningAction
 * property.
 */
#include "Conversation/ConversationActionKind.h"

using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

QString conversationActionName(ConversationActionKind kind)
{
    switch (kind) {
    case ConversationActionKind::status:
        return u"status"_s;
    case ConversationActionKind::assign:
        return u"assign"_s;
    case ConversationActionKind::resumeAI:
        return u"resumeAI"_s;
    case ConversationActionKind::ratingCard:
        return u"ratingCard"_s;
    case ConversationActionKind::block:
        return u"block"_s;
    }
    // Each enumerator returns above, so only a value cast from outside the enum could get here.
    Q_UNREACHABLE();
    return {};
}

} // namespace Kestrio
