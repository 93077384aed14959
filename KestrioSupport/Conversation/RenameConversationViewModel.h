#pragma once

#include "QuorvelKit/Inbox/ConversationTitleResult.h"
#include "QuorvelKit/Inbox/InboxAPI.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

class AppSession;
class ConversationContext;
class ConversationTitleStore;
class ConversationViewModel;

//! The rename sheet of the open conversation: the title being typed with its count, whether it can
//! be saved, and saving it. A saved title is recorded at once in the title store, so lists and the
//! header show it before the next reload, and the screen's notice says what changed. A save that
//! ends after the sheet (or the screen) has gone still records the title. Main thread only.
class RenameConversationViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The conversation screen makes its rename sheet.")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    //! The name shown while the conversation has no custom title: the empty field's placeholder.
    Q_PROPERTY(QString visitorName READ visitorName NOTIFY began)
    //! The conversation had a custom title when the sheet opened: Clear title is offered.
    Q_PROPERTY(bool hasCurrentTitle READ hasCurrentTitle NOTIFY began)
    //! "count/limit", such as "12/60".
    Q_PROPERTY(QString counterText READ counterText NOTIFY textChanged)
    Q_PROPERTY(bool isTooLong READ isTooLong NOTIFY textChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    //! The last failure; empty when there is none.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    //! The longest title the sheet lets through, in Unicode scalars.
    static constexpr qsizetype limit = 60;

    //! Both outlive the sheet's state: the screen owns them all. The context's session has the API
    //! and title store the sheet uses, its conversation is the one it renames.
    RenameConversationViewModel(const ConversationContext &context, ConversationViewModel &model,
                                QObject *parent = nullptr);

    //! Prepares the sheet for the open conversation: the current title (the title store's entry,
    //! else the loaded title, trimmed) in the field, the visitor's name, no error.
    Q_INVOKABLE void begin();

    [[nodiscard]] const QString &text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] const QString &visitorName() const { return m_visitorName; }
    [[nodiscard]] const std::optional<QString> &currentTitle() const { return m_currentTitle; }
    [[nodiscard]] bool hasCurrentTitle() const { return m_currentTitle.has_value(); }
    [[nodiscard]] QString counterText() const;
    [[nodiscard]] bool isTooLong() const;
    //! The typed title, once normalised, is the current one (both empty counts as the same).
    [[nodiscard]] bool isUnchanged() const;
    [[nodiscard]] bool canSave() const;
    [[nodiscard]] bool isSaving() const { return m_isSaving; }
    [[nodiscard]] const QString &errorText() const { return m_errorText; }

    //! The Unicode scalars of the title once white space is normalised; 0 for a blank one.
    [[nodiscard]] static qsizetype characterCount(const QString &title);
    //! The notice after a save: updated, or cleared back to the visitor's name.
    [[nodiscard]] static QString savedNotice(const Quorvel::ConversationTitleResult &result);

    //! Save and Return: sends the title unless it is unchanged or a save runs; a title over the
    //! limit only shows why.
    Q_INVOKABLE void save();
    //! Empties the field and saves, which removes the custom title.
    Q_INVOKABLE void clearTitle();

signals:
    void textChanged();
    void began();
    void canSaveChanged();
    void isSavingChanged();
    void errorTextChanged();
    //! The title was saved: the sheet closes.
    void saved();

private:
    //! Runs on its own: not tied to the sheet, which may go while it waits.
    [[nodiscard]] static QCoro::Task<> send(QPointer<RenameConversationViewModel> self, QPointer<AppSession> session,
                                            QPointer<ConversationTitleStore> titles, Quorvel::ServerProfile server,
                                            Quorvel::InboxAPI api, QString conversationId, QString title);
    [[nodiscard]] ConversationTitleStore &titles() const;
    void finishSaved(const Quorvel::ConversationTitleResult &result);
    void setSaving(bool saving);
    void setErrorText(const QString &text);

    const ConversationContext &m_context;
    ConversationViewModel &m_model;
    QString m_text;
    std::optional<QString> m_currentTitle;
    QString m_visitorName;
    QString m_errorText;
    bool m_isSaving = false;
};

} // namespace Kestrio
