// Benchmark of the program's window as the agent starts it: each figure comes from a child process
// of this one, against the stand-in served from here with 10,000 conversations in Mira's "harbor"
// workspace, the newest of them 2,000 messages long. Mira is signed in once, by a child of its own,
// so that every start restores her sign-in from the keyring.
// - First inbox frame: from starting a process to its first frame that shows inbox rows, against a
//   bare Qt Quick window's first frame, the two alternating for the rounds given as the first
//   argument (7 by default). Prints the median of each and the median of the rounds' ratios
//   (the target: at most 1.5), and the rows the inbox list had made for that frame.
// - Memory: the program pages through all 10,000 rows, opens the long conversation and pages it up
//   to its first message. Prints the process's heap (anonymous proportional set) and its whole
//   proportional set size. Targets: heap at most 60 MiB offscreen and 80 MiB under Xvfb with
//   OpenGL, at most 100 MiB in all offscreen. The bare window's, at its first frame, is printed
//   beside them: what any Qt Quick window holds on that platform.
// Run it from a Release build under `dbus-run-session -- bash scripts/with-keyring`, with
// QT_QPA_PLATFORM=offscreen, or under xvfb-run with QT_QPA_PLATFORM=xcb for the first frame on X.
// The memory is measured twice whatever the platform: offscreen, then on xcb with OpenGL
// (QSG_RHI_BACKEND=opengl) under an Xvfb the bench starts when one is on the PATH. The children
// keep their settings, drafts and caches in a temporary folder.

#include "FindItem.h"
#include "Median.h"
#include "ProcessMemory.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "VirtualDisplay.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "Shell/ExtraCaCertificates.h"
#include "Shell/ProgramWindow.h"
#include "Shell/QuickStyle.h"
#include "StandInServer.h"

#include "KestrioQmlModules.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using StandIn::ConversationStore;

namespace {

constexpr int conversationCount = 10'000;
constexpr int longConversationLength = 2'000;
// Generous: paging 10,000 rows drawn by Mesa's software renderer under Xvfb on a busy machine
// takes minutes.
constexpr int patience = 480'000;
const QString longConversationId = u"conv-long"_s;

// A child's first line on its standard output once it has drawn what is timed.
constexpr char shownLine[] = "shown";

const QByteArray bareWindow = R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 1200
    height: 800
    visible: true

    Label {
        anchors.centerIn: parent
        text: "Kestrio"
    }
}
)";

// MARK: The children

void nameTheApplication()
{
    QGuiApplication::setOrganizationName(u"Kestrio"_s);
    QGuiApplication::setApplicationName(u"KestrioSupport"_s);
}

void reportShown(const QString &detail)
{
    std::printf("%s %s\n", shownLine, qPrintable(detail));
    std::fflush(stdout);
}

//! Prints the process's heap (anonymous proportional set) and whole proportional set size.
void printOwnMemory(const char *whose)
{
    std::printf("  %-19s heap (anon. PSS) %.1f MiB, proportional set %.1f MiB\n", whose,
                ProcessMemory::mebibytes(ProcessMemory::kilobytes(u"/proc/self/smaps_rollup"_s, "Pss_Anon")),
                ProcessMemory::mebibytes(ProcessMemory::proportionalSetKb()));
    std::fflush(stdout);
}

//! Signs Mira in to "harbor" on the stand-in at the URL, as the program's own session stores it.
int signIn(const QUrl &standIn)
{
    QString error;
    if (!Kestrio::installExtraCaCertificates(error))
        return 1;
    Kestrio::AppSession session(Kestrio::AppSession::defaultDependencies());
    Kestrio::Testing::waitForTask(session.restore());
    Kestrio::Testing::waitForTask(session.signIn(u"mira@harbor.test"_s, Kestrio::Testing::StandInSeed::password,
                                                 u"harbor"_s, std::nullopt,
                                                 Quorvel::ServerProfile::fallbackCustom(standIn)));
    return session.activeAccount() ? 0 : 1;
}

