#pragma once

#include "QuorvelKit/Composer/ComposerDraft.h"
#include "QuorvelKit/Composer/DraftTranslationTargetChoice.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace Quorvel {

//! Every account's composer drafts and draft-translation targets as the drafts file holds them,
//! each filed under its entry key (ComposerDraftScope::entryKey).
struct ComposerDraftArchive {
    //! What the store keeps at most.
    struct Limits {
        static constexpr qsizetype maxDrafts = 50;
        //! UTF-16 code units of one draft's text.
        static constexpr qsizetype maxTextLength = 10000;
        static constexpr qsizetype maxTranslationTargets = 200;
    };

    QMap<QString, ComposerDraft> drafts;
    QMap<QString, DraftTranslationTargetChoice> translationTargets;

    bool operator==(const ComposerDraftArchive &) const = default;

    [[nodiscard]] bool isEmpty() const { return drafts.isEmpty() && translationTargets.isEmpty(); }
    [[nodiscard]] qsizetype entryCount() const { return drafts.size() + translationTargets.size(); }

    //! The file's bytes: compact JSON with "version" 1 and both maps, also when one is empty.
    [[nodiscard]] QByteArray encoded() const;
    //! The archive in the bytes; none when they are not a JSON object at all (no bytes are an
    //! empty archive). An entry that cannot be read is left out without costing the others.
    //! "version" is not looked at.
    [[nodiscard]] static std::optional<ComposerDraftArchive> read(const QByteArray &bytes);

    //! Removes every entry of both maps whose key begins with the prefix; whether any went.
    bool removeKeysStartingWith(const QString &prefix);
    //! Brings the drafts down to their cap, oldest first; equal dates go in key order.
    void pruneDrafts();
    //! Brings the translation targets down to their cap, by the same rule.
    void pruneTranslationTargets();
};

} // namespace Quorvel
