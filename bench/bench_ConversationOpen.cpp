// Benchmark of an open conversation's message list: a 2,000-message conversation opened at its latest
// 50 messages and paged back 50 at a time, drawn by the real list and row under the offscreen platform,
// with meta lines (origin badges, AI-skip tags, flags with notes) and quotes. The window and its QML
// engine are up before the conversation opens, as in the program. Prints the time from opening to the
// first frame, the time per older page (model change to the frame on screen), the proportional set size
// before opening and with all 2,000 messages loaded, and the cost of one minute tick of the time texts
// with every message loaded, and the slowest and 99th-percentile frame of a fling from the newest message
// to the oldest, which draws the rows of every page. Run it from a Release build with
// QT_QPA_PLATFORM=offscreen. Targets: first frame under 150 ms, a page under 30 ms, under 40 MB for
// 2,000 messages, a minute tick under 2 ms, no frame of the fling over 16 ms.
//
// The opening is also timed with every tenth message translated (200 translations, their boxes and
// toggles drawn), after a first opening that warms the engine, against the same opening without
// translations: target within 10% of it (the medians of nine openings each). The pages and the fling
// then run with the translations shown. Last, the memory that 500 cached translations of a few sentences each take:
// under 2 MB.

#include "Messages/MessageDisplayContext.h"
#include "Messages/MessageListModel.h"
#include "Messages/MessageMinuteTick.h"
#include "ProcessMemory.h"
#include "QuorvelKit/Networking/FixedAIConsent.h"
#include "QuorvelKit/Networking/FixedAuthSource.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "QuorvelKit/Translation/TranslationPreferences.h"

#include "EnglishTexts.h"
#include "FrameWaiter.h"
#include "KestrioQmlModules.h"
#include "Median.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using Quorvel::Message;

namespace {

constexpr int messageCount = 2'000;
constexpr int pageSize = 50;
constexpr int ticks = 20;
constexpr int openings = 9;
constexpr int translatedEvery = 10;
constexpr int cachedTranslations = 500;

const QByteArray screen = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Messages

ApplicationWindow {
    required property var rows
    required property MessageDisplayContext display
    property bool isOpen: false

    width: 700
    height: 900
    visible: true

    Loader {
        anchors.fill: parent
        active: isOpen
        sourceComponent: MessageListView {
            id: list

            model: rows
            displayContext: display
            olderMessagesStatus: "more"
            hasDetail: true
        }
    }
}
)";

QList<Message> conversation()
{
    static const QStringList texts{
        u"Hi, my order hasn't arrived yet."_s,
        u"Sorry to hear that! Could you share the order number, please? I'll check where the parcel is "
        "right now and get back to you in a moment."_s,
        u"It's 48213. Tracking says it left the warehouse on Monday: https://example.com/track/48213"_s,
        u"مرحبا، هل يمكنني تغيير عنوان التوصيل؟"_s,
        u"Thanks, that's all!"_s,
    };
    static const QStringList senders{u"CONTACT"_s, u"AGENT"_s, u"CONTACT"_s, u"CONTACT"_s, u"AI"_s};
    static const QStringList autoKinds{u"KEYWORD"_s, u"offline"_s, u"FAQ"_s};
    // The newest messages are hours old, so the rows on screen follow the minute tick.
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-40);
    QList<Message> messages;
    messages.reserve(messageCount);
    for (int index = 0; index < messageCount; ++index) {
        Message message;
        message.id = u"msg_%1"_s.arg(index, 5, 10, QChar(u'0'));
        message.senderType = Quorvel::MessageSenderType(senders.at(index % senders.size()));
        message.content = texts.at(index % texts.size());
        message.contentType = Quorvel::MessageContentType(u"TEXT"_s);
        message.isInternal = index % 23 == 0;
        // About fifty messages a day, so day dividers come up while paging.
        message.createdAt = start.addSecs(qint64{index} * 1'700);
        if (index % 10 == 4)
            message.autoKind = autoKinds.at(index / 10 % autoKinds.size());
        if (index % 7 == 3) {
            message.aiSkip = Quorvel::AISkipRecord(Quorvel::AISkipRecord::Reason::keywordRule, index % 2 == 0,
                                                   u"r-%1"_s.arg(index % 9), false, message.createdAt);
        }
        if (index % 6 == 5 && index > 0) {
            const Message &quoted = messages.at(index - 1);
            message.quotedMessage = Quorvel::QuotedMessage{quoted.id, quoted.senderType, quoted.content};
        }
        messages.append(message);
    }
    return messages;
}

