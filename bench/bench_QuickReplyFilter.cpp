// Quick-reply filtering per keystroke: 2,000 responses of 400 characters each, generated here, ranked
// against each prefix of a few typed queries as the agent types them. Prints, per query, the worst
// and the median time of one keystroke, both for the kit's filter alone and for the composer's
// results (filter plus the rows' update), against the target of 5 ms. Run it from a Release build.

#include "QuickReplies/CannedResponseResults.h"
#include "QuickReplies/CannedResponseStore.h"
#include "QuorvelKit/Composer/CannedResponseCache.h"
#include "QuorvelKit/Composer/CannedResponseFilter.h"
#include "QuorvelKit/Composer/CannedResponsesAPI.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int responseCount = 2000;
constexpr int contentLength = 400;

QString words(QRandomGenerator &random, int length)
{
    static const QStringList vocabulary{u"order"_s,   u"refund"_s,  u"the"_s,      u"payment"_s,  u"please"_s,
                                        u"thanks"_s,  u"invoice"_s, u"account"_s,  u"delivery"_s, u"a"_s,
                                        u"package"_s, u"Café"_s,    u"today"_s,    u"could"_s,    u"check"_s,
                                        u"größe"_s,   u"return"_s,  u"shipping"_s, u"policy"_s,   u"hours"_s};
    QString text;
    while (text.size() < length)
        text += vocabulary.at(static_cast<qsizetype>(random.bounded(vocabulary.size()))) + u' ';
    return text.left(length);
}

QList<CannedResponse> library()
{
    QRandomGenerator random(41);
    QList<CannedResponse> responses;
    responses.reserve(responseCount);
    for (int index = 0; index < responseCount; ++index) {
        CannedResponse response;
        response.id = u"cr-%1"_s.arg(index);
        response.shortcut = words(random, 8).simplified().replace(u' ', u'-') + QString::number(index);
        response.title = words(random, 30).trimmed();
        response.content = words(random, contentLength);
        responses.append(response);
    }
    return responses;
}

QCoro::Task<QList<CannedResponse>> handOver(QList<CannedResponse> responses)
{
    co_return std::move(responses);
}

struct Figures {
    double worst = 0;
    double median = 0;
};

//! Runs one keystroke per prefix of the query, a few rounds, and gives its times in milliseconds.
Figures time(const QString &query, const std::function<void(const QString &)> &keystroke)
{
    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
        for (qsizetype length = 1; length <= query.size(); ++length) {
            QElapsedTimer timer;
            timer.start();
            keystroke(query.left(length));
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::sort(times.begin(), times.end());
    return {times.back(), times.at(times.size() / 2)};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QList<CannedResponse> responses = library();

    // The composer's results over a store filled from a cache that already holds the list.
    auto cache = std::make_shared<CannedResponseCache>([] { return QDateTime::currentDateTimeUtc(); });
    [[maybe_unused]] const QCoro::Task<QList<CannedResponse>> filling
        = cache->load(false, [&responses](const std::stop_token &) { return handOver(responses); });
    // The cache answers at once: the client is never asked.
    const CannedResponsesAPI api(APIClient(nullptr, nullptr, std::nullopt, nullptr), cache);
    Kestrio::CannedResponseStore store;
    [[maybe_unused]] const QCoro::Task<> loading = store.load(api, false);
    if (store.items().size() != responseCount) {
        std::fprintf(stderr, "The store did not take the list\n");
        return 1;
    }
    std::printf("Quick-reply filter: %d responses of %d characters; one keystroke each (target: under 5 ms)\n",
                responseCount, contentLength);
    std::printf("%-22s %14s %14s %14s %14s\n", "query", "filter worst", "filter median", "results worst",
                "results median");
    for (const QString &query : {u"/ref"_s, u"/refund policy"_s, u"/cafe hours"_s, u"/zzzq"_s, u"/rfdplcy"_s}) {
        const Figures filter = time(query, [&responses](const QString &typed) {
            [[maybe_unused]] const auto ranked = CannedResponseFilter::filter(responses, typed, 8);
        });
        Kestrio::CannedResponseResults results;
        results.setStore(&store);
        results.setLimit(8);
        const Figures shown = time(query, [&results](const QString &typed) { results.setQuery(typed); });
        std::printf("%-22s %11.3f ms %11.3f ms %11.3f ms %11.3f ms\n", qPrintable(query), filter.worst, filter.median,
                    shown.worst, shown.median);
    }
    return 0;
}
