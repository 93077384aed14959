// Benchmark of the inbox list: taking in a first page of 50 rows (decoded from its JSON, pinned rows
// first, laid over the rows shown), paging on to 10,000 rows, and bursts of 1,000 live refresh
// marks, each coalesced into one refresh that lays a fresh first page over those 10,000 rows. Prints
// the time per operation, the memory the 10,000 rows hold above the empty model and the peak memory
// of the process. Run it from a Release build. Targets: a page in under 2 ms, 10,000 rows in under
// 30 MB, a refresh merged in under 5 ms.

#include "Inbox/InboxConversationList.h"
#include "Inbox/InboxLiveRefresh.h"
#include "Median.h"
#include "Organize/ConversationPinStore.h"
#include "Organize/ConversationTitleStore.h"
#include "ProcessMemory.h"
#include "QuorvelKit/Inbox/ConversationPinOrdering.h"
#include "QuorvelKit/Inbox/InboxLiveMerge.h"
#include "QuorvelKit/Models/ConversationListPage.h"
#include "QuorvelKit/Networking/JSONReader.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "Shell/PromptHeapReturn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <QCoroTask>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using Quorvel::ConversationListPage;

namespace {

const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());

//! A row of the inbox as the server sends it; `index` 0 is the newest.
QJsonObject row(int index, int generation)
{
    return {
        {u"id"_s, u"conv_%1"_s.arg(index, 6, 10, QChar(u'0'))},
        {u"status"_s, index % 4 == 0 ? u"PENDING"_s : u"OPEN"_s},
        {u"priority"_s, u"NORMAL"_s},
        {u"aiHandling"_s, index % 3 == 0},
        {u"lastMessageAt"_s, Quorvel::QuorvelJSON::formatISO8601(start.addSecs(generation * 60 - index * 90))},
        {u"lastMessagePreview"_s, u"Could you check the delivery address of order %1, please?"_s.arg(index)},
        {u"unreadCount"_s, index % 5},
        {u"tags"_s, QJsonArray{u"billing"_s, u"vip"_s}},
        {u"contact"_s,
         QJsonObject{{u"id"_s, u"ct_%1"_s.arg(index)},
                     {u"name"_s, u"Visitor %1"_s.arg(index)},
                     {u"email"_s, u"visitor%1@example.test"_s.arg(index)},
                     {u"platform"_s, u"web"_s},
                     {u"online"_s, index % 2 == 0}}},
    };
}

