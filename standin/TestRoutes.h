#pragma once

#include <QString>

#include <functional>

class QHttpServer;
class QJsonObject;

namespace StandIn {

//! Routes that only tests use, under "/test/": answers a real server gives rarely or never on
//! demand (any status, an echo of the request, a redirect, a body that stalls).
void addTestRoutes(QHttpServer &http);

//! Adds a control that tests drive from outside the process: POST at the path, from loopback peers
//! only. `act` takes the body's JSON object (empty when there is no body) and returns why it
//! refuses it (a 400 with that message), or an empty text once it is done (a 204).
void addTestControl(QHttpServer &http, const QString &path, std::function<QString(const QJsonObject &)> act);

} // namespace StandIn
