#include "Models/ConversationAssignmentFilter.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

constexpr std::array filters{ConversationAssignmentFilter::all, ConversationAssignmentFilter::me,
                             ConversationAssignmentFilter::unassigned};

} // namespace

QString rawValue(ConversationAssignmentFilter filter)
{
    switch (filter) {
    case ConversationAssignmentFilter::all:
        return u"all"_s;
    case ConversationAssignmentFilter::me:
        return u"me"_s;
    case ConversationAssignmentFilter::unassigned:
        return u"unassigned"_s;
    }
    Q_UNREACHABLE();
    return {};
}

std::optional<ConversationAssignmentFilter> conversationAssignmentFilter(QStringView text)
{
    for (const ConversationAssignmentFilter filter : filters) {
        if (text == rawValue(filter))
            return filter;
    }
    return std::nullopt;
}

} // namespace Quorvel
