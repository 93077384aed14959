#include "MatchingRoute.h"

#include <QAbstractHttpServer>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QHttpServerRouter>
#include <QHttpServerRouterRule>

namespace StandIn {

namespace {

//! Only to reach the server's way of making a responder for a socket, which is not public.
class ResponderSource : public QAbstractHttpServer {
public:
    using QAbstractHttpServer::makeResponder;
};

//! A rule whose own test decides, where the router would compare the path with a pattern.
class MatchingRule : public QHttpServerRouterRule {
public:
    MatchingRule(std::function<bool(const QHttpServerRequest &)> matches, RouterHandler handler)
        : QHttpServerRouterRule(QStringLiteral("/"), std::move(handler)), m_matches(std::move(matches))
    {
    }

protected:
    bool matches(const QHttpServerRequest &request, QRegularExpressionMatch *) const override
    {
        return m_matches(request);
    }

private:
    std::function<bool(const QHttpServerRequest &)> m_matches;
};

} // namespace

void addMatchingRoute(QHttpServer &http, std::function<bool(const QHttpServerRequest &)> matches,
                      std::function<void(const QHttpServerRequest &, QHttpServerResponder &&)> answer)
{
    auto handler = [answer = std::move(answer)](const QRegularExpressionMatch &, const QHttpServerRequest &request,
                                                QTcpSocket *socket) {
        answer(request, ResponderSource::makeResponder(request, socket));
    };
    // The rule's path takes no arguments, which the router learns from a view of that shape.
    const auto viewWithoutArguments = [] {};
    http.router()->addRule<decltype(viewWithoutArguments)>(
        std::make_unique<MatchingRule>(std::move(matches), std::move(handler)));
}

} // namespace StandIn
