#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QHttpServer;
class QHttpServerRequest;

namespace StandIn {

//! Failures that tests order in advance: "answer the next N requests of this method and path with
//! this status and body, after this delay". The server consults it before any route answers, so
//! every route (the inbox, sign-in, anything) can be made to fail without knowing about it.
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

        //! {"method", "path", "times", "status", "body", "delayMs"}; only "path" is required. A text
        //! body is sent as it is, an object or array as JSON. None, with the reason in error, when the
        //! object does not describe a fault.
        [[nodiscard]] static std::optional<Fault> fromJson(const QJsonObject &object, QString &error);
    };

    void add(Fault fault);
    void clear() { m_faults.clear(); }
    [[nodiscard]] bool isEmpty() const { return m_faults.isEmpty(); }

    //! The first fault for this request, used up once; none when no fault matches.
    [[nodiscard]] std::optional<Fault> take(const QString &method, const QString &path);
    [[nodiscard]] bool matches(const QString &method, const QString &path) const;

    //! Puts the injector in front of every route of the server, and adds "/test/faults" (POST adds
    //! a fault, DELETE clears them; loopback peers only). `answered` sees each faulted request.
    void install(QHttpServer &http, std::function<void(const QHttpServerRequest &)> answered);

private:
    [[nodiscard]] qsizetype indexOf(const QString &method, const QString &path) const;

    QList<Fault> m_faults;
};

} // namespace StandIn