double milliseconds(qint64 nanoseconds)
{
    return static_cast<double>(nanoseconds) / 1e6;
}

//! A translation of a few sentences, as long as a visitor's message often is.
QString translationOf(const QString &messageId)
{
    return u"Translation of %1: my order hasn't arrived yet, and the tracking page still says it left the "
           "warehouse on Monday. Could you check where the parcel is, please?"_s.arg(messageId);
}

//! Shows every tenth message translated: their outcomes are in the store, so nothing is sent.
void translateEveryTenth(Kestrio::MessageTranslationController &translation, const QList<Message> &all,
                         QNetworkAccessManager &network)
{
    const Quorvel::ServerProfile server = Quorvel::ServerProfile::product();
    translation.configure(Quorvel::MessageTranslationAPI(
                              Quorvel::APIClient(std::make_shared<Quorvel::URLSessionTransport>(network),
                                                 std::make_shared<Quorvel::FixedAuthSource>(nullptr), std::nullopt,
                                                 std::make_shared<Quorvel::FixedAIConsent>(true))),
                          server, {}, nullptr);
    const QString locale = Quorvel::TranslationPreferences::targetLocale();
    for (int index = 0; index < all.size(); index += translatedEvery) {
        const QString &id = all.at(index).id;
        Kestrio::MessageTranslationController::sharedStore()->store(
            Quorvel::MessageTranslationOutcome(
                Quorvel::MessageTranslationOutcome::Translated{translationOf(id), false}),
            server.scopedKey(id), locale);
        translation.translate(id);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // The texts as the program shows them, not their keys.
    const AppTest::EnglishTexts texts;
    const QList<Message> all = conversation();
    Kestrio::MessageListModel rows;
    Kestrio::MessageDisplayContext display;
    QNetworkAccessManager network;

    QQmlApplicationEngine engine;
    engine.setInitialProperties(
        {{u"rows"_s, QVariant::fromValue(&rows)}, {u"display"_s, QVariant::fromValue(&display)}});
    engine.loadData(screen);
    QQuickWindow *window = FrameWaiter::loadedWindow(engine);
    if (!window)
        return 1;
    FrameWaiter frames(*window);
    frames.wait();
    const qint64 before = ProcessMemory::proportionalSetKb();

    // Every twentieth message flagged, every other flag with a note.
    QHash<QString, QString> flags;
    for (int index = 0; index < messageCount; index += 20)
        flags.insert(all.at(index).id, index % 40 == 0 ? u"Call back after the refund"_s : QString());
    rows.setFlags(flags);

    // Opens at the latest page and gives the time to its first frame; closes again unless told not to.
    const auto open = [&](bool staysOpen) {
        QElapsedTimer opening;
        opening.start();
        frames.expectFrame();
        rows.apply(all.mid(messageCount - pageSize));
        window->setProperty("isOpen", true);
        frames.wait();
        const qint64 elapsed = opening.nsecsElapsed();
        if (!staysOpen) {
            frames.expectFrame();
            window->setProperty("isOpen", false);
            rows.apply({});
            frames.wait();
        }
        return elapsed;
    };
    // The median of several openings: one opening's time moves by a quarter from run to run.
    const auto medianOpening = [&] {
        std::vector<double> taken;
        for (int time = 0; time < openings; ++time)
            taken.push_back(static_cast<double>(open(false)));
        return static_cast<qint64>(median(taken));
    };
    (void)open(false);
    const qint64 plainFirstFrame = medianOpening();
    translateEveryTenth(*display.translation(), all, network);
    const qint64 firstFrame = medianOpening();
    (void)open(true);

    // Each older page lands above the shown ones, as the paging header asks for it.
    QElapsedTimer page;
    qint64 slowest = 0;
    qint64 total = 0;
    int pages = 0;
    for (int loaded = pageSize * 2; loaded <= messageCount; loaded += pageSize, ++pages) {
        frames.expectFrame();
        page.start();
        rows.apply(all.mid(messageCount - loaded));
        window->update();
        frames.wait();
        const qint64 elapsed = page.nsecsElapsed();
        slowest = std::max(slowest, elapsed);
        total += elapsed;
    }

    // The minute tick with every message loaded, at the newest messages: only the rows made for the
    // screen follow it.
    if (auto *list = window->findChild<QQuickItem *>(u"messageList"_s)) {
        frames.expectFrame();
        QMetaObject::invokeMethod(list, "scrollToBottom", Q_ARG(QVariant, false));
        window->update();
        frames.wait();
    }
    Kestrio::MessageMinuteTick &minute = Kestrio::MessageMinuteTick::shared();
    QDateTime now = QDateTime::currentDateTimeUtc();
    minute.setClock([&now] { return now; });
    QElapsedTimer tick;
    qint64 slowestTick = 0;
    qint64 totalTicks = 0;
    for (int count = 0; count < ticks; ++count) {
        now = now.addSecs(60);
        tick.start();
        minute.tick();
        const qint64 elapsed = tick.nsecsElapsed();
        slowestTick = std::max(slowestTick, elapsed);
        totalTicks += elapsed;
    }

    // From the newest message to the oldest: the rows of every page are drawn.
    const qint64 after = ProcessMemory::proportionalSetKb();
    std::vector<qint64> flingTimes;
    if (auto *list = window->findChild<QQuickItem *>(u"messageList"_s))
        flingTimes = frames.fling(*window, *list, -200);
    const auto [slowestFrame, percentile99] = FrameWaiter::slowestAndPercentile99(flingTimes);

    // 500 cached translations, in a store of their own.
    const qint64 beforeCache = ProcessMemory::proportionalSetKb();
    {
        Quorvel::MessageTranslationStore cache(cachedTranslations);
        for (int index = 0; index < cachedTranslations; ++index) {
            const QString id = u"https://help.example.com#msg_%1"_s.arg(index, 5, 10, QChar(u'0'));
            cache.store(Quorvel::MessageTranslationOutcome(
                            Quorvel::MessageTranslationOutcome::Translated{translationOf(id), false}),
                        id, u"en"_s);
        }
        const qint64 withCache = ProcessMemory::proportionalSetKb();
        std::printf("translation cache: %d outcomes, +%.2f MiB proportional set\n", cache.count(),
                    ProcessMemory::mebibytes(withCache - beforeCache));
    }

    std::printf("conversation open: %d messages, pages of %d, %d translated\n", messageCount, pageSize,
                messageCount / translatedEvery);
    std::printf("  first frame, no translations: %.1f ms\n", milliseconds(plainFirstFrame));
    std::printf("  first frame:        %.1f ms (%+.1f%% with the translations)\n", milliseconds(firstFrame),
                100.0 * (static_cast<double>(firstFrame) / static_cast<double>(plainFirstFrame) - 1.0));
    std::printf("  older page, mean:   %.2f ms over %d pages\n", milliseconds(total) / pages, pages);
    std::printf("  older page, worst:  %.2f ms\n", milliseconds(slowest));
    std::printf("  proportional set:   %.1f MiB before opening, %.1f MiB with every message (+%.1f MiB)\n",
                ProcessMemory::mebibytes(before), ProcessMemory::mebibytes(after),
                ProcessMemory::mebibytes(after - before));
    std::printf("  minute tick, mean:  %.3f ms over %d ticks\n", milliseconds(totalTicks) / ticks, ticks);
    std::printf("  minute tick, worst: %.3f ms\n", milliseconds(slowestTick));
    std::printf("  fling to the oldest message: %zu frames, slowest %.2f ms, 99th percentile %.2f ms\n",
                flingTimes.size(), slowestFrame, percentile99);
    std::printf("  proportional set:   %.1f MiB after the fling\n",
                ProcessMemory::mebibytes(ProcessMemory::proportionalSetKb()));
    return 0;
}
