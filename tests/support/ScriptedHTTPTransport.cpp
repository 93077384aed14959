/*
 * Replays a queue of prepared outcomes as a coroutine: each send logs its request, yields once to
 * the event loop, then returns or throws the head of the queue.
 */
#include "ScriptedHTTPTransport.h"

#include <QCoroTimer>

using namespace std::chrono_literals;

namespace Kestrio::Testing {

QCoro::Task<Quorvel::HTTPResponse> ScriptedHTTPTransport::send(Quorvel::HTTPRequest request, std::stop_token stop)
{
    m_requests.append(std::move(request));
    co_await QCoro::sleepFor(0ms);
    // Checked before the queue is touched, so a cancelled send leaves its answer for the next one.
    if (stop.stop_requested())
        throw Quorvel::QuorvelError::cancelled();
    if (m_answers.isEmpty())
        throw Quorvel::QuorvelError(Quorvel::QuorvelError::Transport{Quorvel::URLErrorCode::unknown,
                                                                     QStringLiteral("no scripted answer left")});
    Answer answer = m_answers.dequeue();
    if (auto *error = std::get_if<Quorvel::QuorvelError>(&answer))
        throw *error;
    co_return std::get<Quorvel::HTTPResponse>(std::move(answer));
}

} // namespace Kestrio::Testing
