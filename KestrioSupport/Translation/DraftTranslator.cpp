/*
 * Translates a reply draft for the customer: it learns whether the conversation allows
 * translation, asks for consent, sends the draft and writes the result back unless the draft was
 * edited meanwhile. checkAvailability and translate both rely on check, which sets the
 * availability and the inferred locale; that locale and the agent's own choice together give the
 * target. Failures come back from translate as texts to show. The undo record is changed on a copy
 * and stored through setUndo, so undoChanged goes out only for a real difference. Each coroutine
 * watches the translator through a QPointer, since it may be destroyed during a wait.
 */
#include "Translation/DraftTranslator.h"

#include "Controls/ComposerStrings.h"
#include "Controls/LanguageChange.h"
#include "Session/AppSession.h"
#include "Session/UserFacingMessage.h"

#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Networking/CaseValue.h"
#include "QuorvelKit/Translation/DraftTranslationTarget.h"
#include "QuorvelKit/Translation/TranslationPreferences.h"

#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

namespace {

// Without a way to ask, nothing is sent.
QCoro::Task<bool> refuse()
{
    co_return false;
}

} // namespace

DraftTranslator::DraftTranslator(QObject *parent) : QObject(parent)
{
    // Language names are looked up at each call, so a language change only has to announce the
    // properties that contain them.
    LanguageChange::notify(this, &DraftTranslator::targetChanged, &DraftTranslator::undoChanged);
}

void DraftTranslator::setChosenLocale(const std::optional<QString> &locale)
{
    if (locale == m_chosenLocale)
        return;
    m_chosenLocale = locale;
    emit targetChanged();
}

std::optional<QString> DraftTranslator::targetLocale() const
{
    // Worked out anew from both locales, which is why a change of either one emits targetChanged.
    return Quorvel::DraftTranslationTarget::effectiveTarget(m_chosenLocale, m_inferredLocale);
}

QString DraftTranslator::targetLanguageName() const
{
    const std::optional<QString> target = targetLocale();
    return target ? ComposerStrings::languageName(*target) : QString();
}

QString DraftTranslator::translateAccessibleName() const
{
    const std::optional<QString> target = targetLocale();
    return ComposerStrings::translateButtonA11y(target ? std::optional(ComposerStrings::languageName(*target))
                                                       : std::nullopt);
}

QString DraftTranslator::languageAccessibleName() const
{
    return ComposerStrings::translateLanguageA11y(targetLanguageName());
}

QVariantList DraftTranslator::languageItems() const
{
    QVariantList items;
    for (const QLatin1StringView supported : Quorvel::TranslationPreferences::supportedLocales) {
        const QString locale(supported);
        const QString name = ComposerStrings::languageName(locale);
        // The customer's language is marked by exact comparison, so it matters that check stores
        // the inferred locale in normalized form. With none inferred, no item is marked.
        items.append(QVariantMap{
            {u"locale"_s, locale},
            {u"label"_s, locale == m_inferredLocale ? ComposerStrings::customerLanguageItem(name) : name},
        });
    }
    return items;
}

std::optional<QString> DraftTranslator::undoLanguageName() const
{
    if (!m_undo.targetLocale)
        return std::nullopt;
    return ComposerStrings::languageName(*m_undo.targetLocale);
}

QString DraftTranslator::undoNote() const
{
    const std::optional<QString> name = undoLanguageName();
    return name ? ComposerStrings::translatedTo(*name) : QString();
}

void DraftTranslator::setAvailability(Availability availability, std::optional<QString> inferred)
{
    // Availability and inferred locale count as one state: a change in either emits both signals,
    // and both values are stored before the first signal, so a slot never sees a new one beside an
    // old one.
    if (availability == m_availability && inferred == m_inferredLocale)
        return;
    m_availability = availability;
    m_inferredLocale = std::move(inferred);
    emit availabilityChanged();
    emit targetChanged();
}

void DraftTranslator::setTranslating(bool translating)
{
    if (translating == m_isTranslating)
        return;
    m_isTranslating = translating;
    emit isTranslatingChanged();
}

void DraftTranslator::setUndo(const Quorvel::DraftTranslationUndo &undo)
{
    if (undo == m_undo)
        return;
    m_undo = undo;
    emit undoChanged();
}

