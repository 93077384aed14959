#pragma once

#include "QuorvelKit/Models/AIReplyTrace.h"
#include "QuorvelKit/Models/AISkipRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace Quorvel {

//! What the tag under a visitor's message says about a skip record: which tag, its tone, the
//! explanation lines in display order and when the skip was recorded.
struct AISkipNotice {
    enum class Label { keywordReplied, offlineReplied, keywordSilent, offlineSilent, duplicateAnsweredByAI };
    static constexpr std::array allLabels{Label::keywordReplied, Label::offlineReplied, Label::keywordSilent,
                                          Label::offlineSilent, Label::duplicateAnsweredByAI};

    //! One explanation line: the matched rule (with its id), the AI answered after all, or nothing
    //! was sent. Equal by case and id.
    struct Detail {
        enum class Kind { rule, duplicateAnsweredByAI, silent };

        Kind kind;
        //! The rule's id for `rule`; empty otherwise.
        QString ruleId;

        [[nodiscard]] static Detail rule(QString id) { return {Kind::rule, std::move(id)}; }

        bool operator==(const Detail &) const = default;
    };

    Label label;
    //! Only `neutral` and `attention` occur.
    AIReplyTrace::Tone tone;
    //! Zero to two lines; a rule is always last.
    QList<Detail> details;
    std::optional<QDateTime> recordedAt;

    //! Handed to the AI after all wins over everything; otherwise the reply sent or not, by reason.
    [[nodiscard]] static AISkipNotice of(const AISkipRecord &record);

    [[nodiscard]] bool needsAttention() const { return tone == AIReplyTrace::Tone::attention; }

    bool operator==(const AISkipNotice &) const = default;
};

} // namespace Quorvel
