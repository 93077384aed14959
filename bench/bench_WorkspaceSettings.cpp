// Workspaces in Settings: the program's window signed in to 20 workspaces on 5 domains (five
// stand-ins whose seed has a fourth workspace, four workspaces on each). Prints the time from the Settings command to
// the first frame that shows the sheet with its workspace rows (target: under 100 ms), and from a click on another
// workspace's row to the first frame of the new inbox with its first page (target: under 1.5 s),
// each as a median. Run it from a Release build with QT_QPA_PLATFORM=offscreen.

#include "EnglishTexts.h"
#include "FindItem.h"
#include "Median.h"
#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "WaitForTask.h"

#include "Controls/CommandCenter.h"
#include "KestrioQmlModules.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Session/ServerLibrary.h"
#include "Shell/QuickStyle.h"
#include "Workspaces/WorkspaceRows.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int domainCount = 5;
constexpr int timeoutMs = 30000;

struct Login {
    QString email;
    QString slug;
};
//! The seed's three workspaces and the fourth one, so that 5 domains give 20 accounts.
const Login logins[] = {
    {u"mira@harbor.test"_s, u"harbor"_s},
    {u"mira@harbor.test"_s, u"lumen"_s},
    {u"mira@harbor.test"_s, u"reef"_s},
    {u"lena@cove.test"_s, u"cove"_s},
};

//! The built-in seed with a fourth workspace, "reef", of which Mira is a member; empty on failure.
QString writeSeed(const QTemporaryDir &folder)
{
    QFile builtIn(QString::fromLatin1(StandIn::SeedData::builtInPath));
    if (!builtIn.open(QIODevice::ReadOnly))
        return {};
    QJsonObject seed = QJsonDocument::fromJson(builtIn.readAll()).object();
    QJsonArray workspaces = seed.value(u"workspaces"_s).toArray();
    workspaces.append(QJsonObject{{u"id"_s, u"ws-reef"_s}, {u"slug"_s, u"reef"_s}, {u"name"_s, u"Reef Supply"_s}});
    seed.insert(u"workspaces"_s, workspaces);
    QJsonArray agents = seed.value(u"agents"_s).toArray();
    for (qsizetype index = 0; index < agents.size(); ++index) {
        QJsonObject agent = agents.at(index).toObject();
        if (agent.value(u"email"_s) == u"mira@harbor.test"_s) {
            QJsonArray memberships = agent.value(u"workspaceIds"_s).toArray();
            memberships.append(u"ws-reef"_s);
            agent.insert(u"workspaceIds"_s, memberships);
            agents.replace(index, agent);
        }
    }
    seed.insert(u"agents"_s, agents);
    QFile file(folder.filePath(u"seed.json"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(seed).toJson()) < 0)
        return {};
    return file.fileName();
}

bool settingsShown(QQuickWindow &window)
{
    const auto sheets = window.findChildren<QObject *>(u"settingsScreen"_s);
    return std::any_of(sheets.cbegin(), sheets.cend(),
                       [](const QObject *sheet) { return sheet->property("opened").toBool(); });
}

QQuickItem *shown(QQuickWindow &window, const QString &name)
{
    return AppTest::findItem(window.contentItem(), name, AppTest::Shown::only);
}