QCoro::Task<> DraftTranslator::checkAvailability(QString conversationId, Quorvel::DraftTranslationAPI api, bool force)
{
    QPointer<DraftTranslator> self(this);
    // A check of this conversation already answered or on its way is enough.
    if (!force && (m_checkedConversationId == conversationId || m_checkingConversationId == conversationId))
        co_return;
    // Set before the wait, so that a second call for the same conversation returns at once instead
    // of asking twice.
    m_checkingConversationId = conversationId;
    co_await check(self, conversationId, std::move(api));
    // Another check may have taken the mark meanwhile: if A is asked and then B, the end of A
    // finds B here and must leave it.
    if (self && self->m_checkingConversationId == conversationId)
        self->m_checkingConversationId.reset();
}

QCoro::Task<> DraftTranslator::check(QPointer<DraftTranslator> self, QString conversationId,
                                     Quorvel::DraftTranslationAPI api)
{
    // No answer means the translator is gone; with an answer, self is valid and is used without a
    // further test.
    const auto answer = co_await Quorvel::settle(self, api.context(conversationId));
    if (!answer)
        co_return;
    if (answer->succeeded()) {
        // Only a definite answer marks the conversation as checked. After any other failure it
        // stays unmarked, so the next checkAvailability asks again.
        self->m_checkedConversationId = conversationId;
        const Quorvel::DraftTranslationContext &context = answer->value();
        if (context.available) {
            self->setAvailability(Availability::Available,
                                  Quorvel::DraftTranslationTarget::normalizedLocale(context.targetLocale));
        } else {
            self->setAvailability(Availability::NotEnabled, std::nullopt);
        }
        co_return;
    }
    try {
        // Rethrown to sort the failure by type. NotEnabled is as definite as an answer; other
        // translation errors leave the handler and end as Unknown below.
        std::rethrow_exception(answer->failure());
    } catch (const Quorvel::DraftTranslationError &error) {
        if (error.is<Quorvel::DraftTranslationError::NotEnabled>()) {
            self->m_checkedConversationId = conversationId;
            self->setAvailability(Availability::NotEnabled, std::nullopt);
            co_return;
        }
    } catch (const std::exception &) {
        // Unknown, and asked again next time.
    }
    // Drops the inferred locale but not the agent's choice, so translate can still have a target
    // while the availability is unknown.
    self->setAvailability(Availability::Unknown, std::nullopt);
}

// Returns the text to show the agent. None means success, a refused consent, a cancellation, a
// translation already running or a translator that is gone; a successful translation reaches the
// form through writeDraft.
QCoro::Task<std::optional<QString>> DraftTranslator::translate(QString conversationId, QString draft,
                                                               Quorvel::DraftTranslationAPI api,
                                                               QPointer<AppSession> session, ConsentCheck consent,
                                                               DraftReader currentDraft, DraftWriter writeDraft)
{
    QPointer<DraftTranslator> self(this);
    if (m_isTranslating)
        co_return std::nullopt;
    if (draft.trimmed().isEmpty()) {
        //: Clicked Translate with an empty draft
        //% "Write your reply first, then click Translate."
        co_return qtTrId("composer.translate.emptyDraft");
    }
    // Closes the gate tested above. Every return from here on with the translator still alive has
    // to open it again, or later clicks would be ignored.
    setTranslating(true);
    if (m_availability == Availability::Unknown)
        co_await check(self, conversationId, api);
    if (!self)
        co_return std::nullopt;
    if (m_availability == Availability::NotEnabled) {
        setTranslating(false);
        co_return featureNotEnabledText();
    }
    // Fixed for the rest of the run: a language picked during the waits below changes neither the
    // request nor the undo record.
    const std::optional<QString> target = targetLocale();
    if (!target) {
        // Tells two cases without a target apart: the context could not be loaded, so trying again
        // may help, or it was loaded without a usable language, so the agent has to choose.
        const bool unknown = m_availability == Availability::Unknown;
        setTranslating(false);
        if (unknown) {
            //: Could not load whether draft translation is available for this conversation
            //% "Couldn’t check translation for this conversation. Please try again."
            co_return qtTrId("composer.translate.contextFailed");
        }
        //: Clicked Translate before any target language is known or chosen
        //% "Choose a language to translate into first."
        co_return qtTrId("composer.translate.chooseLanguageFirst");
    }
    // A missing consent check takes the same path as a declined one, so the draft is not sent and
    // no message appears.
    QCoro::Task<bool> asking = consent ? consent() : refuse();
    const auto agreed = co_await Quorvel::settle(self, std::move(asking));
    if (!agreed)
        co_return std::nullopt;
    // A consent check that fails counts as a no.
    if (!agreed->succeeded() || !agreed->value()) {
        setTranslating(false);
        co_return std::nullopt;
    }
    // The draft goes out untrimmed, and the same text is compared with the form's after the
    // answer, so even an added space counts as an edit.
    const auto translated = co_await Quorvel::settle(self, api.translate(conversationId, draft, *target));
    if (!translated)
        co_return std::nullopt;
    // Done before the outcome is sorted, so that none of the returns below has to do it.
    setTranslating(false);
    if (!translated->succeeded()) {
        if (Quorvel::isCancellationError(translated->failure()))
            co_return std::nullopt;
        co_return failureMessage(translated->failure(), session);
    }
    const Quorvel::DraftTranslationResult &result = translated->value();
    if (result.is<Quorvel::DraftTranslationResult::SameLanguage>())
        co_return ComposerStrings::translateSameLanguage(ComposerStrings::languageName(*target));
    // The pointer is used without a test, which relies on Translated being the only kind left
    // after SameLanguage. A further kind would need its own branch before this line.
    const QString text = result.as<Quorvel::DraftTranslationResult::Translated>()->text;
    // The agent may have typed while the server translated: that is never overwritten.
    if (!currentDraft || currentDraft() != draft) {
        //: Draft changed during translation
        //% "You edited the draft while it was being translated, so the translation wasn’t applied. "
        //% "Click Translate again."
        co_return qtTrId("composer.translate.draftChanged");
    }
    // Recorded before the draft is written: if the write leads to draftDidChange, the record
    // already knows the new text.
    Quorvel::DraftTranslationUndo undo = m_undo;
    undo.record(draft, text, *target);
    setUndo(undo);
    writeDraft(text);
    co_return std::nullopt;
}

