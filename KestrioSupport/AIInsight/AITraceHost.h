#pragma once

#include "AIInsight/AITraceTarget.h"
#include "QuorvelKit/AI/AIReplyTraceLookup.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <stop_token>

namespace Kestrio {

class AppSession;

//! The AI trace action of one open conversation: a message's "View AI trace" asks it to open the
//! sheet, and every sheet opened from the conversation looks traces up through its one lookup (100
//! messages remembered, at most 3 pages of 50 a lookup), so a trace found once is shown again
//! without a request. Main thread only.
class AITraceHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each conversation screen has its own")

public:
    static constexpr qint64 lookupCapacity = 100;
    static constexpr qint64 lookupPages = 3;
    static constexpr int pageSize = 50;

    explicit AITraceHost(QObject *parent = nullptr);

    void setConversationId(const QString &conversationId) { m_conversationId = conversationId; }
    void setSession(AppSession *session);

    //! Asks the screen for a new sheet on the message.
    Q_INVOKABLE void open(const Kestrio::AITraceTarget &target);
    //! Looks the message's trace up, paging back through the conversation with the session's inbox
    //! client. Throws the page request's failure; without a session, a cancellation.
    [[nodiscard]] QCoro::Task<Quorvel::AIReplyTraceLookup::Outcome> fetch(const AITraceTarget &target,
                                                                          const std::stop_token &stop) const;

signals:
    void openRequested(const Kestrio::AITraceTarget &target);

private:
    QString m_conversationId;
    QPointer<AppSession> m_session;
    Quorvel::AIReplyTraceLookup m_lookup{lookupCapacity, lookupPages};
};

} // namespace Kestrio
