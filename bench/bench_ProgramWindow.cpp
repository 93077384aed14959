// Benchmark of the program's window as the agent starts it: each figure comes from a child process
// of this one, against the stand-in served from here with 10,000 conversations in Mira's "harbor"
// workspace, the newest of them 2,000 messages long. Mira is signed in once, by a child of its own,
// so that every start restores her sign-in from the keyring.
// - First inbox frame: from starting a process to its first frame that shows inbox rows, for three
//   children of this very binary on the same platform, window size and data, seen by the same
//   first-frame detection: the program; the same-work floor, which does only what this start cannot
//   avoid (one secret read from the Secret Service, the first inbox page over HTTPS with it, parsed
//   with QJsonDocument, shown as a ListView of two Labels per row with the rows' real names and
//   previews at the rows' sizes); and a bare Qt Quick window, the machine's yardstick. Each round
//   runs the three in an order rotated from the last; a first round warms the caches and is not
//   counted. Each child reads the monotonic clock when it drew and prints it, so the time the pipe
//   and this process's event loop take to hear it is not counted. Prints each one's median and
//   spread, and the medians of the rounds' ratios. Target: the program at most 1.25× the floor, with
//   at least 9 rounds (the first argument; 9 by default). The bare window has no target.
// - Memory: the program pages through all 10,000 rows, opens the long conversation and pages it up
//   to its first message. Prints its heap (anonymous proportional set) at each step, what malloc
//   holds of it at the end (in use, and free but kept) and the rest (the QML engine's JavaScript
//   heap, thread stacks, the graphics driver's own mappings), the items alive in its window, and
//   the heap above a bare window's on the same platform. Targets: at most 45 MiB above the bare
//   window offscreen, 55 MiB under Xvfb with OpenGL.
// Run it from a Release build under `dbus-run-session -- bash scripts/with-keyring`, with
// QT_QPA_PLATFORM=offscreen, or under xvfb-run with QT_QPA_PLATFORM=xcb and QSG_RHI_BACKEND=opengl
// for the first frame on X. The memory is measured twice whatever the platform: offscreen, then on
// xcb with OpenGL under an Xvfb the bench starts when one is on the PATH. The children keep their
// settings, drafts and caches in a temporary folder.

#include "FindItem.h"
#include "HarborSeed.h"
#include "Median.h"
#include "ProcessMemory.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "VirtualDisplay.h"
#include "WaitForTask.h"

#include "QuorvelKit/Async/AsyncLock.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "Session/KeychainTokenStore.h"
#include "Session/SecretServiceKeychain.h"
#include "Shell/ExtraCaCertificates.h"
#include "Shell/ProgramWindow.h"
#include "Shell/QuickStyle.h"
#include "StandInServer.h"

#include "KestrioQmlModules.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QCoroSignal>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Generous: paging 10,000 rows drawn by Mesa's software renderer under Xvfb on a busy machine
// takes minutes.
constexpr int patience = 480'000;

// A child's first line on its standard output once it has drawn what is timed, followed by the
// monotonic clock's reading then.
constexpr char shownLine[] = "shown";
// The sign-in child's line naming the account it stored.
constexpr char accountLine[] = "account";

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

// The window of the program's size with only the inbox list where the program has it (its
// column's width, below its title, search field and filter bar), each row a visitor's name (or the
// conversation's title) over the preview at the sizes the program's rows use.
const QByteArray floorWindow = R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    property var rows: []

    width: 1200
    height: 800
    visible: true

    ListView {
        objectName: "inboxList"
        width: 375
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 120
        model: rows
        delegate: Column {
            required property var modelData

            width: ListView.view.width
            padding: 10
            spacing: 4

            Label {
                width: parent.width - 20
                text: modelData.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 13
                font.bold: true
            }
            Label {
                width: parent.width - 20
                text: modelData.preview
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                wrapMode: Text.Wrap
                font.pixelSize: 12
            }
        }
    }
}
)";

// MARK: The children

//! The monotonic clock, which every process of the machine reads alike, in milliseconds.
double monotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void nameTheApplication()
{
    QGuiApplication::setOrganizationName(u"Kestrio"_s);
    QGuiApplication::setApplicationName(u"KestrioSupport"_s);
}

