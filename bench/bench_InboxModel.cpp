// Benchmark of the inbox list's own paths, through the inbox's view model in a session signed in to
// the stand-in served from here, with 10,000 conversations in Mira's "harbor" workspace, two of them
// pinned: taking in a first page, paging on to 10,000 rows, and bursts of 1,000 live refresh marks,
// each coalesced into one refresh that lays a fresh first page over those 10,000 rows (with pins,
// titles set here and rows read and resolved here, as the inbox merges them). Every figure is the
// view model's own work on an answer, from the moment the transport handed it back (decoding
// included) to the list's last change, or to the next request it sends: the network is not counted.
// Prints the time per operation and what malloc holds for the 10,000 rows above the empty list.
// Run it from a Release build. Targets: a page in under 2 ms, 10,000 rows in under 30 MB, a refresh
// merged in under 5 ms.

#include "HarborSeed.h"
#include "Median.h"
#include "ProcessMemory.h"
#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TimingTransport.h"
#include "WaitForTask.h"

#include "Inbox/InboxConversationList.h"
#include "Inbox/InboxLiveRefresh.h"
#include "Inbox/InboxViewModel.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Shell/PromptHeapReturn.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using Kestrio::Testing::waitForTask;

namespace {

constexpr int patience = 120'000;

double milliseconds(qint64 nanoseconds)
{
    return static_cast<double>(nanoseconds) / 1e6;
}

//! The last request for a page of the inbox list (not for the unread total), which the view model
//! lays its answer from.
const TimingTransport::Exchange &lastListPage(const TimingTransport &timing)
{
    for (qsizetype index = timing.exchanges().size() - 1; index > 0; --index) {
        const TimingTransport::Exchange &exchange = timing.exchanges().at(index);
        if (exchange.url.path().endsWith(u"/inbox/conversations") && !exchange.url.query().contains(u"unread"))
            return exchange;
    }
    return timing.exchanges().constFirst();
}

//! A live refresh through the view model; `done` hears of its end.
QCoro::Task<bool> refreshThen(Kestrio::InboxViewModel *inbox, QSet<QString> ids, std::function<void()> done)
{
    const bool took = co_await inbox->refreshLive(std::move(ids));
    done();
    co_return took;
}

QString slowest(const std::vector<double> &values)
{
    return QString::asprintf("%.2f", *std::max_element(values.cbegin(), values.cend()));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // As the program sets the heap before its bulk work.
    Kestrio::returnHeapPromptly();
    AppTest::EnglishTexts texts;
    Kestrio::Testing::StandInFixture standIn;
    if (!standIn.start())
        return 1;
    StandIn::ConversationStore &store = standIn.server().conversations();
    HarborSeed::seed(store);
    const QString harbor = Kestrio::Testing::StandInSeed::harbor;
    const QString mira = Kestrio::Testing::StandInSeed::mira;
    const QList<const StandIn::ConversationStore::Conversation *> seeded = store.conversations(harbor);
    for (const int pinned : {7, 3})
        store.setPinned(harbor, mira, seeded.at(pinned)->id, true);

    QNetworkAccessManager network;
    auto timing = std::make_shared<TimingTransport>(std::make_shared<Quorvel::URLSessionTransport>(network));
    AppTest::SessionFixture fixture(timing);
    waitForTask(fixture.session->restore());
    fixture.signInToHarbor(standIn.baseUrl());
    if (!fixture.session->activeAccount() || !fixture.settle())
        return 1;

    Kestrio::InboxViewModel inbox(*fixture.session);
    Kestrio::InboxConversationList &list = *inbox.conversations();
    qint64 lastChange = 0;
    const auto changed = [&] { lastChange = timing->now(); };
    QObject::connect(&list, &QAbstractItemModel::rowsInserted, &list, changed);
    QObject::connect(&list, &QAbstractItemModel::rowsRemoved, &list, changed);
    QObject::connect(&list, &QAbstractItemModel::rowsMoved, &list, changed);
    QObject::connect(&list, &QAbstractItemModel::modelReset, &list, changed);
    QObject::connect(&list, &QAbstractItemModel::layoutChanged, &list, changed);
    QObject::connect(&list, &QAbstractItemModel::dataChanged, &list, changed);
    // From the answer to the list's last change.
    const auto applied = [&] { return milliseconds(lastChange - lastListPage(*timing).answeredAt); };

    // 1. First pages, each laid over an empty list.
    std::vector<double> firstPages;
    for (int round = 0; round < 20; ++round) {
        waitForTask(inbox.reload(true));
        firstPages.push_back(applied());
        if (!fixture.settle())
            return 1;
    }
    std::printf("first page of %lld rows (decode, pins, order, apply):  %6.2f ms median, %s ms slowest\n",
                static_cast<long long>(list.rowCount()), median(firstPages), qPrintable(slowest(firstPages)));

    // 2. Paging on to 10,000 rows, 30 at a time, as the rows at the end come into view.
    const ProcessMemory::MallocUse before = ProcessMemory::mallocUse();
    std::vector<double> nextPages;
    while (!inbox.hasReachedEnd()) {
        const qsizetype rows = list.rowCount();
        waitForTask(inbox.loadMore(list.at(rows - 1)->id));
        if (list.rowCount() == rows)
            return 1;
        nextPages.push_back(applied());
    }
    const ProcessMemory::MallocUse after = ProcessMemory::mallocUse();
    std::printf("next page of 30 rows (decode, append, arrange):     %6.2f ms median, %s ms slowest, %lld rows\n",
                median(nextPages), qPrintable(slowest(nextPages)), static_cast<long long>(list.rowCount()));
    std::printf("10,000 rows hold:                                   %6.1f MB of malloc above the first page\n",
                ProcessMemory::mebibytes(after.inUseKb - before.inUseKb));

    // Titles renamed and rows read and resolved here, which a fresh first page must lay over.
    for (qsizetype row = 0; row < 20; ++row) {
        const QString id = list.at(row * 3)->id;
        fixture.titles.recordTitle(id, u"Renamed here %1"_s.arg(row));
        inbox.markReadLocally(id);
        inbox.setStatusOverride(list.at(row * 3 + 1)->id, Quorvel::ConversationStatus(u"RESOLVED"_s));
    }

    // 3. Bursts of 1,000 marks within one window, as the realtime store raises them, each coalesced by
    // the inbox's live refresh into one refresh through the view model, as the inbox screen joins
    // them. Between bursts, visitors write in conversations far down the list: they come to the top.
    constexpr int refreshRounds = 9;
    constexpr int burst = 1000;
    std::vector<double> perMark;
    std::vector<double> merges;
    int refreshes = 0;
    QEventLoop refreshed;
    // From the fresh first page's answer to the unread total's request, which follows the merge.
    const auto merged = [&] {
        const TimingTransport::Exchange &page = lastListPage(*timing);
        const TimingTransport::Exchange &unread = timing->exchanges().constLast();
        merges.push_back(milliseconds(unread.sentAt - page.answeredAt));
        refreshed.quit();
    };
    QSet<QString> marks;
    Kestrio::InboxLiveRefresh live(
        [&](QSet<QString> ids) {
            ++refreshes;
            return refreshThen(&inbox, std::move(ids), merged);
        },
        50ms);
    QObject::connect(&live, &Kestrio::InboxLiveRefresh::marksTaken, &live,
                     [&](const QSet<QString> &taken) { marks.subtract(taken); });
    for (int round = 1; round <= refreshRounds; ++round) {
        for (int moved = 0; moved < 5; ++moved) {
            const QString id = list.at(9'000 + round * 10 + moved)->id;
            QJsonObject message = HarborSeed::message(0, QDateTime::currentDateTimeUtc());
            message.insert(u"id"_s, store.nextMessageId());
            message.insert(u"senderType"_s, u"CONTACT"_s);
            store.addVisitorMessage(harbor, id, message);
        }
        QElapsedTimer timer;
        timer.start();
        for (int index = 0; index < burst; ++index) {
            marks.insert(list.at((index * 7) % list.rowCount())->id);
            live.handle(marks);
        }
        perMark.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e3 / burst);
        QTimer::singleShot(patience, &refreshed, &QEventLoop::quit);
        refreshed.exec();
        if (!fixture.settle())
            return 1;
    }
    std::printf("live refresh mark (bursts of 1,000):                %6.2f us per mark (median), %d refreshes in %d "
                "bursts\n",
                median(perMark), refreshes, refreshRounds);
    std::printf("fresh first page merged over %lld rows:           %6.2f ms median, %s ms slowest\n",
                static_cast<long long>(list.rowCount()), median(merges), qPrintable(slowest(merges)));
    return 0;
}
