// Benchmark of desktop notifications under a burst of visitors' messages: 100 messages within a
// second across 10 conversations reach the notifier, which shows them through a notification server
// on the session bus (one of the bench's own, on a thread of its own). Prints the notifications on
// screen at the end, the GUI thread's time per message in the notifier's handler (median and
// highest), and the GUI thread's CPU time per message over the whole run, the server's answers
// included. Run it under `dbus-run-session` from a Release build with QT_QPA_PLATFORM=offscreen.
// Targets: 10 notifications on screen (one per conversation, replaced) and under 1 ms per message.

#include "DesktopNotifications/DesktopNotifier.h"
#include "FakeNotificationService.h"
#include "Median.h"
#include "Session/PushCoordinator.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int messageCount = 100;
constexpr int conversationCount = 10;

double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

QCoro::Task<Quorvel::NotificationPreferences> defaultPreferences(std::stop_token)
{
    co_return Quorvel::NotificationPreferences::defaults();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::fprintf(stderr, "No session bus: run it under dbus-run-session.\n");
        return 1;
    }
    QThread serverThread;
    serverThread.start();
    QObject serverContext;
    serverContext.moveToThread(&serverThread);
    Kestrio::Testing::FakeNotificationService *service = nullptr;
    bool published = false;
    QMetaObject::invokeMethod(
        &serverContext,
        [&] {
            service = new Kestrio::Testing::FakeNotificationService();
            published = service->publish();
        },
        Qt::BlockingQueuedConnection);
    if (!published) {
        std::fprintf(stderr, "The notification server could not be published.\n");
        return 1;
    }

    Kestrio::PushCoordinator push;
    Kestrio::DesktopNotifier::Dependencies dependencies;
    dependencies.push = &push;
    dependencies.server = std::make_unique<Kestrio::NotificationServer>();
    dependencies.fetchPreferences = defaultPreferences;
    dependencies.windowIsActive = [] { return false; };
    dependencies.raiseWindow = [] {};
    dependencies.now = [] { return QDateTime::currentDateTimeUtc(); };
    Kestrio::DesktopNotifier notifier(std::move(dependencies));
    Quorvel::AgentAccount account;
    account.id = u"bench"_s;
    account.tenantId = u"tenant"_s;
    account.server = Quorvel::ServerProfile::fallbackCustom(QUrl(u"https://help.example.com"_s));
    notifier.activeAccountChanged(account);
    notifier.activate(u"agent"_s);
    QEventLoop reading;
    QTimer::singleShot(100, &reading, &QEventLoop::quit);
    reading.exec();

    std::vector<double> handlerMs;
    const double cpuBefore = threadCpuMilliseconds();
    QEventLoop burst;
    QTimer sender;
    int sent = 0;
    QObject::connect(&sender, &QTimer::timeout, &burst, [&] {
        Quorvel::RealtimeMessage message;
        message.id = u"m-%1"_s.arg(sent);
        message.conversationId = u"c-%1"_s.arg(sent % conversationCount);
        message.senderType = Quorvel::MessageSenderType(Quorvel::MessageSenderType::contact);
        message.content = u"Message %1 of the burst"_s.arg(sent);
        message.contactName = u"Visitor %1"_s.arg(sent % conversationCount);
        message.createdAt = QDateTime::currentDateTimeUtc();
        const Quorvel::RealtimeEvent event{Quorvel::RealtimeEvent::MessageNew{message}};
        QElapsedTimer handling;
        handling.start();
        notifier.handleEvent(event);
        handlerMs.push_back(static_cast<double>(handling.nsecsElapsed()) / 1e6);
        if (++sent == messageCount) {
            sender.stop();
            // The last answers come back.
            QTimer::singleShot(1000, &burst, &QEventLoop::quit);
        }
    });
    sender.start(1000 / messageCount);
    burst.exec();
    const double cpuMs = threadCpuMilliseconds() - cpuBefore;

    qsizetype onScreen = 0;
    qsizetype calls = 0;
    QMetaObject::invokeMethod(
        &serverContext,
        [&] {
            onScreen = service->onScreen().size();
            calls = service->calls().size();
            delete service;
        },
        Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();

    std::printf("Desktop notifications: %d visitor messages in %d conversations within a second\n", messageCount,
                conversationCount);
    std::printf("  on screen at the end: %lld (target %d), Notify calls: %lld\n", static_cast<long long>(onScreen),
                conversationCount, static_cast<long long>(calls));
    std::printf("  handler per message: median %.3f ms, highest %.3f ms\n", median(handlerMs),
                *std::max_element(handlerMs.cbegin(), handlerMs.cend()));
    std::printf("  GUI thread CPU per message, answers included: %.3f ms (target under 1 ms)\n", cpuMs / messageCount);
    return 0;
}
