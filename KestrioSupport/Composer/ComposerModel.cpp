#include "Composer/ComposerModel.h"

#include "Composer/ComposerDraftAutosave.h"
#include "Composer/ComposerDrafts.h"
#include "Controls/CommandCenter.h"
#include "Controls/LanguageChange.h"
#include "Dictation/DictationTexts.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Composer/CannedResponseTrigger.h"
#include "QuorvelKit/Composer/ComposerBottomSpacing.h"
#include "QuorvelKit/Composer/ComposerHeightBudget.h"
#include "QuorvelKit/Composer/ReplySendRule.h"
#include "QuorvelKit/Models/ReplyQuote.h"
#include "Session/AppSession.h"

#include <QTextBoundaryFinder>
#include <QTimer>

#include <chrono>
#include <utility>

namespace Kestrio {

namespace {

using namespace std::chrono_literals;

//! Long enough for the menu that picked a quote to have closed and given the focus back.
constexpr auto quoteFocusDelay = 350ms;

Quorvel::ComposerHeightBudget::LineLimits lineLimitsFor(bool tight)
{
    // The desktop has no size classes and follows no accessibility text size.
    return Quorvel::ComposerHeightBudget::lineLimits(tight, false, false, false);
}

} // namespace

ComposerModel::ComposerModel(QObject *parent) : QObject(parent)
{
    LanguageChange::notify(this, &ComposerModel::replyPreviewChanged);
}

ComposerModel::~ComposerModel()
{
    CommandCenter::shared().unregister(m_commandsId);
    if (m_autosave)
        m_autosave->saveAndFlush(m_draft, m_isInternalNote);
}

void ComposerModel::setDraft(const QString &draft)
{
    if (m_draft == draft)
        return;
    const bool before = canSend();
    m_draft = draft;
    emit draftChanged();
    updateCanSend(before);
    autosave();
}

void ComposerModel::setInternalNote(bool isInternalNote)
{
    if (m_isInternalNote == isInternalNote)
        return;
    m_isInternalNote = isInternalNote;
    emit isInternalNoteChanged();
    autosave();
    if (m_replyTarget && !Quorvel::ReplyQuote::canQuote(*m_replyTarget, m_isInternalNote)) {
        setReplyTarget(std::nullopt);
        //: Notice: switching from internal note to a public reply removed the quote of an internal note
        //% "Internal notes can only be quoted in another internal note, so the quote was removed."
        emit noticeRaised(qtTrId("composer.reply.quoteDroppedInternal"));
    }
}

void ComposerModel::setReplyTarget(const std::optional<Quorvel::Message> &message)
{
    if (message == m_replyTarget)
        return;
    const QString before = replyTargetId();
    m_replyTarget = message;
    emit replyTargetChanged();
    emit replyPreviewChanged();
    // A delay, not a debounce: two quotes picked quickly focus twice.
    if (message && message->id != before)
        QTimer::singleShot(quoteFocusDelay, this, &ComposerModel::focusRequested);
}

void ComposerModel::messageDeleted(const QString &messageId)
{
    if (!m_replyTarget || m_replyTarget->id != messageId)
        return;
    setReplyTarget(std::nullopt);
    //: Notice: the quoted message was deleted before sending
    //% "The message you were replying to is no longer here, so the reply won’t quote it."
    emit noticeRaised(qtTrId("composer.reply.quotedGone"));
}

ReplyPreview ComposerModel::replyPreview() const
{
    return m_replyTarget ? ReplyPreview::of(*m_replyTarget) : ReplyPreview();
}

void ComposerModel::setSending(bool isSending)
{
    if (m_isSending == isSending)
        return;
    const bool before = canSend();
    m_isSending = isSending;
    emit isSendingChanged();
    updateCanSend(before);
}

void ComposerModel::setAttachmentReadiness(bool hasReadyAttachments, bool hasUnreadyItems)
{
    const bool before = canSend();
    m_hasReadyAttachments = hasReadyAttachments;
    m_hasUnreadyAttachments = hasUnreadyItems;
    updateCanSend(before);
}

void ComposerModel::setAvailableHeight(double height)
{
    const double settled = Quorvel::ComposerBottomSpacing::settled(m_availableHeight, std::max(height, 0.0));
    if (settled == m_availableHeight)
        return;
    m_availableHeight = settled;
    emit layoutChanged();
}

void ComposerModel::setBottomInset(double inset)
{
    const double settled = Quorvel::ComposerBottomSpacing::settled(m_bottomInset, inset);
    if (settled == m_bottomInset)
        return;
    m_bottomInset = settled;
    emit layoutChanged();
}

bool ComposerModel::canSendWith(bool hasReadyAttachments, bool hasUnreadyItems) const
{
    return Quorvel::canSendReply(m_draft, m_isSending, hasReadyAttachments, hasUnreadyItems);
}

bool ComposerModel::isHeightTight() const
{
    return Quorvel::ComposerHeightBudget::isTight(m_availableHeight, false);
}

int ComposerModel::minimumLines() const
{
    return lineLimitsFor(isHeightTight()).min;
}

int ComposerModel::maximumLines() const
{
    return lineLimitsFor(isHeightTight()).max;
}

double ComposerModel::bottomOverlap() const
{
    // No on-screen keyboard pushes the desktop composer up.
    return Quorvel::ComposerBottomSpacing::overlap(false, m_bottomInset);
}

void ComposerModel::handleReturn()
{
    if (Quorvel::CannedResponseTrigger::activeQuery(m_draft))
        return;
    if (!canSend()) {
        // The one reason the agent cannot see from the text: say it rather than do nothing.
        if (m_hasUnreadyAttachments && !m_isSending) {
            //: Notice when Return is pressed while an attachment is still uploading or failed
            //% "The reply can go once every attachment is ready. Remove any that failed."
            emit noticeRaised(qtTrId("composer.attach.notReady"));
        }
        return;
    }
    emit sendRequested();
}

void ComposerModel::sendTapped()
{
    if (canSend())
        emit sendRequested();
}

std::optional<StoredDraft> ComposerModel::storedDraft() const
{
    return m_autosave ? m_autosave->storedDraft() : std::nullopt;
}

void ComposerModel::removeSentText(const QString &sent)
{
    emit replySent();
    const std::optional<QString> rest = StoredDraft::afterSend(m_draft, sent);
    if (!rest || *rest == m_draft)
        return;
    emit sentTextRemoved(static_cast<int>(m_draft.size() - rest->size()));
    setDraft(*rest);
}

void ComposerModel::insertDictatedText(const QString &transcript, std::optional<int> caret)
{
    const auto length = static_cast<int>(m_draft.size());
    int position = std::clamp(caret.value_or(length), 0, length);
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, m_draft);
    boundaries.setPosition(position);
    if (!boundaries.isAtBoundary())
        position = length;
    const QString joined
        = DictationTexts::joinDictatedText(m_draft.first(position), transcript, m_draft.sliced(position));
    emit textInserted(position, joined.sliced(position, joined.size() - m_draft.size()));
    setDraft(joined);
}