//! Shows a bare window and reports its first frame; with `measureMemory`, prints its memory then.
int showBareWindow(bool measureMemory)
{
    Kestrio::chooseQuickStyle();
    QQmlApplicationEngine engine;
    engine.loadData(bareWindow);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, qApp,
        [measureMemory, reported = false]() mutable {
            // Frames drawn before the loop ends are heard too.
            if (std::exchange(reported, true))
                return;
            reportShown(QString());
            if (measureMemory)
                printOwnMemory("bare window:");
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    return QGuiApplication::exec();
}

//! The inbox list when it is on screen with rows. Looked for in the window until found, then kept
//! in `found`: not looked for in the whole tree again for each frame.
QQuickItem *inboxRows(QQuickWindow &window, QPointer<QQuickItem> &found)
{
    if (!found)
        found = AppTest::findItem(window.contentItem(), u"inboxList"_s);
    return found && found->isVisible() && found->property("count").toInt() > 0 ? found.get() : nullptr;
}

//! Moves the list (a ListView) to its end, or its beginning, until `done` holds.
bool scrollUntil(QQuickItem &list, const char *method, const std::function<bool()> &done)
{
    return QTest::qWaitFor(
        [&] {
            QMetaObject::invokeMethod(&list, method);
            return done();
        },
        patience);
}

//! Pages through every inbox row, opens the long conversation and pages it to its first message;
//! prints the memory then.
bool pageEverything(QQuickWindow &window, QQuickItem &inbox)
{
    if (!scrollUntil(inbox, "positionViewAtEnd", [&] { return inbox.property("count").toInt() >= conversationCount; }))
        return false;
    QMetaObject::invokeMethod(&inbox, "positionViewAtBeginning");
    QQuickItem *row = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                return (row = AppTest::findItem(window.contentItem(), u"conversationRow-"_s + longConversationId,
                                                AppTest::Shown::only));
            },
            patience))
        return false;
    QTest::mouseClick(&window, Qt::LeftButton, {}, row->mapToScene(row->boundingRect().center()).toPoint());
    QQuickItem *messages = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                return (messages = AppTest::findItem(window.contentItem(), u"messageList"_s, AppTest::Shown::only))
                    && messages->property("count").toInt() > 0;
            },
            patience))
        return false;
    if (!scrollUntil(*messages, "positionViewAtBeginning",
                     [&] { return messages->property("olderMessagesStatus").toString() == u"beginning"_s; }))
        return false;
    // What paging let go of is deleted in the event loop, as in the program.
    QTest::qWait(2000);
    std::printf("  inbox rows loaded:  %d\n", inbox.property("count").toInt());
    std::printf("  messages loaded:    %d\n", messages->property("count").toInt());
    printOwnMemory("program:");
    return true;
}

//! Starts the program's window; reports its first frame with inbox rows and how many rows the list
//! made for it, then, when asked, pages everything and prints the memory.
int showProgram(bool measureMemory)
{
    Kestrio::ProgramWindow program(Kestrio::mainWindowUrl());
    QPointer<QQuickItem> list;
    // Whether the frame being drawn holds rows is read before it is drawn.
    bool rowsInFrame = false;
    bool reported = false;
    QObject::connect(&program, &Kestrio::ProgramWindow::windowLoaded, qApp, [&](QQuickWindow *window) {
        QObject::connect(window, &QQuickWindow::afterAnimating, qApp,
                         [&, window] { rowsInFrame = rowsInFrame || inboxRows(*window, list); });
        QObject::connect(
            window, &QQuickWindow::frameSwapped, qApp,
            [&, window] {
                QQuickItem *rows = inboxRows(*window, list);
                if (!rowsInFrame || !rows || std::exchange(reported, true))
                    return;
                const auto made = rows->property("contentItem").value<QQuickItem *>()->childItems().size();
                reportShown(u"%1"_s.arg(made));
                if (!measureMemory)
                    QCoreApplication::exit(0);
                else
                    QCoreApplication::exit(pageEverything(*window, *rows) ? 0 : 1);
            },
            Qt::QueuedConnection);
    });
    program.load();
    return QGuiApplication::exec();
}

