#pragma once

#include "AIConsent/AIConsentPrompt.h"
#include "Composer/ComposerModel.h"
#include "QuickReplies/CannedResponseResults.h"
#include "QuickReplies/CannedResponseStore.h"
#include "Translation/DraftTranslator.h"

#include "QuorvelKit/Composer/CannedResponseUsage.h"
#include "QuorvelKit/Composer/CannedResponsesAPI.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

//! What the composer stacks above its text box for quick replies and draft translation: the list
//! shared by the inline suggestions and the picker, the suggestions for the "/" shortcut being
//! typed, the insertion of a picked reply into the draft, the report of the replies a sent message
//! carried, and the Translate chip's translator with the conversation's remembered language.
class ComposerAccessories : public QObject {
    Q_OBJECT
    QML_ELEMENT
    //! Set once, by the composer view.
    Q_PROPERTY(Kestrio::ComposerModel *composer READ composer WRITE setComposer NOTIFY composerChanged)
    Q_PROPERTY(Kestrio::CannedResponseStore *quickReplies READ quickReplies CONSTANT)
    //! The best eight matches of the shortcut being typed.
    Q_PROPERTY(Kestrio::CannedResponseResults *suggestions READ suggestions CONSTANT)
    //! A "/" shortcut, even an empty one, ends the draft.
    Q_PROPERTY(bool showsSuggestions READ showsSuggestions NOTIFY showsSuggestionsChanged)
    Q_PROPERTY(Kestrio::DraftTranslator *translator READ translator CONSTANT)
    //! The screen's consent prompt, held weakly; without one the consent as it stands answers.
    Q_PROPERTY(
        Kestrio::AIConsentPrompt *consentPrompt READ consentPrompt WRITE setConsentPrompt NOTIFY consentPromptChanged)

public:
    static constexpr int suggestionLimit = 8;

    explicit ComposerAccessories(QObject *parent = nullptr);

    //! Whether the row of chips shows: never short of height; else while the text has the focus,
    //! the draft holds anything (a space too), a translation can be undone or runs, or the reply is
    //! an internal note.
    Q_INVOKABLE [[nodiscard]] static bool showsChipRow(bool isHeightTight, bool isInputFocused, const QString &draft,
                                                       bool canUndoTranslation, bool isTranslating,
                                                       bool isInternalNote);
    [[nodiscard]] AIConsentPrompt *consentPrompt() const { return m_consentPrompt; }
    void setConsentPrompt(AIConsentPrompt *prompt);

    [[nodiscard]] ComposerModel *composer() const { return m_composer; }
    void setComposer(ComposerModel *composer);
    [[nodiscard]] CannedResponseStore *quickReplies() { return &m_store; }
    [[nodiscard]] CannedResponseResults *suggestions() { return &m_suggestions; }
    [[nodiscard]] bool showsSuggestions() const { return m_showsSuggestions; }
    [[nodiscard]] const Quorvel::CannedResponseUsage &usage() const { return m_usage; }
    [[nodiscard]] DraftTranslator *translator() { return &m_translator; }

    //! An inline suggestion replaces the shortcut being typed.
    Q_INVOKABLE void insertSuggestion(const QString &responseId);
    //! A reply picked in the sheet goes in place of a shortcut, else after the text.
    Q_INVOKABLE void insertPicked(const QString &responseId);
    //! The suggestions' Retry: asks the server again.
    Q_INVOKABLE void retryQuickReplies();
    //! Escape: the suggestions go until the shortcut being typed changes.
    Q_INVOKABLE void dismissSuggestions();
    //! The Translate chip: the draft as it is now, translated; the outcome lands in the notice bar.
    Q_INVOKABLE void translateDraft();
    //! A language picked in the menu, remembered for the conversation; translated at once when asked.
    Q_INVOKABLE void chooseTranslationLanguage(const QString &locale, bool translateNow);
    //! Puts back the draft from before the translation.
    Q_INVOKABLE void undoTranslation();

signals:
    void composerChanged();
    void showsSuggestionsChanged();
    void consentPromptChanged();

private:
    void draftChanged();
    void setShowsSuggestions(bool shows);
    void sendingChanged();
    void replySent();
    //! On each appearance: the remembered language, the quick replies and the availability of
    //! translation, each asked only when not known yet.
    void prepareConversation();
    [[nodiscard]] static QCoro::Task<> checkTranslation(QPointer<ComposerAccessories> self);
    [[nodiscard]] static QCoro::Task<> translate(QPointer<ComposerAccessories> self, QString draft);
    //! Each id in turn; a failed report is dropped and the next one follows.
    [[nodiscard]] static QCoro::Task<> reportUse(Quorvel::CannedResponsesAPI api, QStringList ids);

    QPointer<ComposerModel> m_composer;
    CannedResponseStore m_store;
    CannedResponseResults m_suggestions;
    Quorvel::CannedResponseUsage m_usage;
    DraftTranslator m_translator;
    QPointer<AIConsentPrompt> m_consentPrompt;
    bool m_showsSuggestions = false;
    //! The shortcut whose suggestions the agent sent away.
    std::optional<QString> m_dismissedQuery;
};

} // namespace Kestrio
