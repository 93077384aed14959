#pragma once

#include "QuorvelKit/Accounts/AccountDeletionChallenge.h"
#include "QuorvelKit/Accounts/AccountDeletionConfirmation.h"
#include "QuorvelKit/Accounts/AccountDeletionError.h"
#include "QuorvelKit/Accounts/AccountDeletionOwnerAction.h"
#include "QuorvelKit/Accounts/AccountDeletionPlan.h"
#include "QuorvelKit/Accounts/AccountDeletionReceipt.h"
#include "QuorvelKit/Networking/AuthManagerSource.h"
#include "QuorvelKit/Networking/HTTPResponse.h"
#include "QuorvelKit/Networking/HTTPTransport.h"

#include <QByteArray>
#include <QCoroTask>
#include <QUrl>

#include <memory>
#include <optional>
#include <stop_token>

namespace Quorvel {

//! The agent deletes their own account: the proof the server wants, what happens to the workspace,
//! and the deletion itself. Runs its own pipeline rather than APIClient's: no AI-consent gate, and
//! a 401 that names a deletion reason is the server's verdict, not an expired token, so it is final.
//! Every failure is an AccountDeletionError (a QuorvelError from below arrives as its `other`).
//! Keeps no state between calls: the account, its server and its token are looked up at each one.
class AccountAPI {
public:
    //! The body of the deletion: only the keys that are set are written.
    struct Payload {
        std::optional<QString> password{};
        std::optional<QString> code{};
        std::optional<QString> newOwnerId{};
        //! True or absent, never false.
        std::optional<bool> deleteWorkspace{};

        bool operator==(const Payload &) const = default;

        [[nodiscard]] static Payload of(const AccountDeletionConfirmation &confirmation,
                                        const std::optional<AccountDeletionOwnerAction> &ownerAction);
        [[nodiscard]] QByteArray toJson() const;
    };

    //! `baseURL` absent sends to the account's own API base; present, it must lie on its server.
    AccountAPI(std::shared_ptr<HTTPTransport> transport, std::shared_ptr<AuthManagerSource> authSource,
               std::optional<QUrl> baseURL = std::nullopt);

    [[nodiscard]] QCoro::Task<AccountDeletionChallenge> requestDeletionChallenge(std::stop_token stop = {}) const;
    [[nodiscard]] QCoro::Task<AccountDeletionPlan> fetchDeletionPlan(std::stop_token stop = {}) const;
    [[nodiscard]] QCoro::Task<AccountDeletionReceipt>
    deleteAccount(AccountDeletionConfirmation confirmation, std::optional<AccountDeletionOwnerAction> ownerAction,
                  std::stop_token stop = {}) const;

    //! The deletion reason an answer's error body names in "error"."details"."reason", when it is
    //! one of the twelve this client knows (exact text); none otherwise.
    [[nodiscard]] static std::optional<QString> deletionReason(const HTTPResponse &response);
    //! The error of a refused answer: its deletion reason's case, else `other` of the status mapping.
    [[nodiscard]] static AccountDeletionError errorOf(const HTTPResponse &response);

private:
    struct Request {
        QString method;
        QString path;
        std::optional<QByteArray> body;
    };

    //! One request through the pipeline; the answer's body when it is 2xx.
    [[nodiscard]] static QCoro::Task<QByteArray> send(AccountAPI api, Request request, std::stop_token stop);
    [[nodiscard]] static QCoro::Task<HTTPResponse> perform(std::shared_ptr<HTTPTransport> transport, Request request,
                                                           QUrl base, QString token, std::stop_token stop);

    std::shared_ptr<HTTPTransport> m_transport;
    std::shared_ptr<AuthManagerSource> m_authSource;
    std::optional<QUrl> m_baseURL;
};

} // namespace Quorvel
