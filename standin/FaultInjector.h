#pragma once

#include "FaultKind.h"
#include "RandomFaults.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;

namespace StandIn {

//! Failures that tests order in advance: "answer the next N requests of this method and path with
//! this status and body, after this delay", or late with the route's own answer, or with a
//! connection that closes (before the route runs, or after it ran and before its answer left);
//! and, for long runs, faults at random from a plan. The server consults it before any route
//! answers, so every route (the inbox, sign-in, anything) can be made to fail without knowing
//! about it.
class FaultInjector {
public:
    struct Fault {
        //! "GET", "POST", ...; empty matches any method.
        QString method;
        //! The path with its leading "/"; a trailing "*" matches every path that starts with the rest.
        QString path;
        int times = 1;
        int status = 500;
        QByteArray body;
        int delayMilliseconds = 0;
        //! The status and body, or what else happens once the delay has passed.
        FaultKind kind = FaultKind::status;
        //! Sent as "Retry-After" with the status, in seconds; none sends no such header.
        std::optional<int> retryAfterSeconds{};

        //! {"method", "path", "times", "kind", "status", "body", "delayMs", "retryAfter"}; only "path"
        //! is required.
        //! A text body is sent as it is, an object or array as JSON. None, with the reason in error,
        //! when the object does not describe a fault.
        [[nodiscard]] static std::optional<Fault> fromJson(const QJsonObject &object, QString &error);
    };

    //! How many requests the injector answered in place of their routes: by kind, and those of the
    //! kind "status" by status.
    struct Counts {
        QMap<FaultKind, int> kinds;
        QMap<int, int> statuses;

        //! {"status", "slow", "truncated", "noAnswer", "unanswered": counts, "statuses": {"503": count,
        //! ...}}.
        [[nodiscard]] QJsonObject toJson() const;
    };

    void add(Fault fault);
    void clear() { m_faults.clear(); }

    //! Faults at random from now on, the plan's sequence starting from its seed. Faults ordered
    //! with `add` come first; requests of the "/test/" controls never get one.
    void setPlan(FaultPlan plan) { m_random.emplace(std::move(plan)); }
    //! No faults at random any more, until a plan is set again; the counts stay.
    void clearPlan() { m_random.reset(); }
    [[nodiscard]] const Counts &counts() const { return m_counts; }
    //! Forgets the faults, the plan and the counts.
    void reset();

    //! The first fault for this request, used up once; none when no fault matches.
    [[nodiscard]] std::optional<Fault> take(const QString &method, const QString &path);

    //! Puts the injector in front of every route of the server, and adds its controls (loopback
    //! peers only): "/test/faults" (POST adds a fault, DELETE clears them), "/test/faults/plan" (PUT
    //! sets the plan, DELETE clears it) and GET "/test/faults/counts". `answered` sees each faulted
    //! request, and a slow one when its route does not.
    void install(QHttpServer &http, std::function<void(const QHttpServerRequest &)> answered);

private:
    //! What the injector does to a request it claimed.
    struct Strike {
        FaultKind kind = FaultKind::status;
        int status = 500;
        QByteArray body;
        std::optional<int> retryAfterSeconds{};
        int delayMilliseconds = 0;
    };

    [[nodiscard]] std::optional<Strike> claim(const QString &method, const QString &path);
    void strike(QHttpServer &http, const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void passOn(QHttpServer &http, const QHttpServerRequest &request, QHttpServerResponder &responder);

    QList<Fault> m_faults;
    std::optional<RandomFaults> m_random;
    Counts m_counts;
    std::function<void(const QHttpServerRequest &)> m_answered;
    //! What the injector claimed the request being routed for; its answer takes it.
    std::optional<Strike> m_claimed;
    //! The request that a slow fault hands back to the routes, which the injector lets by.
    const QHttpServerRequest *m_passing = nullptr;
};

} // namespace StandIn