void reportShown(const QString &detail)
{
    std::printf("%s %.3f %s\n", shownLine, monotonicMilliseconds(), qPrintable(detail));
    std::fflush(stdout);
}

//! The items in the window, its overlay's included.
qsizetype itemsIn(QQuickItem *item)
{
    qsizetype count = 1;
    for (QQuickItem *child : item->childItems())
        count += itemsIn(child);
    return count;
}

//! The process's heap at one step, and what malloc holds of it.
struct HeapStep {
    const char *step;
    qint64 heapKb;
    ProcessMemory::MallocUse malloc;
};

HeapStep heapAt(const char *step)
{
    return {step, ProcessMemory::kilobytes(u"/proc/self/smaps_rollup"_s, "Pss_Anon"), ProcessMemory::mallocUse()};
}

//! Prints the steps' heap and what each added, then where the last step's heap is: malloc's
//! blocks in use, its free blocks kept, and the rest of the anonymous memory (the JavaScript heap,
//! which the QML engine maps itself, thread stacks, the graphics driver's own mappings). A line of
//! its own gives the last heap, for the parent to compare.
void printHeap(const std::vector<HeapStep> &steps)
{
    qint64 previous = 0;
    for (const HeapStep &step : steps) {
        std::printf("    %-30s heap %6.1f MiB (%+6.1f)\n", step.step, ProcessMemory::mebibytes(step.heapKb),
                    ProcessMemory::mebibytes(previous == 0 ? 0 : step.heapKb - previous));
        previous = step.heapKb;
    }
    const HeapStep &last = steps.back();
    std::printf("    of which malloc in use %.1f MiB, malloc free but kept %.1f MiB, the rest %.1f MiB\n",
                ProcessMemory::mebibytes(last.malloc.inUseKb), ProcessMemory::mebibytes(last.malloc.freeKb),
                ProcessMemory::mebibytes(last.heapKb - last.malloc.inUseKb - last.malloc.freeKb));
    std::printf("    proportional set %.1f MiB\n", ProcessMemory::mebibytes(ProcessMemory::proportionalSetKb()));
    std::printf("heap-kb %lld\n", static_cast<long long>(last.heapKb));
    std::fflush(stdout);
}

//! Signs Mira in to "harbor" on the stand-in at the URL, as the program's own session stores it,
//! and names the account stored.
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
    if (!session.activeAccount())
        return 1;
    std::printf("%s %s\n", accountLine, qPrintable(session.activeAccount()->id));
    return 0;
}

//! The inbox list when it is on screen with rows. Looked for in the window until found, then kept
//! in `found`: not looked for in the whole tree again for each frame.
QQuickItem *inboxRows(QQuickWindow &window, QPointer<QQuickItem> &found)
{
    if (!found)
        found = AppTest::findItem(window.contentItem(), u"inboxList"_s);
    return found && found->isVisible() && found->property("count").toInt() > 0 ? found.get() : nullptr;
}

