#pragma once

class QHttpServer;

namespace StandIn {

//! Routes that only tests use, under "/test/": answers a real server gives rarely or never on
//! demand (any status, an echo of the request, a redirect, a body that stalls).
void addTestRoutes(QHttpServer &http);

} // namespace StandIn
