#pragma once

#include "QuorvelKit/Accounts/ServerAddressInput.h"
#include "QuorvelKit/Accounts/ServerInfo.h"
#include "QuorvelKit/Networking/HTTPTransport.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QCoroTask>

#include <memory>
#include <stop_token>
#include <variant>

namespace Quorvel {

//! Finds out what a typed or linked server is: asks it to describe itself, keeps only what lies on
//! the server's own site, falls back to a profile guessed from the host when it does not describe
//! itself, and accepts the result only when the server answers its health probe with 200.
class ServerDiscovery {
public:
    enum class Failure {
        //! The host is the product's own server, which is built in and never connected.
        isDefaultServer,
        //! No usable profile, or the health probe did not answer 200.
        unreachable,
        //! The server describes itself but refuses e-mail-and-password sign-in in the app.
        passwordLoginDisabled,
    };
    using Result = std::variant<ServerProfile, Failure>;

    static constexpr QStringView serverInfoPath = u"api/v1/app/server-info";
    static constexpr QStringView healthPath = u"healthz";

    explicit ServerDiscovery(std::shared_ptr<HTTPTransport> transport);

    //! A custom profile or why there is none; never throws. At most two requests are sent (the
    //! description, then the health probe); a stop request makes the pending one a missing answer.
    [[nodiscard]] QCoro::Task<Result> discover(ServerAddressInput input, std::stop_token stop = {}) const;

    //! The profile a description makes for the host typed: none when its API base is refused, on
    //! another site than the host or on the product's server; other hosts and addresses are kept
    //! only when they lie on the host's site.
    [[nodiscard]] static std::optional<ServerProfile> profileFromInfo(const ServerInfo &info, const QString &host,
                                                                      const std::optional<QString> &name);

private:
    std::shared_ptr<HTTPTransport> m_transport;
};

} // namespace Quorvel