//! Calls `shown` once, after the first frame that drew the window's inbox list with rows: whether a
//! frame holds rows is read before it is drawn. The same detection for the program and the floor.
void whenRowsShown(QQuickWindow *window, const std::function<void(QQuickItem &rows)> &shown)
{
    struct Watch {
        QPointer<QQuickItem> list;
        bool rowsInFrame = false;
        bool reported = false;
    };
    auto watch = std::make_shared<Watch>();
    QObject::connect(window, &QQuickWindow::afterAnimating, qApp,
                     [watch, window] { watch->rowsInFrame = watch->rowsInFrame || inboxRows(*window, watch->list); });
    QObject::connect(
        window, &QQuickWindow::frameSwapped, qApp,
        [watch, window, shown] {
            QQuickItem *rows = inboxRows(*window, watch->list);
            if (!watch->rowsInFrame || !rows || std::exchange(watch->reported, true))
                return;
            shown(*rows);
        },
        Qt::QueuedConnection);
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
        [measureMemory, window, reported = false]() mutable {
            // Frames drawn before the loop ends are heard too.
            if (std::exchange(reported, true))
                return;
            reportShown(QString());
            if (measureMemory) {
                std::printf("  bare window (%lld items):\n", static_cast<long long>(itemsIn(window->contentItem())));
                printHeap({heapAt("first frame")});
            }
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    return QGuiApplication::exec();
}

//! The first page of the account's inbox, as the floor shows it: one secret read, one request.
QCoro::Task<> loadFloorRows(QNetworkAccessManager *network, QUrl server, QString accountId,
                            QQmlApplicationEngine *engine)
{
    Kestrio::KeychainTokenStore tokens(std::make_shared<Kestrio::SecretServiceKeychain>(),
                                       std::make_shared<Quorvel::AsyncLock>(), accountId);
    const std::optional<Quorvel::TokenPair> pair = co_await tokens.load();
    if (!pair)
        throw std::runtime_error("no sign-in stored");
    QUrl page = server.resolved(QUrl(u"api/v1/inbox/conversations?limit=30&pinned=1"_s));
    QNetworkRequest request(page);
    request.setRawHeader("Authorization", "Bearer " + pair->accessToken.toUtf8());
    request.setRawHeader("Accept", "application/json");
    QNetworkReply *reply = network->get(request);
    co_await qCoro(reply, &QNetworkReply::finished);
    reply->deleteLater();
    const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
    QVariantList rows;
    for (const QString &key : {u"pinnedConversations"_s, u"conversations"_s}) {
        for (const QJsonValue value : body.value(key).toArray()) {
            const QJsonObject conversation = value.toObject();
            const QString title = conversation.value(u"title"_s).toString();
            rows.append(QVariantMap{
                {u"name"_s, title.isEmpty() ? conversation.value(u"contact"_s)[u"name"_s].toString() : title},
                {u"preview"_s, conversation.value(u"lastMessagePreview"_s).toString()},
            });
        }
    }
    if (rows.isEmpty() || engine->rootObjects().isEmpty())
        throw std::runtime_error("no rows, or no window");
    engine->rootObjects().constFirst()->setProperty("rows", rows);
}

//! The same-work floor: reads the sign-in and asks for the first page while its window is made, then
//! shows the page's rows and reports the first frame with them.
int showFloor(const QUrl &server, const QString &accountId)
{
    QString error;
    if (!Kestrio::installExtraCaCertificates(error))
        return 1;
    Kestrio::chooseQuickStyle();
    QNetworkAccessManager network;
    QQmlApplicationEngine engine;
    Quorvel::detachNow(&engine, [&] { return loadFloorRows(&network, server, accountId, &engine); });
    engine.loadData(floorWindow);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    whenRowsShown(window, [](QQuickItem &) {
        reportShown(QString());
        QCoreApplication::exit(0);
    });
    // A failed secret read or page never shows rows: the parent's patience ends the child.
    return QGuiApplication::exec();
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
//! prints the heap at each step.
bool pageEverything(QQuickWindow &window, QQuickItem &inbox)
{
    std::vector<HeapStep> steps{heapAt("first frame with rows")};
    if (!scrollUntil(inbox, "positionViewAtEnd",
                     [&] { return inbox.property("count").toInt() >= HarborSeed::conversationCount; }))
        return false;
    QMetaObject::invokeMethod(&inbox, "positionViewAtBeginning");
    QQuickItem *row = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                return (row = AppTest::findItem(window.contentItem(),
                                                u"conversationRow-"_s + HarborSeed::longConversationId,
                                                AppTest::Shown::only));
            },
            patience))
        return false;
    steps.push_back(heapAt("10,000 inbox rows paged"));
    QTest::mouseClick(&window, Qt::LeftButton, {}, row->mapToScene(row->boundingRect().center()).toPoint());
    QQuickItem *messages = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                return (messages = AppTest::findItem(window.contentItem(), u"messageList"_s, AppTest::Shown::only))
                    && messages->property("count").toInt() > 0;
            },
            patience))
        return false;
    steps.push_back(heapAt("long conversation open"));
    if (!scrollUntil(*messages, "positionViewAtBeginning",
                     [&] { return messages->property("olderMessagesStatus").toString() == u"beginning"_s; }))
        return false;
    // What paging let go of is deleted in the event loop, as in the program.
    QTest::qWait(2000);
    steps.push_back(heapAt("2,000 messages paged"));
    std::printf("  program (%d inbox rows, %d messages loaded, %lld items in the window):\n",
                inbox.property("count").toInt(), messages->property("count").toInt(),
                static_cast<long long>(itemsIn(window.contentItem())));
    printHeap(steps);
    return true;
}

