#pragma once

#include "QuorvelKit/Composer/ComposerDraft.h"
#include "QuorvelKit/Composer/ComposerDraftArchive.h"
#include "QuorvelKit/Composer/ComposerDraftPersistence.h"
#include "QuorvelKit/Composer/ComposerDraftScope.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace Quorvel {

//! Keeps every account's composer drafts: reads the archive on first use, applies what is kept (the
//! length cut, at most 50 drafts, oldest out first) and writes it at most one delay after any change,
//! or at once when flushed. A write that fails stays due and is tried again at the next flush.
//! A file that cannot be read at all is never overwritten: the first write sets it aside.
//! Main thread only.
class ComposerDraftStore : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    //! Without persistence the drafts live in memory only. Reads nothing yet.
    ComposerDraftStore(std::shared_ptr<ComposerDraftPersistence> persistence, std::chrono::milliseconds saveDelay,
                       Clock now, QObject *parent = nullptr);
    //! Writes nothing: the owner flushes first.
    ~ComposerDraftStore() override;

    [[nodiscard]] std::optional<ComposerDraft> draft(const ComposerDraftScope &scope, const QString &conversationId);
    //! Stores the text as typed (cut to the length limit) with its mode; a blank text removes the
    //! draft. The same text and mode again change nothing, not even the date.
    void setDraft(const QString &text, bool isInternalNote, const ComposerDraftScope &scope,
                  const QString &conversationId);
    //! Removes the draft; the conversation's translation target stays.
    void clearDraft(const ComposerDraftScope &scope, const QString &conversationId);

    //! The language last chosen for translating the conversation's drafts, as it was handed over.
    [[nodiscard]] std::optional<QString> translationTarget(const ComposerDraftScope &scope,
                                                           const QString &conversationId);
    //! Remembers the language (at most 200 conversations, oldest out first); none forgets it. The
    //! same language again changes nothing, not even the date.
    void setTranslationTarget(const std::optional<QString> &locale, const ComposerDraftScope &scope,
                              const QString &conversationId);

    //! Removes the account's drafts and writes at once; true once the file no longer holds them.
    //! Those who save drafts for the scope hear of it first (removingScope).
    bool removeDraftsForScope(const ComposerDraftScope &scope);
    //! Removes every draft and the file, read or not; true once the file is gone.
    bool removeAllDrafts();
    //! Writes now when something is due; true when nothing is left to write.
    bool flush();

    [[nodiscard]] bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }

signals:
    //! Sent before the scope's drafts are removed: whoever saves for it stops.
    void removingScope(const Quorvel::ComposerDraftScope &scope);
    //! Sent before every draft is removed.
    void removingAll();

private:
    void loadIfNeeded();
    void scheduleSave();
    //! Whether nothing unreadable stands where the archive is written.
    [[nodiscard]] bool setAsideUnreadableFile();

    std::shared_ptr<ComposerDraftPersistence> m_persistence;
    Clock m_now;
    ComposerDraftArchive m_archive;
    bool m_isLoaded = false;
    bool m_holdsUnreadableFile = false;
    bool m_hasUnsavedChanges = false;
    QTimer m_saveTimer;
};

} // namespace Quorvel
