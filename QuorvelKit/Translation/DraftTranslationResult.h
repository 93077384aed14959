#pragma once

#include "QuorvelKit/Networking/CaseValue.h"

#include <QString>

#include <variant>

namespace Quorvel {

//! What a successful draft translation gave: the translated text (as the server sent it), or the
//! news that the draft is already in the target language.
struct DraftTranslationResultCases {
    struct Translated {
        QString text;
        bool operator==(const Translated &) const = default;
    };
    struct SameLanguage : NoPayload { };
    using Case = std::variant<Translated, SameLanguage>;
};

class DraftTranslationResult : public DraftTranslationResultCases, public CaseValue<DraftTranslationResultCases::Case> {
public:
    explicit DraftTranslationResult(Case value) : CaseValue(std::move(value)) { }
};

} // namespace Quorvel