//! Waits for the next frame the window draws; false when none comes.
bool nextFrame(QQuickWindow &window)
{
    bool swapped = false;
    const QMetaObject::Connection connection
        = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&swapped] { swapped = true; });
    const bool drawn = QTest::qWaitFor([&swapped] { return swapped; }, timeoutMs);
    QObject::disconnect(connection);
    return drawn;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    Kestrio::chooseQuickStyle();
    const AppTest::EnglishTexts texts;
    QTemporaryDir folder;
    const QString seedPath = writeSeed(folder);
    if (seedPath.isEmpty())
        return 1;
    // Each stand-in is started once the one before it is trusted, so that the process trusts all.
    std::vector<std::unique_ptr<Kestrio::Testing::StandInFixture>> domains;
    for (int index = 0; index < domainCount; ++index) {
        domains.push_back(std::make_unique<Kestrio::Testing::StandInFixture>());
        if (!domains.back()->start({.seedPath = seedPath, .port = 0, .stateDirectory = {}}))
            return 1;
    }
    QNetworkAccessManager network;
    AppTest::SessionFixture fixture(std::make_shared<Quorvel::URLSessionTransport>(network));
    Kestrio::Testing::waitForTask(fixture.session->restore());
    for (int index = 0; index < domainCount; ++index) {
        const Quorvel::ServerProfile profile
            = fixture.library.connect(Quorvel::ServerProfile::fallbackCustom(domains.at(index)->baseUrl()));
        fixture.library.rename(profile.id(), u"Desk %1"_s.arg(index + 1));
        for (const Login &login : logins) {
            Kestrio::Testing::waitForTask(fixture.session->signIn(login.email, Kestrio::Testing::StandInSeed::password,
                                                                  login.slug, std::nullopt, profile));
        }
    }
    const QList<Quorvel::AgentAccount> accounts = fixture.session->accounts();
    std::printf("signed in to %lld workspaces on %d domains\n", static_cast<long long>(accounts.size()), domainCount);
    if (!fixture.settle())
        return 1;

    QQmlApplicationEngine engine;
    engine.load(Kestrio::mainWindowUrl());
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window || !QTest::qWaitForWindowExposed(window)
        || !QTest::qWaitFor([] { return Kestrio::CommandCenter::shared().hasSettings(); }, timeoutMs))
        return 1;

    // Settings, opened and closed again.
    std::vector<double> opens;
    for (int run = 0; run < 11; ++run) {
        QTest::qWait(150);
        QElapsedTimer timer;
        timer.start();
        Kestrio::CommandCenter::shared().openSettings();
        if (!QTest::qWaitFor([window] { return settingsShown(*window) && shown(*window, u"addWorkspaceButton"_s); },
                             timeoutMs)
            || !nextFrame(*window))
            return 1;
        opens.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        QObject *done = shown(*window, u"settingsDoneButton"_s);
        if (!done || !QMetaObject::invokeMethod(done, "clicked")
            || !QTest::qWaitFor([window] { return !settingsShown(*window); }, timeoutMs))
            return 1;
    }
    std::printf("Settings with 20 workspaces on 5 domains: on screen in %.1f ms (median of %zu; target < 100 ms)\n",
                median(opens), opens.size());

    // A click on another workspace's row, each time the next one in the list.
    std::vector<double> switches;
    for (int run = 0; run < 7; ++run) {
        const Quorvel::AgentAccount &target = accounts.at((run * 3 + 1) % accounts.size());
        if (fixture.session->activeAccountId() == target.id)
            continue;
        Kestrio::CommandCenter::shared().openSettings();
        QQuickItem *row = nullptr;
        const QString rowName = Kestrio::WorkspaceRows::rowIdentifier(target);
        if (!QTest::qWaitFor([&] { return settingsShown(*window) && (row = shown(*window, rowName)); }, timeoutMs))
            return 1;
        QTest::qWait(150);
        const QPointer<QQuickItem> oldInbox = shown(*window, u"inboxRoot"_s);
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(row, "activated");
        if (!QTest::qWaitFor(
                [&] {
                    QQuickItem *inbox = shown(*window, u"inboxRoot"_s);
                    return inbox && inbox != oldInbox && fixture.session->activeAccountId() == target.id
                        && !settingsShown(*window) && AppTest::findItem(inbox, u"inboxList"_s, AppTest::Shown::only)
                        && AppTest::findItem(inbox, u"inboxList"_s)->property("count").toInt() > 0;
                },
                timeoutMs)
            || !nextFrame(*window))
            return 1;
        switches.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (!fixture.settle())
            return 1;
    }
    std::printf("workspace switch from Settings: new inbox's first page on screen in %.1f ms (median of %zu; "
                "target < 1500 ms)\n",
                median(switches), switches.size());
    return 0;
}
