// Benchmark of two actions on an open conversation, drawn by the real views under the offscreen
// platform: deleting a message of a 2,000-message conversation (from the view model hiding it to
// the frame without its row), and opening the conversation's ⋯ menu with 200 team members (from
// the menu's creation to its first frame), then its Assign submenu. Run it from a Release build
// with QT_QPA_PLATFORM=offscreen. Targets: a deletion hides its row within one frame (16 ms); the
// menu opens in under 50 ms.

#include "Conversation/ConversationScreen.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/FixedAIConsent.h"
#include "QuorvelKit/Networking/InMemoryTokenStore.h"
#include "Shell/QuickStyle.h"

#include "EnglishTexts.h"
#include "FrameWaiter.h"
#include "KestrioQmlModules.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSet>

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int messageCount = 2'000;
constexpr int memberCount = 200;
constexpr int deletions = 50;
constexpr int menuRounds = 6;

const QByteArray screen = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Conversation
import Kestrio.Messages

ApplicationWindow {
    required property ConversationScreen conversation

    function openMenu() {
        const menu = menuComponent.createObject(contentItem);
        menu.popup(0, 0);
        return menu;
    }

    width: 700
    height: 900
    visible: true

    MessageListView {
        anchors.fill: parent
        model: conversation.messages
        olderMessagesStatus: "beginning"
        hasDetail: true
    }
    Component {
        id: menuComponent

        ConversationActionsMenuContent {
            screen: conversation
        }
    }
}
)";

//! Answers every request with the team list, at once.
class TeamTransport final : public Quorvel::HTTPTransport {
public:
    QCoro::Task<Quorvel::HTTPResponse> send(Quorvel::HTTPRequest, std::stop_token) override
    {
        QJsonArray members;
        for (int index = 0; index < memberCount; ++index) {
            members.append(QJsonObject{{u"id"_s, u"agent-%1"_s.arg(index)},
                                       {u"name"_s, u"Teammate number %1"_s.arg(index)},
                                       {u"role"_s, index % 7 == 0 ? u"VIEWER"_s : u"AGENT"_s},
                                       {u"assignable"_s, index % 7 != 0},
                                       {u"isCurrentUser"_s, index == 3}});
        }
        co_return Quorvel::HTTPResponse{
            .statusCode = 200, .headers = {}, .body = QJsonDocument(QJsonObject{{u"members"_s, members}}).toJson()};
    }
};

Quorvel::InboxAPI teamAPI()
{
    const auto transport = std::make_shared<TeamTransport>();
    QDateTime now = QDateTime::currentDateTimeUtc();
    auto tokens = std::make_shared<Quorvel::InMemoryTokenStore>(Quorvel::TokenPair{
        .accessToken = u"bench"_s,
        .refreshToken = u"bench"_s,
        .accessTokenExpiresAt = now.addSecs(600),
        .refreshEndpoint = std::nullopt,
    });
    auto manager = Quorvel::AuthManager::create(
        transport, std::move(tokens), Quorvel::ServerProfile::fallbackCustom(QUrl(u"https://bench.example"_s)),
        [now]() mutable { return now; });
    return Quorvel::InboxAPI(Quorvel::APIClient(transport, std::move(manager), std::nullopt,
                                                std::make_shared<Quorvel::FixedAIConsent>(false)));
}

