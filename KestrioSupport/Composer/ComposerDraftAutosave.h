#pragma once

#include "Composer/StoredDraft.h"
#include "QuorvelKit/Composer/ComposerDraft.h"
#include "QuorvelKit/Composer/ComposerDraftScope.h"
#include "QuorvelKit/Composer/ComposerDraftStore.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace Kestrio {

//! Keeps one composer's draft in the draft store: puts a saved draft back once when the composer
//! comes on screen, saves every change (the store writes within 0.5 s of it) and writes at
//! once when the composer goes. The scope is fixed at the restore: after the signed-in account
//! changed, or once the store starts removing the scope's drafts, nothing more is saved, so a
//! composer on its way out cannot write back drafts that signing out removed.
class ComposerDraftAutosave : public QObject {
    Q_OBJECT

public:
    //! The signed-in account's scope now; none when there is none.
    using ScopeSource = std::function<std::optional<Quorvel::ComposerDraftScope>()>;

    ComposerDraftAutosave(Quorvel::ComposerDraftStore &store, ScopeSource currentScope, QString conversationId,
                          QObject *parent = nullptr);

    //! Runs once: the saved draft to show, when the composer is empty (any character counts) and
    //! one is stored.
    [[nodiscard]] std::optional<Quorvel::ComposerDraft> restore(const QString &currentDraft);
    //! Saves the text and mode (a blank text removes the saved draft).
    void save(const QString &text, bool isInternalNote);
    //! Saves, then writes the file at once.
    void saveAndFlush(const QString &text, bool isInternalNote);

    [[nodiscard]] bool isStopped() const { return m_stopped; }
    //! Where the draft is stored, once restored under an account; none without one.
    [[nodiscard]] std::optional<StoredDraft> storedDraft() const;

private:
    [[nodiscard]] bool maySave() const;

    QPointer<Quorvel::ComposerDraftStore> m_store;
    ScopeSource m_currentScope;
    QString m_conversationId;
    bool m_didRestore = false;
    bool m_stopped = false;
    std::optional<Quorvel::ComposerDraftScope> m_scope;
};

} // namespace Kestrio
