/*
 * Holds the drafts archive in memory and decides when it is read from and written to the
 * persistence. Accessors first call loadIfNeeded(), and a setter that really changes something
 * goes through scheduleSave(), whose timer ends in flush(). Both removals call flush() themselves
 * so that they can report the outcome. m_hasUnsavedChanges ties these paths together: flush() does
 * nothing without it and clears it only after a successful write.
 */
#include "QuorvelKit/Composer/ComposerDraftStore.h"

#include "QuorvelKit/Composer/ComposerLog.h"

#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

//! The text cut to at most `limit` UTF-16 code units without splitting a character.
QString cutToLength(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    // Boundaries are walked one by one and the last that fits wins. With a limit of 5, four
    // letters and an emoji of two code units have boundaries at 1, 2, 3, 4 and 6, so the emoji is
    // dropped whole and 4 units remain.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    for (qsizetype next = finder.toNextBoundary(); next != -1 && next <= limit; next = finder.toNextBoundary())
        kept = next;
    return text.first(kept);
}

} // namespace

ComposerDraftStore::ComposerDraftStore(std::shared_ptr<ComposerDraftPersistence> persistence,
                                       std::chrono::milliseconds saveDelay, Clock now, QObject *parent)
    : QObject(parent), m_persistence(std::move(persistence)), m_now(std::move(now))
{
    m_saveTimer.setSingleShot(true);
    // A negative delay counts as zero, which saves as soon as the event loop runs again.
    m_saveTimer.setInterval(std::max(saveDelay, std::chrono::milliseconds(0)));
    connect(&m_saveTimer, &QTimer::timeout, this, &ComposerDraftStore::flush);
}

ComposerDraftStore::~ComposerDraftStore() = default;

std::optional<ComposerDraft> ComposerDraftStore::draft(const ComposerDraftScope &scope, const QString &conversationId)
{
    loadIfNeeded();
    const auto found = m_archive.drafts.constFind(scope.entryKey(conversationId));
    if (found == m_archive.drafts.cend())
        return std::nullopt;
    return *found;
}

void ComposerDraftStore::setDraft(const QString &text, bool isInternalNote, const ComposerDraftScope &scope,
                                  const QString &conversationId)
{
    loadIfNeeded();
    const QString key = scope.entryKey(conversationId);
    // Trimming serves only this test; the text is stored with its blanks.
    if (text.trimmed().isEmpty()) {
        if (m_archive.drafts.remove(key) > 0)
            scheduleSave();
        return;
    }
    // The cut comes before the comparison below. An over-long text handed over twice then equals
    // its stored, shortened form and causes neither a new date nor a write.
    const QString cut = cutToLength(text, ComposerDraftArchive::Limits::maxTextLength);
    const auto existing = m_archive.drafts.constFind(key);
    if (existing != m_archive.drafts.cend() && existing->text == cut && existing->isInternalNote == isInternalNote)
        return;
    m_archive.drafts.insert(key, ComposerDraft{.text = cut, .isInternalNote = isInternalNote, .updatedAt = m_now()});
    // The map may just have grown to 51 drafts, so the cap is applied before the save is
    // scheduled.
    m_archive.pruneDrafts();
    scheduleSave();
}

void ComposerDraftStore::clearDraft(const ComposerDraftScope &scope, const QString &conversationId)
{
    loadIfNeeded();
    if (m_archive.drafts.remove(scope.entryKey(conversationId)) > 0)
        scheduleSave();
}

std::optional<QString> ComposerDraftStore::translationTarget(const ComposerDraftScope &scope,
                                                             const QString &conversationId)
{
    loadIfNeeded();
    const auto found = m_archive.translationTargets.constFind(scope.entryKey(conversationId));
    if (found == m_archive.translationTargets.cend())
        return std::nullopt;
    return found->locale;
}