// MARK: The stand-in's data

QJsonObject message(int index, const QDateTime &at)
{
    const bool fromVisitor = index % 3 == 0;
    return {
        {u"id"_s, u"m-long-%1"_s.arg(index)},
        {u"senderType"_s, fromVisitor ? u"CONTACT"_s : u"AGENT"_s},
        {u"senderId"_s, fromVisitor ? u"v-long"_s : Kestrio::Testing::StandInSeed::mira},
        {u"contentType"_s, u"TEXT"_s},
        {u"content"_s, u"Message %1: could you check the delivery address of my order, please?"_s.arg(index)},
        {u"attachments"_s, QJsonArray()},
        {u"isInternal"_s, index % 23 == 0},
        {u"createdAt"_s, at.toString(Qt::ISODateWithMs)},
    };
}

//! Fills "harbor" up to 10,000 conversations and adds the long one, newest of all.
void seed(ConversationStore &store)
{
    const QString harbor = Kestrio::Testing::StandInSeed::harbor;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A copy: the store moves its conversations as it grows.
    const ConversationStore::Conversation model = *store.conversations(harbor).constFirst();
    for (qsizetype index = store.conversations(harbor).size(); index < conversationCount - 1; ++index) {
        ConversationStore::Conversation added = model;
        added.id = u"conv-bench-%1"_s.arg(index);
        added.visitor.insert(u"id"_s, u"v-bench-%1"_s.arg(index));
        added.visitor.insert(u"name"_s, u"Visitor %1"_s.arg(index));
        added.title.reset();
        added.createdAt = now.addDays(-30).addSecs(-index * 60);
        added.messages = {message(0, added.createdAt.addSecs(30))};
        added.messages.first().insert(u"id"_s, u"m-bench-%1"_s.arg(index));
        store.insert(harbor, added);
    }
    ConversationStore::Conversation longOne = model;
    longOne.id = longConversationId;
    longOne.title = u"A long conversation"_s;
    longOne.createdAt = now.addSecs(-qint64{longConversationLength} * 600 - 60);
    longOne.messages.clear();
    for (int index = 0; index < longConversationLength; ++index)
        longOne.messages.append(message(index, longOne.createdAt.addSecs(qint64{index} * 600 + 30)));
    store.insert(harbor, longOne);
}

// MARK: The runs

struct Child {
    double milliseconds = 0;
    QString detail;
    QByteArray output;
    bool ok = false;
};

//! Runs this program with the arguments; times it from its start to its "shown" line, and keeps
//! all it printed once it ended.
Child run(const QStringList &arguments, const QProcessEnvironment &environment)
{
    Child child;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [&] {
        if (child.milliseconds > 0 || !process.canReadLine())
            return;
        const QByteArray line = process.readLine().trimmed();
        if (!line.startsWith(shownLine))
            return;
        child.milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        child.detail = QString::fromUtf8(line.mid(sizeof(shownLine)));
    });
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), arguments);
    // The stand-in answers from this process's event loop while the child runs: a loop that wakes
    // for each request, not one that polls, which would add its sleeps to every exchange.
    QEventLoop running;
    QObject::connect(&process, &QProcess::stateChanged, &running, [&](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning)
            running.quit();
    });
    QTimer::singleShot(patience * 3, &running, &QEventLoop::quit);
    if (process.state() != QProcess::NotRunning)
        running.exec();
    const bool ended = process.state() == QProcess::NotRunning;
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    child.output = process.readAllStandardOutput();
    child.ok
        = ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && child.milliseconds > 0;
    return child;
}

//! Runs the memory child and a bare window with the environment and prints what they measured
//! under the heading.
bool printMemory(const QString &heading, const QProcessEnvironment &environment)
{
    const Child paged = run({u"--memory"_s}, environment);
    const Child bare = run({u"--bare-memory"_s}, environment);
    if (!paged.ok || !bare.ok) {
        std::fprintf(stderr, "A memory child failed (%s):\n%s\n", qPrintable(heading),
                     (paged.ok ? bare : paged).output.constData());
        return false;
    }
    std::printf("after paging everything (%s)\n%s%s", qPrintable(heading), paged.output.constData(),
                bare.output.constData());
    std::fflush(stdout);
    return true;
}

