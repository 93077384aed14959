#pragma once

#include "SignIn/SignInSession.h"

#include <QCoroTimer>
#include <QList>
#include <QQueue>

#include <exception>

namespace Kestrio::Testing {

//! A session for tests of the sign-in forms: records every attempt and answers each, one
//! event-loop turn later, with the next scripted answer: a failure, or a success that signs in to
//! the given workspace on the attempt's server. No answer left fails the attempt.
class ScriptedSignInSession final : public SignInSession {
public:
    struct Attempt {
        QString email;
        QString password;
        std::optional<QString> workspaceSlug;
        std::optional<QString> workspaceName;
        Quorvel::ServerProfile server;
    };

    //! A success signs in to this workspace.
    struct Success {
        QString workspaceSlug;
    };

    void succeed(const QString &workspaceSlug) { m_answers.enqueue(Success{workspaceSlug}); }
    template<typename Error>
    void fail(const Error &error)
    {
        m_answers.enqueue(std::make_exception_ptr(error));
    }

    [[nodiscard]] const QList<Attempt> &attempts() const { return m_attempts; }

    [[nodiscard]] QCoro::Task<> signIn(QString email, QString password, std::optional<QString> workspaceSlug,
                                       std::optional<QString> workspaceName, Quorvel::ServerProfile server) override
    {
        m_attempts.append({email, password, workspaceSlug, workspaceName, server});
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (m_answers.isEmpty())
            throw std::runtime_error("no scripted sign-in answer left");
        const auto answer = m_answers.dequeue();
        if (const auto *failure = std::get_if<std::exception_ptr>(&answer))
            std::rethrow_exception(*failure);
        m_slug = std::get<Success>(answer).workspaceSlug;
        m_server = server;
    }

    [[nodiscard]] std::optional<QString> signedInWorkspaceSlug() const override { return m_slug; }
    [[nodiscard]] std::optional<Quorvel::ServerProfile> activeServer() const override { return m_server; }

private:
    QList<Attempt> m_attempts;
    QQueue<std::variant<Success, std::exception_ptr>> m_answers;
    std::optional<QString> m_slug;
    std::optional<Quorvel::ServerProfile> m_server;
};

} // namespace Kestrio::Testing