// Does more than find a text: through message it can also change the availability and pass an
// error to the session.
QString DraftTranslator::failureMessage(const std::exception_ptr &failure, AppSession *session)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Quorvel::DraftTranslationError &error) {
        return message(error, session);
    } catch (const std::exception &) {
        return userFacingMessage(failure);
    }
    return userFacingMessage(failure);
}

QString DraftTranslator::message(const Quorvel::DraftTranslationError &error, AppSession *session)
{
    using E = Quorvel::DraftTranslationError;
    // Every kind of error has its own handler and there is no catch-all, so a kind added later
    // without one does not compile.
    return std::visit(
        Quorvel::Overloaded{
            [](const E::RateLimited &) -> QString {
                //: Draft translation rate limited
                //% "Too many translations in a short time. Wait a minute and try again."
                return qtTrId("composer.translate.rateLimited");
            },
            [](const E::TooLong &tooLong) -> QString { return ComposerStrings::translateTooLong(tooLong.limit); },
            [session](const E::Other &other) -> QString {
                // The session may have ended during the request. The agent gets the text either
                // way.
                if (session)
                    session->handleAPIError(std::make_exception_ptr(other.error));
                return userFacingMessage(other.error);
            },
            [this](const E::NotEnabled &) -> QString {
                // The server's refusal replaces what the earlier check found, so the next
                // translate stops before it asks for consent.
                setAvailability(Availability::NotEnabled, std::nullopt);
                return featureNotEnabledText();
            },
            [](const E::QuotaExhausted &) -> QString {
                //: Draft translation temporarily unavailable (e.g. usage exhausted). Never mention plans, pricing,
                //: upgrades, quotas or trials.
                //% "Translation isn’t available for your workspace right now. Ask your workspace admin."
                return qtTrId("neutral.translationUnavailableNow");
            },
            [](const E::EmptyDraft &) -> QString { return qtTrId("composer.translate.emptyDraft"); },
            [](const E::UpstreamFailed &) -> QString {
                //: Draft translation failed
                //% "Couldn’t translate right now. Please try again."
                return qtTrId("composer.translate.failed");
            },
        },
        error.value());
}

std::optional<QString> DraftTranslator::chooseLocale(const std::optional<QString> &pick)
{
    // What is kept may differ from the pick, since explicitChoice also looks at the inferred
    // locale. The caller gets the kept value back.
    setChosenLocale(Quorvel::DraftTranslationTarget::explicitChoice(pick, m_inferredLocale));
    return m_chosenLocale;
}

void DraftTranslator::draftDidChange(const QString &text)
{
    Quorvel::DraftTranslationUndo undo = m_undo;
    undo.draftDidChange(text);
    // Typing that leaves the record unchanged emits nothing.
    setUndo(undo);
}

std::optional<QString> DraftTranslator::takeUndoOriginal()
{
    Quorvel::DraftTranslationUndo undo = m_undo;
    std::optional<QString> original = undo.takeOriginal();
    // The changed record is stored before the original is returned, so the undo state is already
    // up to date when the caller puts the old text back.
    setUndo(undo);
    return original;
}

} // namespace Kestrio