void ComposerModel::showDictationFailure(const Quorvel::DictationRecorder::Failure &failure)
{
    if (const auto *failed = failure.as<Quorvel::DictationRecorder::Failure::TranscriptionFailed>();
        failed && Quorvel::isCancellationError(failed->error))
        return;
    emit noticeRaised(DictationTexts::failureMessage(failure));
}

void ComposerModel::attachDictation(DictationController *controller)
{
    if (!controller)
        return;
    m_dictation = controller;
    controller->setSession(m_session);
    QPointer<ComposerModel> composer(this);
    controller->setHooks({
        .insert =
            [composer](const QString &text, std::optional<int> caret) {
                if (composer)
                    composer->insertDictatedText(text, caret);
            },
        .report =
            [composer](const Quorvel::DictationRecorder::Failure &failure) {
                if (composer)
                    composer->showDictationFailure(failure);
            },
        // Made when an upload starts, for a transcript that comes once the controller is gone: into
        // this composer while it lives, else into the conversation's stored draft.
        .makeLateInsert = [composer]() -> std::function<void(const QString &)> {
            if (!composer)
                return {};
            return [composer, stored = composer->storedDraft()](const QString &text) {
                if (composer)
                    composer->insertDictatedText(text, std::nullopt);
                else if (stored)
                    stored->insertAtEnd(text, &DictationTexts::joinDictatedText);
            };
        },
    });
}

std::optional<QString> ComposerModel::rememberedTranslationTarget() const
{
    const std::optional<Quorvel::ComposerDraftScope> scope = m_scope ? m_scope() : std::nullopt;
    if (!m_store || !scope || m_conversationId.isEmpty())
        return std::nullopt;
    return m_store->translationTarget(*scope, m_conversationId);
}

void ComposerModel::rememberTranslationTarget(const std::optional<QString> &locale) const
{
    const std::optional<Quorvel::ComposerDraftScope> scope = m_scope ? m_scope() : std::nullopt;
    if (m_store && scope && !m_conversationId.isEmpty())
        m_store->setTranslationTarget(locale, *scope, m_conversationId);
}

void ComposerModel::useDrafts(Quorvel::ComposerDraftStore &store, ComposerDraftAutosave::ScopeSource scope)
{
    m_store = &store;
    m_scope = std::move(scope);
}

void ComposerModel::start()
{
    if (std::exchange(m_isStarted, true))
        return;
    // The session may have come after the view attached the microphone.
    if (m_dictation)
        m_dictation->setSession(m_session);
    CommandCenter::shared().registerComposer(
        m_commandsId, [this] { emit focusRequested(); }, [this] { handleReturn(); });
    if (Quorvel::ComposerDraftStore *drafts = m_session ? ComposerDrafts::storeOf(*m_session) : nullptr;
        !m_store && drafts) {
        m_store = drafts;
        m_scope = [session = m_session]() -> std::optional<Quorvel::ComposerDraftScope> {
            return session ? draftScope(*session) : std::nullopt;
        };
    }
    if (!m_store || m_conversationId.isEmpty())
        return;
    m_autosave = std::make_unique<ComposerDraftAutosave>(*m_store, m_scope, m_conversationId);
    const std::optional<Quorvel::ComposerDraft> saved = m_autosave->restore(m_draft);
    if (!saved)
        return;
    // What comes back is what is stored: half of it must not be saved over the whole.
    m_isRestoring = true;
    // A saved reply leaves the mode as it is; only a note switches it.
    if (saved->isInternalNote)
        setInternalNote(true);
    setDraft(saved->text);
    m_isRestoring = false;
}

void ComposerModel::appear()
{
    start();
    emit appeared();
}

void ComposerModel::autosave()
{
    if (m_autosave && !m_isRestoring)
        m_autosave->save(m_draft, m_isInternalNote);
}

void ComposerModel::updateCanSend(bool before)
{
    if (canSend() != before)
        emit canSendChanged();
}

} // namespace Kestrio
