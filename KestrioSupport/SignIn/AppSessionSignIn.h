#pragma once

#include "SignIn/SignInSession.h"

#include <QPointer>

namespace Kestrio {

class AppSession;

//! Signs in through the app's session, once one is given; before that an attempt fails.
class AppSessionSignIn final : public SignInSession {
public:
    explicit AppSessionSignIn(AppSession *session = nullptr) : m_session(session) { }

    [[nodiscard]] AppSession *session() const { return m_session; }
    void setSession(AppSession *session) { m_session = session; }

    [[nodiscard]] QCoro::Task<> signIn(QString email, QString password, std::optional<QString> workspaceSlug,
                                       std::optional<QString> workspaceName, Quorvel::ServerProfile server) override;
    [[nodiscard]] std::optional<QString> signedInWorkspaceSlug() const override;
    [[nodiscard]] std::optional<Quorvel::ServerProfile> activeServer() const override;

private:
    QPointer<AppSession> m_session;
};

} // namespace Kestrio
