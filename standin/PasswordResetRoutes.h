#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

class SeedData;

//! "api/v1/auth/password-reset/{request,verify,complete}": an agent asks for a reset, the reset
//! token "mailed" to the agent is checked and exchanged for a new password. Nothing is really sent:
//! tests read the token with lastToken, as an agent would from the mail.
class PasswordResetRoutes {
public:
    struct Behaviour {
        //! Every reset route answers 429, with this "Retry-After" value unless it is empty.
        bool rateLimited = false;
        QString retryAfter;
    };

    //! The server's own rule, stricter than the app's, so that its "weak_password" can be reached.
    static constexpr qsizetype minimumPasswordLength = 10;
    static constexpr qint64 tokenLifetimeSeconds = 30LL * 60;

    explicit PasswordResetRoutes(const SeedData &seed);

    void addTo(QHttpServer &http);

    [[nodiscard]] const Behaviour &behaviour() const { return m_behaviour; }
    void setBehaviour(Behaviour behaviour) { m_behaviour = std::move(behaviour); }

    //! The last reset token issued for the address (any letter case).
    [[nodiscard]] std::optional<QString> lastToken(const QString &email) const;
    //! The password that a completed reset set for the address.
    [[nodiscard]] std::optional<QString> resetPassword(const QString &email) const;
    //! Makes every token issued so far expire.
    void expireTokens();

private:
    struct Ticket {
        QString email;
        QString tenantSlug;
        QString tenantName;
        QDateTime expiresAt;
    };

    [[nodiscard]] QHttpServerResponse requestReset(const QHttpServerRequest &request);
    [[nodiscard]] QHttpServerResponse verify(const QHttpServerRequest &request) const;
    [[nodiscard]] QHttpServerResponse complete(const QHttpServerRequest &request);
    [[nodiscard]] std::optional<Ticket> validTicket(const QString &token) const;
    [[nodiscard]] std::optional<QHttpServerResponse> rateLimitAnswer() const;

    const SeedData &m_seed;
    Behaviour m_behaviour;
    QHash<QString, Ticket> m_tickets;
    QHash<QString, QString> m_lastTokenByEmail;
    QHash<QString, QString> m_passwordByEmail;
};

} // namespace StandIn
