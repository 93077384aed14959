// Benchmark of the conversation screen's rating and rename sheets, drawn by the real views under
// the offscreen platform: the time from asking for a sheet (what the badge's and Rename…'s clicks
// do) to the first frame that shows it, as the median and the worst of 20 openings each. Run it
// from a Release build with QT_QPA_PLATFORM=offscreen. Target: under 100 ms.

#include "Conversation/ConversationScreen.h"

#include "EnglishTexts.h"
#include "FrameWaiter.h"
#include "KestrioQmlModules.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int openings = 20;

const QByteArray screen = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Conversation
import Kestrio.Rating

ApplicationWindow {
    required property ConversationScreen conversation

    width: 900
    height: 900
    visible: true

    ConversationRatingSheet {
        rating: conversation.rating
        enter: null
        exit: null
    }
    RenameConversationSheet {
        rename: conversation.rename
        enter: null
        exit: null
    }
}
)";

//! The median and the worst of the openings, in ms.
std::pair<double, double> timeOpenings(QQuickWindow &window, FrameWaiter &frames, const QString &name)
{
    QObject *sheet = window.findChild<QObject *>(name);
    if (!sheet)
        return {-1, -1};
    std::vector<double> milliseconds;
    QElapsedTimer timer;
    for (int run = 0; run < openings; ++run) {
        frames.expectFrame();
        timer.start();
        QMetaObject::invokeMethod(sheet, "open");
        frames.wait();
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        frames.expectFrame();
        QMetaObject::invokeMethod(sheet, "close");
        frames.wait();
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    return {milliseconds.at(milliseconds.size() / 2), milliseconds.back()};
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // The texts as the program shows them, not their keys.
    const AppTest::EnglishTexts texts;
    Kestrio::ConversationScreen conversation;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    conversation.rating()->setRating(Quorvel::ConversationRating{
        .status = Quorvel::ConversationRating::Status(Quorvel::ConversationRating::Status::rated),
        .score = 4,
        .comment = u"Sorted out my refund in minutes, thank you!"_s,
        .ratedParty = Quorvel::ConversationRating::RatedParty(Quorvel::ConversationRating::RatedParty::agent),
        .ratedAgentName = u"Mira Okafor"_s,
        .source = Quorvel::ConversationRating::Source(Quorvel::ConversationRating::Source::agentCard),
        .requestedAt = now.addSecs(-600),
        .respondedAt = now,
    });
    conversation.rating()->setContactName(u"Ada Lovelace"_s);

    QQmlApplicationEngine engine;
    engine.setInitialProperties({{u"conversation"_s, QVariant::fromValue(&conversation)}});
    engine.loadData(screen);
    QQuickWindow *window = FrameWaiter::loadedWindow(engine);
    if (!window)
        return 1;
    FrameWaiter frames(*window);
    frames.wait();

    const auto [ratingMedian, ratingWorst] = timeOpenings(*window, frames, u"conversationRatingSheet"_s);
    const auto [renameMedian, renameWorst] = timeOpenings(*window, frames, u"renameConversationSheet"_s);
    std::printf("conversation sheets, first frame after asking (median and worst of %d; target < 100 ms)\n", openings);
    std::printf("  rating sheet:  %.1f ms, worst %.1f ms\n", ratingMedian, ratingWorst);
    std::printf("  rename sheet:  %.1f ms, worst %.1f ms\n", renameMedian, renameWorst);
    return 0;
}
