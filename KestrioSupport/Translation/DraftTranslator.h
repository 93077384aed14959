#pragma once

#include "QuorvelKit/Translation/DraftTranslationAPI.h"
#include "QuorvelKit/Translation/DraftTranslationUndo.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <functional>
#include <optional>

namespace Kestrio {

class AppSession;

//! The composer's draft translation: whether it is available in the conversation and which language
//! the visitor reads, the agent's own choice of language, one translation at a time behind the
//! consent, the translated text put in only when the draft did not change meanwhile, and the
//! one-step undo. Every outcome becomes at most one message for the composer. Main thread only.
class DraftTranslator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composer's accessories own it")
    Q_PROPERTY(Availability availability READ availability NOTIFY availabilityChanged)
    Q_PROPERTY(bool isTranslating READ isTranslating NOTIFY isTranslatingChanged)
    //! The language a translation goes into; empty when none is known or chosen.
    Q_PROPERTY(QString targetLocale READ targetLocaleText NOTIFY targetChanged)
    Q_PROPERTY(QString targetLanguageName READ targetLanguageName NOTIFY targetChanged)
    //! The spoken names of the Translate chip and of the language menu.
    Q_PROPERTY(QString translateAccessibleName READ translateAccessibleName NOTIFY targetChanged)
    Q_PROPERTY(QString languageAccessibleName READ languageAccessibleName NOTIFY targetChanged)
    //! The languages of the menu: {locale, label}, the visitor's own marked.
    Q_PROPERTY(QVariantList languageItems READ languageItems NOTIFY targetChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY undoChanged)
    //! "Translated to …"; empty when the language of the last translation is unknown.
    Q_PROPERTY(QString undoNote READ undoNote NOTIFY undoChanged)

public:
    enum class Availability { Unknown, Available, NotEnabled };
    Q_ENUM(Availability)

    //! Asks for (or reports) the agent's consent to send the draft out; true when given.
    using ConsentCheck = std::function<QCoro::Task<bool>()>;
    using DraftReader = std::function<std::optional<QString>()>;
    using DraftWriter = std::function<void(const QString &)>;

    explicit DraftTranslator(QObject *parent = nullptr);

    [[nodiscard]] Availability availability() const { return m_availability; }
    //! The server's language for the visitor, normalised; only while available.
    [[nodiscard]] const std::optional<QString> &inferredLocale() const { return m_inferredLocale; }
    [[nodiscard]] const std::optional<QString> &chosenLocale() const { return m_chosenLocale; }
    //! The composer restores the remembered choice here.
    void setChosenLocale(const std::optional<QString> &locale);
    [[nodiscard]] bool isTranslating() const { return m_isTranslating; }
    [[nodiscard]] const Quorvel::DraftTranslationUndo &undo() const { return m_undo; }
    [[nodiscard]] std::optional<QString> targetLocale() const;
    [[nodiscard]] QString targetLocaleText() const { return targetLocale().value_or(QString()); }
    [[nodiscard]] QString targetLanguageName() const;
    [[nodiscard]] QString translateAccessibleName() const;
    [[nodiscard]] QString languageAccessibleName() const;
    [[nodiscard]] QVariantList languageItems() const;
    [[nodiscard]] bool canUndo() const { return m_undo.canUndo(); }
    [[nodiscard]] std::optional<QString> undoLanguageName() const;
    [[nodiscard]] QString undoNote() const;

    //! Asks the server once per conversation (again when `force`); a failure leaves it unknown.
    [[nodiscard]] QCoro::Task<> checkAvailability(QString conversationId, Quorvel::DraftTranslationAPI api, bool force);
    //! Translates the draft as it was at the click; the message to show, or none.
    [[nodiscard]] QCoro::Task<std::optional<QString>> translate(QString conversationId, QString draft,
                                                                Quorvel::DraftTranslationAPI api,
                                                                QPointer<AppSession> session, ConsentCheck consent,
                                                                DraftReader currentDraft, DraftWriter writeDraft);
    //! The pick as an explicit choice (none when it is the visitor's own language or unsupported).
    std::optional<QString> chooseLocale(const std::optional<QString> &pick);
    //! An emptied draft empties the undo.
    void draftDidChange(const QString &text);
    //! The text from before the translation, and the undo emptied.
    [[nodiscard]] std::optional<QString> takeUndoOriginal();

    //! The message for a failed translation; may route the session's errors and mark the feature off.
    [[nodiscard]] QString message(const Quorvel::DraftTranslationError &error, AppSession *session);

signals:
    void availabilityChanged();
    void isTranslatingChanged();
    void targetChanged();
    void undoChanged();

private:
    void setAvailability(Availability availability, std::optional<QString> inferred);
    void setTranslating(bool translating);
    void setUndo(const Quorvel::DraftTranslationUndo &undo);
    [[nodiscard]] QString failureMessage(const std::exception_ptr &failure, AppSession *session);

    [[nodiscard]] static QCoro::Task<> check(QPointer<DraftTranslator> self, QString conversationId,
                                             Quorvel::DraftTranslationAPI api);

    Availability m_availability = Availability::Unknown;
    std::optional<QString> m_inferredLocale;
    std::optional<QString> m_chosenLocale;
    bool m_isTranslating = false;
    Quorvel::DraftTranslationUndo m_undo;
    std::optional<QString> m_checkedConversationId;
    std::optional<QString> m_checkingConversationId;
};

} // namespace Kestrio