int measure(int rounds)
{
    QTemporaryDir home;
    Kestrio::Testing::StandInFixture standIn;
    if (!home.isValid() || !standIn.start())
        return 1;
    seed(standIn.server().conversations());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString folder = home.filePath(QString::fromLatin1(variable));
        QDir().mkpath(folder);
        environment.insert(QString::fromLatin1(variable), folder);
    }
    environment.insert(u"KESTRIO_EXTRA_CA_CERTS"_s, standIn.server().caCertificatePath());
    QProcess signIn;
    signIn.setProcessEnvironment(environment);
    signIn.setProcessChannelMode(QProcess::ForwardedChannels);
    signIn.start(QCoreApplication::applicationFilePath(), {u"--sign-in"_s, standIn.baseUrl().toString()});
    if (!QTest::qWaitFor([&] { return signIn.state() == QProcess::NotRunning; }, patience) || signIn.exitCode() != 0) {
        std::fprintf(stderr, "The sign-in failed.\n");
        return 1;
    }

    const QString platform = QGuiApplication::platformName();
    std::printf("program window against %d conversations (%s), %d rounds\n", conversationCount, qPrintable(platform),
                rounds);
    std::vector<double> bare;
    std::vector<double> program;
    std::vector<double> ratios;
    QString rowsMade;
    // A start of each first, whose caches (fonts, QML) every round then finds warm.
    for (int round = -1; round < rounds; ++round) {
        const Child window = run({u"--bare"_s}, environment);
        const Child started = run({u"--program"_s}, environment);
        if (!window.ok || !started.ok) {
            std::fprintf(stderr, "A start failed.\n");
            return 1;
        }
        if (round < 0)
            continue;
        bare.push_back(window.milliseconds);
        program.push_back(started.milliseconds);
        ratios.push_back(started.milliseconds / window.milliseconds);
        rowsMade = started.detail;
    }
    std::printf("first frame\n");
    std::printf("  bare window:        %.1f ms (median)\n", median(bare));
    std::printf("  program with rows:  %.1f ms (median)\n", median(program));
    std::printf("  ratio:              %.2f (median of the rounds' ratios)\n", median(ratios));
    std::printf("  list items made:    %s\n", qPrintable(rowsMade));

    // The memory is measured on both platforms whatever this process runs on: offscreen, and on xcb
    // with OpenGL under an X server of the bench's own, whose drivers hold memory offscreen has not.
    QProcessEnvironment offscreen = environment;
    offscreen.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    if (!printMemory(u"offscreen"_s, offscreen))
        return 1;
    if (!VirtualDisplay::available()) {
        std::printf("after paging everything (xcb, OpenGL, Xvfb): not measured, Xvfb is not on the PATH\n");
        return 0;
    }
    VirtualDisplay display;
    if (!display.start(u"1920x1200x24"_s)) {
        std::fprintf(stderr, "Xvfb did not start.\n");
        return 1;
    }
    QProcessEnvironment xcb = environment;
    xcb.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    xcb.insert(u"DISPLAY"_s, display.display());
    xcb.insert(u"QSG_RHI_BACKEND"_s, u"opengl"_s);
    xcb.remove(u"WAYLAND_DISPLAY"_s);
    return printMemory(u"xcb, OpenGL, Xvfb"_s, xcb) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    nameTheApplication();
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == u"--sign-in" && argc > 2)
        return signIn(QUrl(QString::fromLocal8Bit(argv[2])));
    if (mode == u"--bare")
        return showBareWindow(false);
    if (mode == u"--bare-memory")
        return showBareWindow(true);
    if (mode == u"--program")
        return showProgram(false);
    if (mode == u"--memory")
        return showProgram(true);
    return measure(argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7);
}
