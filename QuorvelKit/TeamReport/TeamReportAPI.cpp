/*
 * Requests the team report for one period and hands back the report alone, without the envelope it
 * arrives in.
 */
#include "QuorvelKit/TeamReport/TeamReportAPI.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

// Owns the request's task while waiting for it; a failed request throws at the co_await and
// reaches the caller through the returned task.
QCoro::Task<TeamReport> dataOf(QCoro::Task<TeamReportAPI::Envelope> envelope)
{
    co_return (co_await std::move(envelope)).data;
}

} // namespace

TeamReportAPI::Envelope TeamReportAPI::Envelope::fromJson(const JSONReader &reader)
{
    // An answer without data fails, one without ok does not.
    return Envelope{.ok = reader.optional<bool>(u"ok"), .data = reader.required<TeamReport>(u"data")};
}

TeamReportAPI::TeamReportAPI(APIClient client) : m_client(std::move(client))
{
}

QCoro::Task<TeamReport> TeamReportAPI::report(TeamReportPeriod period, std::stop_token stop) const
{
    return dataOf(m_client.sendDecoding<Envelope>(
        Endpoint{
            .method = u"GET"_s,
            .path = u"api/v1/inbox/reports/team"_s,
            .query = {{u"days"_s, QString::number(days(period))}},
            .body = std::nullopt,
            .expectedStatus = 200,
            .contentType = std::nullopt,
        },
        std::move(stop)));
}

} // namespace Quorvel