//! A page of `count` rows from `first` on, the two newest pinned when asked, as JSON bytes.
QByteArray pageJson(int first, int count, int generation, bool withPins)
{
    QJsonArray rows;
    for (int index = first; index < first + count; ++index)
        rows.append(row(index, generation));
    QJsonObject page{{u"conversations"_s, rows}, {u"nextCursor"_s, u"cursor-%1"_s.arg(first + count)}};
    if (withPins) {
        page.insert(u"pinnedConversations"_s, QJsonArray{row(first + 7, generation), row(first + 3, generation)});
        page.insert(u"pinnedIds"_s,
                    QJsonArray{row(first + 7, generation)[u"id"_s], row(first + 3, generation)[u"id"_s]});
    }
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

ConversationListPage decode(const QByteArray &json)
{
    return ConversationListPage::fromJson(Quorvel::JSONReader(QJsonDocument::fromJson(json).object()));
}

QCoro::Task<bool> finished(bool result)
{
    co_return result;
}

double microseconds(const QElapsedTimer &timer, qsizetype operations)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1000.0 / static_cast<double>(operations);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // As the program sets the heap before its bulk work: lists of thousands of rows are mappings of
    // their own, given back when freed, and each new one's pages are first written at a cost.
    Kestrio::returnHeapPromptly();
    Kestrio::ConversationPinStore pins;
    Kestrio::ConversationTitleStore titles;
    Kestrio::InboxConversationList list(pins, titles);

    // 1. First pages of 50 rows, each newer than the last, taken in over the rows shown.
    constexpr int firstPages = 500;
    QList<QByteArray> firstPageBodies;
    for (int generation = 0; generation < firstPages; ++generation)
        firstPageBodies.append(pageJson(generation % 3, 50, generation, true));
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray &body : std::as_const(firstPageBodies))
        list.replaceRows(decode(body).orderedConversations());
    std::printf("first page of 50 rows (decode, order, apply): %8.1f us per page\n", microseconds(timer, firstPages));

    // 2. Paging on to 10,000 rows, 30 at a time.
    list.replaceRows({});
    const qint64 emptyKb = ProcessMemory::status("VmRSS");
    constexpr int total = 10000;
    QList<QByteArray> nextPages;
    for (int first = 0; first < total; first += 30)
        nextPages.append(pageJson(first, std::min(30, total - first), 0, false));
    // As the inbox keeps them: the server's rows, and the model's.
    QList<Quorvel::InboxRow> serverRows;
    timer.restart();
    for (const QByteArray &body : std::as_const(nextPages)) {
        const QList<Quorvel::InboxRow> page = Quorvel::sharedValues(decode(body).conversations);
        serverRows.append(page);
        list.appendRows(page);
    }
    std::printf("next page of 30 rows (decode, append):        %8.1f us per page, %lld rows\n",
                microseconds(timer, nextPages.size()), static_cast<long long>(list.rowCount()));
    std::printf("10,000 rows hold:                              %8.1f MB above the empty model\n",
                static_cast<double>(ProcessMemory::status("VmRSS") - emptyKb) / 1024.0);

    // 3. Bursts of 1,000 marks within one window, as the realtime store raises them one by one, each
    // coalesced into one refresh that lays a fresh first page over the 10,000 rows as the inbox does:
    // merged over the server's rows, ranked for the pins, shown by places in those very rows.
    Quorvel::ConversationPinOrdering::RankedRows ranked(serverRows);
    const auto show = [&] {
        const auto arranged = pins.orderedFirstPage(ranked);
        list.replaceRows(arranged.rows, arranged.order);
    };
    show();
    qsizetype firstPageRows = 30;
    constexpr int refreshRounds = 9;
    std::vector<double> perMark;
    std::vector<double> merges;
    int refreshes = 0;
    for (int round = 1; round <= refreshRounds; ++round) {
        QEventLoop refreshed;
        // Each round's page is newer than the rows shown: its rows change, and move to the top.
        const QByteArray freshBody = pageJson(0, 30, round, false);
        Kestrio::InboxLiveRefresh live(
            [&](const QSet<QString> &) {
                ++refreshes;
                QElapsedTimer merging;
                merging.start();
                const QList<Quorvel::InboxRow> fresh = decode(freshBody).orderedConversations();
                ranked = Quorvel::ConversationPinOrdering::RankedRows(
                    Quorvel::InboxLiveMerge::merge(ranked.takeRows(), fresh, firstPageRows));
                firstPageRows = fresh.size();
                show();
                merges.push_back(static_cast<double>(merging.nsecsElapsed()) / 1e6);
                refreshed.quit();
                return finished(true);
            },
            50ms);
        QSet<QString> marks;
        QObject::connect(&live, &Kestrio::InboxLiveRefresh::marksTaken, &live,
                         [&](const QSet<QString> &taken) { marks.subtract(taken); });
        constexpr int burst = 1000;
        timer.restart();
        for (int index = 0; index < burst; ++index) {
            marks.insert(u"conv_%1"_s.arg(index * 7, 6, 10, QChar(u'0')));
            live.handle(marks);
        }
        perMark.push_back(microseconds(timer, burst));
        refreshed.exec();
    }
    std::printf(
        "live refresh mark (bursts of 1,000):           %8.1f us per mark (median), %d refreshes in %d bursts\n",
        median(perMark), refreshes, refreshRounds);
    std::printf("fresh first page merged over 10,000 rows:      %8.2f ms median, %.2f ms slowest\n", median(merges),
                *std::max_element(merges.cbegin(), merges.cend()));
    std::printf("peak memory of the process:                    %8.1f MB\n",
                static_cast<double>(ProcessMemory::status("VmHWM")) / 1024.0);
    return 0;
}
