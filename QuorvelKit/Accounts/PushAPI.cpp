/*
 * Turns two calls into HTTP requests on one path: a POST whose JSON body carries the registration,
 * and a DELETE that names the device in the query. Both hand the client's task straight back to
 * the caller and take no result from the answer's body. Binary tokens go through the static hex
 * helper first, since registration passes its token text on unchanged.
 */
#include "QuorvelKit/Accounts/PushAPI.h"

#include "QuorvelKit/Accounts/PushTokenRegistration.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

PushAPI::PushAPI(APIClient client) : m_client(std::move(client))
{
}

QCoro::Task<> PushAPI::registerToken(QString installId, QString token, PushEnvironment environment, QString platform,
                                     std::stop_token stop) const
{
    const PushTokenRegistration registration{
        .installId = std::move(installId),
        .token = std::move(token),
        .platform = std::move(platform),
        .environment = environment,
    };
    return m_client.sendIgnoringBody(
        Endpoint{
            .method = u"POST"_s,
            .path = path.toString(),
            .query = {},
            .body = registration.toJson(),
            .expectedStatus = 200,
            .contentType = std::nullopt,
        },
        std::move(stop));
}

QCoro::Task<> PushAPI::unregister(QString installId, std::stop_token stop) const
{
    return m_client.sendIgnoringBody(
        Endpoint{
            .method = u"DELETE"_s,
            .path = path.toString(),
            .query = {{u"installId"_s, std::move(installId)}},
            .body = std::nullopt,
            .expectedStatus = 200,
            .contentType = std::nullopt,
        },
        std::move(stop));
}

QString PushAPI::hexString(const QByteArray &token)
{
    // Hexadecimal digits are ASCII, so reading them as Latin-1 loses nothing: the bytes 0x0A 0xFF
    // give "0aff".
    return QString::fromLatin1(token.toHex());
}

} // namespace Quorvel