//! Starts the program's window; reports its first frame with inbox rows and how many rows the list
//! made for it, then, when asked, pages everything and prints the memory.
int showProgram(bool measureMemory)
{
    Kestrio::ProgramWindow program(Kestrio::mainWindowUrl());
    QObject::connect(&program, &Kestrio::ProgramWindow::windowLoaded, qApp, [measureMemory](QQuickWindow *window) {
        whenRowsShown(window, [measureMemory, window](QQuickItem &rows) {
            const auto made = rows.property("contentItem").value<QQuickItem *>()->childItems().size();
            reportShown(u"%1"_s.arg(made));
            if (!measureMemory)
                QCoreApplication::exit(0);
            else
                QCoreApplication::exit(pageEverything(*window, rows) ? 0 : 1);
        });
    });
    program.load();
    return QGuiApplication::exec();
}

// MARK: The runs

struct Child {
    double milliseconds = 0;
    bool shown = false;
    QString detail;
    QByteArray output;
    bool ok = false;
};

//! Runs this program with the arguments; times it from just before its start to the monotonic time
//! its "shown" line gives, and keeps all it printed once it ended.
Child run(const QStringList &arguments, const QProcessEnvironment &environment)
{
    Child child;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [&] {
        if (child.shown || !process.canReadLine())
            return;
        const QByteArray line = process.readLine().trimmed();
        if (!line.startsWith(shownLine))
            return;
        const QList<QByteArray> fields = line.split(' ');
        child.shown = true;
        child.milliseconds = fields.value(1).toDouble() - child.milliseconds;
        child.detail = QString::fromUtf8(fields.value(2));
    });
    // The start, until the child's reading replaces it with the time taken.
    child.milliseconds = monotonicMilliseconds();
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
    child.output += process.readAllStandardOutput();
    child.ok = ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && child.shown;
    return child;
}

//! The heap the child printed last, in kB; -1 when it printed none.
qint64 childHeapKb(const QByteArray &output)
{
    const qsizetype at = output.lastIndexOf("heap-kb ");
    return at < 0 ? -1 : output.mid(at + 8).split('\n').constFirst().toLongLong();
}

//! Runs the memory child and a bare window with the environment and prints what they measured
//! under the heading, and the program's heap above the bare window's against the target.
bool printMemory(const QString &heading, const QProcessEnvironment &environment, double targetMib)
{
    const Child paged = run({u"--memory"_s}, environment);
    const Child bare = run({u"--bare-memory"_s}, environment);
    if (!paged.ok || !bare.ok) {
        std::fprintf(stderr, "A memory child failed (%s):\n%s\n", qPrintable(heading),
                     (paged.ok ? bare : paged).output.constData());
        return false;
    }
    const auto withoutRawLines = [](const QByteArray &output) {
        QByteArray kept;
        for (const QByteArray &line : output.split('\n')) {
            if (!line.isEmpty() && !line.startsWith(shownLine) && !line.startsWith("heap-kb"))
                kept += line + '\n';
        }
        return kept;
    };
    std::printf("after paging everything (%s)\n%s%s", qPrintable(heading), withoutRawLines(paged.output).constData(),
                withoutRawLines(bare.output).constData());
    std::printf("  heap above the bare window: %.1f MiB (target: at most %.0f)\n",
                ProcessMemory::mebibytes(childHeapKb(paged.output) - childHeapKb(bare.output)), targetMib);
    std::fflush(stdout);
    return true;
}

//! The median, the lowest and the highest of the figures, as "median (lowest–highest)".
QString spread(const std::vector<double> &values, const char *format)
{
    const auto [lowest, highest] = std::minmax_element(values.cbegin(), values.cend());
    return u"%1 (%2–%3)"_s.arg(QString::asprintf(format, median(values)), QString::asprintf(format, *lowest),
                               QString::asprintf(format, *highest));
}

