#pragma once

#include "QuorvelKit/Networking/HTTPTransport.h"
#include "QuorvelKit/Networking/QuorvelError.h"

#include <QList>
#include <QQueue>

#include <variant>

namespace Kestrio::Testing {

//! An HTTPTransport for tests: records every request it is given and answers each with the next
//! scripted answer (a response, or a QuorvelError to throw), one event-loop turn later, as a real
//! transport would. A stop requested meanwhile ends the send as cancelled; running out of answers
//! fails the send with a transport error.
class ScriptedHTTPTransport final : public Quorvel::HTTPTransport {
public:
    using Answer = std::variant<Quorvel::HTTPResponse, Quorvel::QuorvelError>;

    void enqueue(const Answer &answer) { m_answers.enqueue(answer); }
    [[nodiscard]] const QList<Quorvel::HTTPRequest> &requests() const { return m_requests; }
    [[nodiscard]] qsizetype pendingAnswers() const { return m_answers.size(); }

    [[nodiscard]] QCoro::Task<Quorvel::HTTPResponse> send(Quorvel::HTTPRequest request,
                                                          std::stop_token stop = {}) override;
    void preconnect(const QUrl &server) override { m_preconnected.append(server); }
    //! The servers asked to be connected to ahead of requests, in order.
    [[nodiscard]] const QList<QUrl> &preconnected() const { return m_preconnected; }

private:
    QList<Quorvel::HTTPRequest> m_requests;
    QList<QUrl> m_preconnected;
    QQueue<Answer> m_answers;
};

} // namespace Kestrio::Testing

// A column type of the tests that script answers.
Q_DECLARE_METATYPE(Kestrio::Testing::ScriptedHTTPTransport::Answer)