void ComposerDraftStore::setTranslationTarget(const std::optional<QString> &locale, const ComposerDraftScope &scope,
                                              const QString &conversationId)
{
    loadIfNeeded();
    const QString key = scope.entryKey(conversationId);
    // No locale means forget the choice, and a write is due only if there was one.
    if (!locale) {
        if (m_archive.translationTargets.remove(key) > 0)
            scheduleSave();
        return;
    }
    const auto existing = m_archive.translationTargets.constFind(key);
    if (existing != m_archive.translationTargets.cend() && existing->locale == *locale)
        return;
    m_archive.translationTargets.insert(key, DraftTranslationTargetChoice{.locale = *locale, .updatedAt = m_now()});
    m_archive.pruneTranslationTargets();
    scheduleSave();
}

bool ComposerDraftStore::removeDraftsForScope(const ComposerDraftScope &scope)
{
    loadIfNeeded();
    // Listeners run before the removal, so whatever a directly connected one still stores for this
    // scope is removed with the rest.
    emit removingScope(scope);
    if (m_archive.removeKeysStartingWith(scope.keyPrefix()))
        m_hasUnsavedChanges = true;
    // The flush also carries any earlier change that was waiting for the timer, including those of
    // other accounts.
    const bool written = flush();
    if (!written)
        composerLog.warning(u"The drafts of a signed-out account are still on disk; the next write tries again"_s);
    return written;
}

bool ComposerDraftStore::removeAllDrafts()
{
    m_saveTimer.stop();
    emit removingAll();
    m_archive = {};
    // Nothing read later could be wanted: the file goes whatever it holds.
    m_isLoaded = true;
    m_holdsUnreadableFile = false;
    // Set even when the archive was already empty; otherwise flush() would return early and leave
    // the file in place.
    m_hasUnsavedChanges = true;
    // With an empty archive and no unreadable file flagged, flush() goes straight to remove(). If
    // that fails, m_isLoaded keeps a later accessor from reading the old drafts back in.
    const bool removed = flush();
    if (!removed)
        composerLog.warning(u"The drafts file could not be removed after signing out; the next write tries again"_s);
    return removed;
}

bool ComposerDraftStore::flush()
{
    m_saveTimer.stop();
    if (!m_hasUnsavedChanges)
        return true;
    // The order matters: an unreadable file must be out of the way before anything is saved or
    // removed, and if setting it aside fails neither happens. An empty archive removes the file
    // instead of writing one with two empty maps. Without persistence the change counts as
    // written.
    const bool written = !m_persistence
        || (setAsideUnreadableFile()
            && (m_archive.isEmpty() ? m_persistence->remove() : m_persistence->save(m_archive.encoded())));
    // A failure leaves the change due but does not restart the timer; the next scheduled save or
    // direct flush tries again.
    m_hasUnsavedChanges = !written;
    return written;
}

void ComposerDraftStore::loadIfNeeded()
{
    if (m_isLoaded)
        return;
    // Set before the read, so the persistence is asked only once, whatever comes back.
    m_isLoaded = true;
    if (!m_persistence)
        return;
    std::optional<ComposerDraftArchive> archive
        = ComposerDraftArchive::read(m_persistence->load().value_or(QByteArray()));
    // Drafts of other accounts may be in there, for whoever can make sense of it: it starts empty
    // here, but stays on disk until the first write sets it aside.
    m_holdsUnreadableFile = !archive;
    m_archive = std::move(archive).value_or(ComposerDraftArchive{});
}

bool ComposerDraftStore::setAsideUnreadableFile()
{
    // The flag is raised only where a persistence exists, so the pointer is not null here. It
    // stays raised when the move fails, and the next flush tries again.
    if (m_holdsUnreadableFile && m_persistence->setAside())
        m_holdsUnreadableFile = false;
    return !m_holdsUnreadableFile;
}

void ComposerDraftStore::scheduleSave()
{
    m_hasUnsavedChanges = true;
    // The wait runs from the first unsaved change and is not put off by later ones: an agent who
    // types without pausing would otherwise have nothing on disk until they stop, and lose it all
    // if the program dies meanwhile. A burst is still one write per delay.
    if (!m_saveTimer.isActive())
        m_saveTimer.start();
}

} // namespace Quorvel
