#pragma once

#include <functional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;

namespace StandIn {

//! Adds a route that claims every request `matches` picks, whatever its path looks like, and hands
//! it to `answer` with its responder. Routes are tried in the order they were added.
void addMatchingRoute(QHttpServer &http, std::function<bool(const QHttpServerRequest &)> matches,
                      std::function<void(const QHttpServerRequest &, QHttpServerResponder &&)> answer);

} // namespace StandIn