Quorvel::RealtimeEvent arrival(int index, const QDateTime &start)
{
    Quorvel::RealtimeMessage message;
    message.id = u"msg_%1"_s.arg(index, 5, 10, QChar(u'0'));
    message.conversationId = u"c1"_s;
    message.senderType = Quorvel::MessageSenderType(index % 3 == 0 ? u"AGENT"_s : u"CONTACT"_s);
    message.content = u"Message number %1, with a few words to wrap."_s.arg(index);
    message.createdAt = start.addSecs(qint64{index} * 1'700);
    return {Quorvel::RealtimeEvent::MessageNew{message}};
}

double milliseconds(qint64 nanoseconds)
{
    return static_cast<double>(nanoseconds) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // The texts as the program shows them, not their keys.
    const AppTest::EnglishTexts texts;
    // The program's own style: its menu items are what the agent opens.
    Kestrio::chooseQuickStyle();
    // The history arrives as live messages, before the views exist.
    Kestrio::ConversationScreen conversation;
    Kestrio::ConversationLiveEvents &live = *conversation.liveEvents();
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-40);
    for (int index = 0; index < messageCount; ++index)
        live.apply(arrival(index, start), u"c1"_s);

    QQmlApplicationEngine engine;
    engine.setInitialProperties({{u"conversation"_s, QVariant::fromValue(&conversation)}});
    engine.loadData(screen);
    QQuickWindow *window = FrameWaiter::loadedWindow(engine);
    if (!window)
        return 1;
    FrameWaiter frames(*window);
    frames.wait();

    // The newest messages are on screen: delete them one by one, as an agent would.
    qint64 slowest = 0;
    qint64 total = 0;
    QElapsedTimer timer;
    QSet<QString> hidden;
    for (int step = 0; step < deletions; ++step) {
        frames.expectFrame();
        timer.start();
        hidden.insert(u"msg_%1"_s.arg(messageCount - 1 - step, 5, 10, QChar(u'0')));
        conversation.model()->setHiddenMessageIds(hidden);
        window->update();
        frames.wait();
        const qint64 elapsed = timer.nsecsElapsed();
        slowest = std::max(slowest, elapsed);
        total += elapsed;
    }

    bool loaded = false;
    QObject::connect(conversation.actions(), &Kestrio::ConversationActions::teamMembersChanged, window,
                     [&loaded] { loaded = true; });
    QCoro::Task<> loading = conversation.actions()->loadTeamMembers(teamAPI());
    while (!loaded)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    // The first opening also loads the menu's types; later ones are what an agent meets all day.
    // Each opening makes the menu anew, as the conversation's ⋯ button does.
    QList<qint64> menuOpenings;
    QList<qint64> assignOpenings;
    for (int round = 0; round < menuRounds; ++round) {
        frames.expectFrame();
        timer.start();
        QVariant menu;
        QMetaObject::invokeMethod(window, "openMenu", Q_RETURN_ARG(QVariant, menu));
        frames.wait();
        menuOpenings.append(timer.nsecsElapsed());

        // Its team lines are made as the Assign submenu first opens.
        auto *opened = menu.value<QObject *>();
        auto *assign = opened ? opened->findChild<QObject *>(u"assignMenu"_s) : nullptr;
        if (!assign)
            return 1;
        frames.expectFrame();
        timer.start();
        QMetaObject::invokeMethod(assign, "open");
        frames.wait();
        assignOpenings.append(timer.nsecsElapsed());
        QMetaObject::invokeMethod(opened, "dismiss");
        opened->deleteLater();
        frames.expectFrame();
        window->update();
        frames.wait();
    }
    const auto later = [](QList<qint64> openings) {
        openings.removeFirst();
        std::sort(openings.begin(), openings.end());
        return openings.at(openings.size() / 2);
    };

    std::printf("conversation actions: %d messages, %d team members\n", messageCount, memberCount);
    std::printf("  delete, mean:      %.2f ms over %d deletions\n", milliseconds(total) / deletions, deletions);
    std::printf("  delete, worst:     %.2f ms\n", milliseconds(slowest));
    std::printf("  ⋯ menu opens:      %.1f ms the first time, %.1f ms later (median)\n",
                milliseconds(menuOpenings.constFirst()), milliseconds(later(menuOpenings)));
    std::printf("  Assign opens:      %.1f ms the first time, %.1f ms later (median)\n",
                milliseconds(assignOpenings.constFirst()), milliseconds(later(assignOpenings)));
    return 0;
}
