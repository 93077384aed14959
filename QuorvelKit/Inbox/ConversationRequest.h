#pragma once

#include "QuorvelKit/Networking/APIClient.h"
#include "QuorvelKit/Networking/Endpoint.h"
#include "QuorvelKit/Networking/QuorvelError.h"

#include <QCoroTask>

#include <exception>
#include <stop_token>

namespace Quorvel {

//! One request on a conversation of the inbox: "api/v1/inbox/conversations/<id><suffix>", the id
//! sent as one encoded path segment so that no id can point the request elsewhere.
struct ConversationRequest {
    static constexpr QStringView prefix = u"api/v1/inbox/conversations/";

    QString id;
    QString method;
    //! What follows the id, with its "/": "/reply"; empty for the conversation itself.
    QString suffix{};
    QList<Endpoint::QueryItem> query{};
    std::optional<QByteArray> body{};
    int expectedStatus = 200;

    //! Throws QuorvelError (transport, bad URL) for an empty id, "." or "..".
    [[nodiscard]] Endpoint endpoint() const;
};

//! The QuorvelError a feature error carries for a failure that is none: a cancellation stays one,
//! anything else is a transport failure with the error's text.
[[nodiscard]] QuorvelError asQuorvelError(const std::exception &error);

//! Sends the request and gives the answer of any status; every failure to get one (a refused id
//! included) is thrown as the feature error `Error`'s case `other`.
template<typename Error>
[[nodiscard]] QCoro::Task<APIClient::Reply> sendReporting(APIClient client, ConversationRequest request,
                                                          std::stop_token stop = {})
{
    try {
        const Endpoint endpoint = request.endpoint();
        co_return co_await client.send(endpoint, std::move(stop));
    } catch (const QuorvelError &error) {
        throw Error(typename Error::Other{error});
    } catch (const std::exception &error) {
        throw Error(typename Error::Other{asQuorvelError(error)});
    }
}

//! `sendReporting` for a request on any path.
template<typename Error>
[[nodiscard]] QCoro::Task<APIClient::Reply> sendReporting(APIClient client, Endpoint endpoint,
                                                          std::stop_token stop = {})
{
    try {
        co_return co_await client.send(std::move(endpoint), std::move(stop));
    } catch (const QuorvelError &error) {
        throw Error(typename Error::Other{error});
    } catch (const std::exception &error) {
        throw Error(typename Error::Other{asQuorvelError(error)});
    }
}

} // namespace Quorvel
