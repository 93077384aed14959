/*
 * Reads and changes the preferences through one endpoint, where the method and the body tell the
 * two requests apart. Both calls decode the same envelope and pass through one helper that hands
 * back its contents, so callers never see the wrapper.
 */
#include "QuorvelKit/Notifications/NotificationPreferencesAPI.h"

#include "QuorvelKit/Networking/QuorvelJSON.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

Endpoint preferencesEndpoint(QString method, std::optional<QByteArray> body)
{
    return {
        .method = std::move(method),
        .path = u"api/v1/auth/notification-preferences"_s,
        .query = {},
        .body = std::move(body),
        .expectedStatus = 200,
        .contentType = std::nullopt,
    };
}

// Takes the task by value so that the coroutine owns it while suspended.
QCoro::Task<NotificationPreferences> preferencesOf(QCoro::Task<PreferencesEnvelope> envelope)
{
    co_return (co_await std::move(envelope)).preferences;
}

} // namespace

NotificationPreferencesAPI::NotificationPreferencesAPI(APIClient client) : m_client(std::move(client))
{
}

QCoro::Task<NotificationPreferences> NotificationPreferencesAPI::fetch(std::stop_token stop) const
{
    return preferencesOf(
        m_client.sendDecoding<PreferencesEnvelope>(preferencesEndpoint(u"GET"_s, std::nullopt), std::move(stop)));
}

QCoro::Task<NotificationPreferences> NotificationPreferencesAPI::update(const NotificationPreferencesPatch &patch,
                                                                        std::stop_token stop) const
{
    // Encoded before the function returns, so the request holds its own bytes and does not depend
    // on the caller's patch staying alive.
    const QByteArray body = QuorvelJSON::compact(patch.toJson());
    return preferencesOf(
        m_client.sendDecoding<PreferencesEnvelope>(preferencesEndpoint(u"PATCH"_s, body), std::move(stop)));
}

} // namespace Quorvel
