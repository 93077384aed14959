#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

class AgentSessions;
class ConversationStore;

//! Translating a message of the bearer's workspace into a target locale: the seeded visitor lines in
//! other languages have their translations; any other text counts as English, translated into
//! another locale by naming the locale before it. A message into its own language is
//! "same_language"; a repeat of a translation says it came from the cache.
class TranslationRoutes {
public:
    TranslationRoutes(const ConversationStore &store, const AgentSessions &sessions);

    void addTo(QHttpServer &http);

private:
    [[nodiscard]] QHttpServerResponse translate(const QString &messageId, const QHttpServerRequest &request);

    const ConversationStore &m_store;
    const AgentSessions &m_sessions;
    //! "<workspace>/<message>/<locale>" of every translation given, for the "cached" flag.
    QSet<QString> m_given;
};

} // namespace StandIn
