#pragma once

#include "QuorvelKit/Inbox/InboxAPI.h"
#include "QuorvelKit/Models/ConversationRating.h"
#include "QuorvelKit/Models/VisitorProfileResponse.h"
#include "Rating/ConversationRatingViewModel.h"
#include "VisitorProfile/VisitorProfileRows.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimeZone>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

Q_MOC_INCLUDE("Session/AppSession.h")

namespace Kestrio {

class AppSession;

//! The visitor profile of one conversation: loads the visitor and their other conversations, and
//! keeps the list and the live presence line. Made for each showing of the profile; nothing is kept
//! between showings. Main thread only.
class VisitorProfileViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kestrio::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)
    //! The conversation the profile was opened from; its history row is marked current.
    Q_PROPERTY(QString conversationId READ conversationId WRITE setConversationId NOTIFY conversationIdChanged)
    //! The rating of that conversation, shown in the profile as it is when set; none shows none.
    Q_PROPERTY(Kestrio::ConversationRatingViewModel *rating READ rating WRITE setRating NOTIFY ratingChanged)
    Q_PROPERTY(Kestrio::VisitorProfileRows *rows READ rows CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool hasVisitor READ hasVisitor NOTIFY visitorChanged)
    //! The message of the last failed load; empty when there is none.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(QString title READ title NOTIFY visitorChanged)
    Q_PROPERTY(QString presenceText READ presenceText NOTIFY presenceChanged)
    //! "online", "away" or "offline": the presence line's colour.
    Q_PROPERTY(QString presenceState READ presenceState NOTIFY presenceChanged)

public:
    using Clock = std::function<QDateTime()>;

    //! How often the presence line is worked out again.
    static constexpr std::chrono::seconds presenceRefresh{30};

    explicit VisitorProfileViewModel(QObject *parent = nullptr);
    VisitorProfileViewModel(Clock now, QObject *parent);

    [[nodiscard]] AppSession *session() const;
    void setSession(AppSession *session);
    [[nodiscard]] const QString &conversationId() const { return m_conversationId; }
    void setConversationId(const QString &conversationId);
    [[nodiscard]] ConversationRatingViewModel *rating() const;
    void setRating(ConversationRatingViewModel *rating);
    [[nodiscard]] VisitorProfileRows *rows() { return &m_rows; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] bool hasVisitor() const { return m_profile.has_value(); }
    [[nodiscard]] const std::optional<Quorvel::VisitorProfileResponse> &profile() const { return m_profile; }
    [[nodiscard]] const QString &errorMessage() const { return m_errorMessage; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString presenceText() const;
    [[nodiscard]] QString presenceState() const;

    //! The visitor's name, else e-mail address, else "Anonymous visitor".
    [[nodiscard]] static QString title(const Quorvel::Visitor &visitor);
    //! "Online", "Away (last seen …)", "Offline (last seen …)" or "Offline" at the moment given.
    [[nodiscard]] static QString presenceText(const Quorvel::Visitor &visitor, const QDateTime &now,
                                              const QTimeZone &timeZone = QTimeZone::systemTimeZone());

    //! Loads the profile; a load over a shown profile shows no progress, and a failure keeps what is
    //! shown. Never throws.
    [[nodiscard]] QCoro::Task<> load(QString conversationId, Quorvel::InboxAPI api, AppSession &session);
    //! `load` of this model's conversation through the session's client, and the presence timer.
    Q_INVOKABLE void start();
    //! Puts the row's copy text on the clipboard.
    Q_INVOKABLE void copy(int row) const;
    //! Asks the presenter for the history row's conversation; the current one is not offered.
    Q_INVOKABLE void openConversation(int row);

signals:
    void sessionChanged();
    void conversationIdChanged();
    void ratingChanged();
    void isLoadingChanged();
    void visitorChanged();
    void errorMessageChanged();
    void presenceChanged();
    //! The agent chose another conversation of the visitor; the presenter closes the profile first.
    void openConversationRequested(const QString &conversationId);

private:
    [[nodiscard]] QCoro::Task<> loadThroughSession();
    void rebuildRows();
    void setLoading(bool loading);
    void setErrorMessage(const QString &message);

    Clock m_now;
    QPointer<AppSession> m_session;
    QString m_conversationId;
    QPointer<ConversationRatingViewModel> m_ratingSource;
    std::optional<Quorvel::ConversationRating> m_rating;
    VisitorProfileRows m_rows;
    std::optional<Quorvel::VisitorProfileResponse> m_profile;
    bool m_isLoading = false;
    QString m_errorMessage;
    QTimer m_presenceTimer;
};

} // namespace Kestrio
