#pragma once

#include "QuorvelKit/Accounts/RememberedWorkspaceStore.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/Networking/WorkspaceChoice.h"

#include <QObject>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace Kestrio {

//! The workspace the agent last used on each server. `current` is the one of the product's own
//! server, which the sign-in screens show; other servers' workspaces go to the store only.
//! Main thread only. Also keeps the one-time e-mail prefill of the sign-in form.
class WorkspaceMemory : public QObject {
    Q_OBJECT

public:
    //! The process's memory over the application's settings, made on first use.
    [[nodiscard]] static WorkspaceMemory &shared();

    //! Over the settings (which must outlive it) and base key; starts with what was remembered.
    WorkspaceMemory(QSettings &settings, QString key, QObject *parent = nullptr);

    [[nodiscard]] const std::optional<Quorvel::WorkspaceChoice> &current() const { return m_current; }
    //! The remembered workspace of every server, and the last server used.
    [[nodiscard]] const Quorvel::RememberedWorkspaceStore &store() const { return m_store; }

    //! Remembers the product server's workspace; announces a change only when there is one.
    void setCurrent(const QString &slug, const QString &name);
    //! Remembers the workspace of an account that became active or signed in on the server; the
    //! name comes from the known choice, else from what was remembered, else is the slug.
    void remember(const std::optional<QString> &slug, const std::optional<Quorvel::WorkspaceChoice> &known,
                  const Quorvel::ServerProfile &server);
    //! Remembers the workspace a server reported; nothing without a slug or a name.
    void record(const std::optional<QString> &slug, const std::optional<QString> &name,
                const Quorvel::ServerProfile &server);
    //! The remembered name of the product server's workspace with this slug (any letter case), else
    //! the slug.
    [[nodiscard]] QString displayName(const QString &slug) const;

    //! Offers the address to the next sign-in form, once.
    void setLoginEmailPrefill(const QString &email);
    //! The pending prefill, once; cleared in any case.
    [[nodiscard]] std::optional<QString> takeLoginEmailPrefill();

signals:
    void currentChanged();

private:
    void rememberFor(const QString &slug, const QString &name, const Quorvel::ServerProfile &server);

    std::unique_ptr<QSettings> m_ownSettings;
    Quorvel::RememberedWorkspaceStore m_store;
    std::optional<Quorvel::WorkspaceChoice> m_current;
    std::optional<QString> m_loginEmailPrefill;
};

} // namespace Kestrio
