// The inbox left alone: the program's window signed in to the stand-in with its inbox on screen and
// the realtime connection up, then nothing happening for a minute (or the seconds given as the first
// argument). Prints the HTTP requests the program made meanwhile (the target: none) and the CPU
// time the process used, the in-process stand-in included (the target: under 0.5 s). Run it from a
// Release build with QT_QPA_PLATFORM=offscreen.

#include "EnglishTexts.h"
#include "FindItem.h"
#include "RequestLog.h"
#include "SessionFixture.h"
#include "StandInFixture.h"
#include "WaitForTask.h"

#include "KestrioQmlModules.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Realtime/RealtimeStore.h"
#include "Realtime/SystemLifecycle.h"
#include "Shell/QuickStyle.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

//! User and system CPU seconds of the process so far.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int idleSeconds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 60;
    Kestrio::chooseQuickStyle();
    const AppTest::EnglishTexts texts;
    Kestrio::Testing::StandInFixture standIn;
    if (!standIn.start())
        return 1;
    QNetworkAccessManager network;
    AppTest::SessionFixture fixture(std::make_shared<Quorvel::URLSessionTransport>(network));
    Kestrio::SystemLifecycle lifecycle;
    Kestrio::RealtimeStore realtime(Kestrio::RealtimeStore::dependenciesFor(*fixture.session, lifecycle));
    Kestrio::RealtimeStore::setQmlInstance(&realtime);
    Kestrio::Testing::waitForTask(fixture.session->restore());
    fixture.signInToHarbor(standIn.baseUrl());

    QQmlApplicationEngine engine;
    engine.load(Kestrio::mainWindowUrl());
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    const auto inboxShown = [window] {
        QQuickItem *list = AppTest::findItem(window->contentItem(), u"inboxList"_s, AppTest::Shown::only);
        return list && list->property("count").toInt() > 0;
    };
    if (!window || !QTest::qWaitForWindowExposed(window) || !QTest::qWaitFor(inboxShown, 30000))
        return 1;
    // What the first showing sets off (counts, team members, the socket) is let finish first.
    if (!fixture.settle())
        return 1;
    QTest::qWait(5000);

    const qsizetype requestsBefore = standIn.server().requests().all().size();
    const double cpuBefore = cpuSeconds();
    // The program's own event loop, which sleeps until something happens; QTest::qWait would wake
    // every few milliseconds and count its own polling.
    QEventLoop idle;
    QTimer::singleShot(std::chrono::seconds(idleSeconds), &idle, &QEventLoop::quit);
    idle.exec();
    const qsizetype requests = standIn.server().requests().all().size() - requestsBefore;
    std::printf("inbox idle for %d s: %lld HTTP requests (target: none), %.3f s of CPU (target: under 0.5 s)\n",
                idleSeconds, static_cast<long long>(requests), cpuSeconds() - cpuBefore);
    for (qsizetype index = requestsBefore; index < standIn.server().requests().all().size(); ++index)
        std::printf("  %s %s\n", qPrintable(standIn.server().requests().all().at(index).method),
                    qPrintable(standIn.server().requests().all().at(index).path));
    Kestrio::RealtimeStore::setQmlInstance(nullptr);
    return 0;
}