int measure(int rounds)
{
    QTemporaryDir home;
    Kestrio::Testing::StandInFixture standIn;
    if (!home.isValid() || !standIn.start())
        return 1;
    HarborSeed::seed(standIn.server().conversations());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString folder = home.filePath(QString::fromLatin1(variable));
        QDir().mkpath(folder);
        environment.insert(QString::fromLatin1(variable), folder);
    }
    environment.insert(u"KESTRIO_EXTRA_CA_CERTS"_s, standIn.server().caCertificatePath());
    QProcess signIn;
    signIn.setProcessEnvironment(environment);
    signIn.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    signIn.start(QCoreApplication::applicationFilePath(), {u"--sign-in"_s, standIn.baseUrl().toString()});
    if (!QTest::qWaitFor([&] { return signIn.state() == QProcess::NotRunning; }, patience) || signIn.exitCode() != 0) {
        std::fprintf(stderr, "The sign-in failed.\n");
        return 1;
    }
    const QByteArray signedIn = signIn.readAllStandardOutput().trimmed();
    const QString accountId = QString::fromUtf8(signedIn.mid(sizeof(accountLine)));

    const QString platform = QGuiApplication::platformName();
    std::printf("program window against %d conversations (%s), %d rounds\n", HarborSeed::conversationCount,
                qPrintable(platform), rounds);
    struct Start {
        const char *name;
        QStringList arguments;
        std::vector<double> milliseconds;
    };
    std::array<Start, 3> starts{
        Start{"program with rows:", {u"--program"_s}, {}},
        Start{"same-work floor:", {u"--floor"_s, standIn.baseUrl().toString(), accountId}, {}},
        Start{"bare window:", {u"--bare"_s}, {}},
    };
    QString rowsMade;
    // A round of each first, whose caches (fonts, QML) every round then finds warm.
    for (int round = -1; round < rounds; ++round) {
        std::array<double, 3> taken{};
        // Each round starts with the next one: none is always first, after the machine idled.
        for (std::size_t turn = 0; turn < starts.size(); ++turn) {
            const std::size_t which = (turn + static_cast<std::size_t>(round + 1)) % starts.size();
            const Child child = run(starts.at(which).arguments, environment);
            if (!child.ok) {
                std::fprintf(stderr, "A start failed (%s):\n%s\n", starts.at(which).name, child.output.constData());
                return 1;
            }
            taken.at(which) = child.milliseconds;
            if (which == 0)
                rowsMade = child.detail;
        }
        if (round < 0)
            continue;
        for (std::size_t which = 0; which < starts.size(); ++which)
            starts.at(which).milliseconds.push_back(taken.at(which));
    }
    std::vector<double> programToFloor;
    std::vector<double> programToBare;
    std::vector<double> floorToBare;
    for (int round = 0; round < rounds; ++round) {
        const auto at = static_cast<std::size_t>(round);
        programToFloor.push_back(starts[0].milliseconds.at(at) / starts[1].milliseconds.at(at));
        programToBare.push_back(starts[0].milliseconds.at(at) / starts[2].milliseconds.at(at));
        floorToBare.push_back(starts[1].milliseconds.at(at) / starts[2].milliseconds.at(at));
    }
    std::printf("first frame (median, lowest–highest)\n");
    for (const Start &start : starts)
        std::printf("  %-20s %s ms\n", start.name, qPrintable(spread(start.milliseconds, "%.1f")));
    std::printf("  program / floor:     %s (target: at most 1.25)\n", qPrintable(spread(programToFloor, "%.2f")));
    std::printf("  program / bare:      %s\n", qPrintable(spread(programToBare, "%.2f")));
    std::printf("  floor / bare:        %s\n", qPrintable(spread(floorToBare, "%.2f")));
    std::printf("  list items made:     %s\n", qPrintable(rowsMade));
    std::fflush(stdout);

    // The memory is measured on both platforms whatever this process runs on: offscreen, and on xcb
    // with OpenGL under an X server of the bench's own, whose drivers hold memory offscreen has not.
    QProcessEnvironment offscreen = environment;
    offscreen.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    if (!printMemory(u"offscreen"_s, offscreen, 45))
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
    return printMemory(u"xcb, OpenGL, Xvfb"_s, xcb, 55) ? 0 : 1;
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
    if (mode == u"--floor" && argc > 3)
        return showFloor(QUrl(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3]));
    if (mode == u"--program")
        return showProgram(false);
    if (mode == u"--memory")
        return showProgram(true);
    return measure(argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 9);
}
