/*
 * Checks the rules behind the conversation header, mostly as tables of inputs and expected English
 * texts. The subtitle, state label and member label tests call their rules directly with plain
 * values and need no session. The presence refresh test instead builds a real header on a view
 * model, loads one conversation through a scripted HTTP response and reads the interval the header
 * settles on. Both the header's clock and the contact's last-seen time come from the same fixed
 * moment, so the ages in the rows are exact.
 */
#include "AccountTestSupport.h"
#include "EnglishTexts.h"
#include "KitTestValues.h"
#include "ScriptedAccountClient.h"
#include "ScriptedHTTPTransport.h"
#include "SessionFixture.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "Attachments/AttachmentTray.h"
#include "Composer/ComposerModel.h"
#include "Conversation/ConversationActions.h"
#include "Conversation/ConversationHeader.h"
#include "Conversation/ConversationHeaderSubtitle.h"
#include "Conversation/ConversationMenu.h"
#include "Conversation/ConversationViewModel.h"
#include "Session/ConversationContext.h"

#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using Kestrio::ConversationHeaderStateLabel;
using Kestrio::Testing::waitForTask;
using Quorvel::ConversationHandler;
using Quorvel::ConversationHeaderState;
using Quorvel::ConversationStatus;
namespace Subtitle = Kestrio::ConversationHeaderSubtitle;

Q_DECLARE_METATYPE(std::optional<ConversationHandler>)
Q_DECLARE_METATYPE(std::optional<std::chrono::milliseconds>)
Q_DECLARE_METATYPE(Quorvel::TeamMember)

namespace {

// Fixed and in UTC, so the results depend neither on the machine's clock nor on its time zone.
const QDateTime now(QDate(2026, 3, 4), QTime(15, 0), QTimeZone::utc());

//! A variant as "full: presence, origin iOS, state".
QString describe(const Subtitle::Variant &variant)
{
    // Items keep the order they have in the variant, so a change of order fails the comparison as
    // well as a missing item.
    QStringList items;
    for (const Subtitle::Item &item : variant.items) {
        switch (item.kind) {
        case Subtitle::Item::Kind::presence:
            items.append(u"presence"_s);
            break;
        case Subtitle::Item::Kind::origin:
            items.append(u"origin "_s + item.text);
            break;
        case Subtitle::Item::Kind::state:
            items.append(u"state"_s);
            break;
        }
    }
    // The detail is written even when the variant has no presence item, which is how "full: state"
    // and "short: state" can be told apart.
    const QString detail = variant.detail == Subtitle::PresenceDetail::full ? u"full"_s
        : variant.detail == Subtitle::PresenceDetail::shortText             ? u"short"_s
                                                                            : u"hidden"_s;
    return detail + u": "_s + items.join(u", "_s);
}

Quorvel::TeamMember member(const QString &id, const std::optional<QString> &name, bool assignable, bool you)
{
    return Quorvel::TeamMember{.id = id,
                               .name = name,
                               .avatarUrl = std::nullopt,
                               .role = Quorvel::AgentRole(u"AGENT"_s),
                               .assignable = assignable,
                               .isCurrentUser = you};
}

} // namespace

// The conversation header's pure rules: the variants of its second line and which one fits, the
// handler or status entry with its hint and the header's spoken hint, the presence refresh, and the names the ⋯ menu
// shows.
class TstConversationHeader : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void subtitleVariants_data()
    {
        QTest::addColumn<std::optional<QString>>("platform");
        QTest::addColumn<std::optional<QString>>("country");
        QTest::addColumn<bool>("hasPresence");
        QTest::addColumn<QStringList>("variants");

        const std::optional<QString> none;
        // Each variant gives up one more thing as space runs out: first the platform tag, then the
        // country tag, then the long presence text, then presence itself. The state stays to the
        // end.
        QTest::newRow("platform and country")
            << std::optional(u"ios"_s) << std::optional(u"FR"_s) << true
            << QStringList{u"full: presence, origin iOS, origin FR, state"_s, u"full: presence, origin FR, state"_s,
                           u"full: presence, state"_s, u"short: presence, state"_s, u"hidden: state"_s};
        // With both tags, the second step is the country alone. Here the first variant already is
        // that, so the step is left out and four variants remain, not five.
        QTest::newRow("country only: no country-only step")
            << none << std::optional(u"FR"_s) << true
            << QStringList{u"full: presence, origin FR, state"_s, u"full: presence, state"_s,
                           u"short: presence, state"_s, u"hidden: state"_s};
        QTest::newRow("no origin: no tag steps")
            << none << none << true
            << QStringList{u"full: presence, state"_s, u"short: presence, state"_s, u"hidden: state"_s};
        // Without presence the three detail steps are still listed, though their items are the
        // same, so the list never shrinks to one entry in these rows.
        QTest::newRow("no presence") << none << none << false
                                     << QStringList{u"full: state"_s, u"short: state"_s, u"hidden: state"_s};
    }
    void subtitleVariants()
    {
        QFETCH(std::optional<QString>, platform);
        QFETCH(std::optional<QString>, country);
        QFETCH(bool, hasPresence);
        QStringList described;
        for (const Subtitle::Variant &variant :
             Subtitle::variants(hasPresence, Quorvel::ContactOriginTags(platform, country), true))
            described.append(describe(variant));
        QTEST(described, "variants");
    }

    void variantByWidth_data()
    {
        QTest::addColumn<double>("available");
        QTest::addColumn<qsizetype>("chosen");
        QTest::newRow("everything fits") << 500.0 << qsizetype(0);
        // A width equal to the available space counts as fitting.
        QTest::newRow("exactly the first") << 300.0 << qsizetype(0);
        // The widths are 300, 250, 200, 120 and 60. With 220 available the first two are too wide
        // and 200 fits, which gives index 2; the narrower ones after it are not considered.
        QTest::newRow("third fits") << 220.0 << qsizetype(2);
        // Even 60 is wider than 10, yet an index is still returned: the last one, 4, so the caller
        // has a variant to show.
        QTest::newRow("nothing fits: the last") << 10.0 << qsizetype(4);
    }
    void variantByWidth()
    {
        QFETCH(double, available);
        QTEST(Subtitle::firstFitting({300, 250, 200, 120, 60}, available), "chosen");
    }

    void stateLabel_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<std::optional<ConversationHandler>>("handler");
        QTest::addColumn<std::optional<QString>>("teammateName");
        QTest::addColumn<QString>("text");
        // Tones are stored and compared as int, so a failure prints numbers; they follow the order
        // of the Tone enum.
        QTest::addColumn<int>("tone");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("spoken");

        using Tone = ConversationHeaderStateLabel::Tone;
        const std::optional<QString> noName;
        const ConversationHandler ai(ConversationHandler::Kind::ai);
        QTest::newRow("named teammate")
            << u"OPEN"_s << std::optional(ConversationHandler::teammate(u"ag-2"_s)) << std::optional(u"Noor"_s)
            << u"Noor is handling"_s << int(Tone::secondary)
            << u"Assigned to a teammate. AI won't reply automatically."_s
            << u"Shows visitor details. Assigned to a teammate. AI won't reply automatically."_s;
        // The handler carries only an id, ag-2. That id never stands in for the missing name in
        // the text.
        QTest::newRow("unnamed teammate")
            << u"OPEN"_s << std::optional(ConversationHandler::teammate(u"ag-2"_s)) << noName
            << u"A teammate is handling"_s << int(Tone::secondary)
            << u"Assigned to a teammate. AI won't reply automatically."_s
            << u"Shows visitor details. Assigned to a teammate. AI won't reply automatically."_s;
        QTest::newRow("AI") << u"OPEN"_s << std::optional(ai) << noName << u"AI is handling"_s << int(Tone::purple)
                            << u"Send a reply to take over from the AI."_s
                            << u"Shows visitor details. Send a reply to take over from the AI."_s;
        // The AI handler is passed here too, but a resolved status wins over it: the label names
        // the status and there is no hint about taking over.
        QTest::newRow("resolved") << u"RESOLVED"_s << std::optional(ai) << noName << u"Resolved"_s << int(Tone::green)
                                  << QString() << u"Shows visitor details"_s;
        QTest::newRow("unknown status, as received") << u"ARCHIVED"_s << std::optional(ai) << noName << u"ARCHIVED"_s
                                                     << int(Tone::secondary) << QString() << u"Shows visitor details"_s;
        // An open conversation is described by its handler when there is one; only without one
        // does the plain status word appear.
        QTest::newRow("open without a handler")
            << u"OPEN"_s << std::optional<ConversationHandler>() << noName << u"Open"_s << int(Tone::blue) << QString()
            << u"Shows visitor details"_s;
    }
    void stateLabel()
    {
        QFETCH(QString, status);
        QFETCH(std::optional<ConversationHandler>, handler);
        QFETCH(std::optional<QString>, teammateName);
        const ConversationHeaderStateLabel label{ConversationHeaderState(ConversationStatus(status), handler),
                                                 teammateName};
        QTEST(label.text(), "text");
        QTEST(int(label.tone()), "tone");
        QTEST(label.handlerHint(), "hint");
        // The spoken hint is built from the label's own hint. An empty one gives "Shows visitor
        // details" with no full stop, while a filled one is added after a full stop and a space.
        QTEST(Kestrio::ConversationHeader::hintText(label.handlerHint()), "spoken");
    }

    void memberLabel_data()
    {
        QTest::addColumn<Quorvel::TeamMember>("member");
        QTest::addColumn<QString>("label");
        // Spaces around a name are trimmed before any suffix is added.
        QTest::newRow("named") << member(u"a"_s, u" Noor  "_s, true, false) << u"Noor"_s;
        QTest::newRow("you") << member(u"a"_s, u"Mira"_s, true, true) << u"Mira (you)"_s;
        QTest::newRow("view only") << member(u"a"_s, u"Sam"_s, false, false) << u"Sam · View only"_s;
        // Both suffixes can apply at once, with "(you)" directly after the name and "View only"
        // last.
        QTest::newRow("you, view only") << member(u"a"_s, u"Mira"_s, false, true) << u"Mira (you) · View only"_s;
        // A name of only white space is treated like a missing one, as the next row shows.
        QTest::newRow("blank name") << member(u"a"_s, u" \n"_s, true, false) << u"(unnamed)"_s;
        QTest::newRow("no name") << member(u"a"_s, std::nullopt, true, false) << u"(unnamed)"_s;
    }
    void memberLabel()
    {
        QFETCH(Quorvel::TeamMember, member);
        QTEST(Kestrio::ConversationMenu::memberLabel(member), "label");
    }

    // The header redraws when its presence text would change, on the clock it is given.
    void presenceRefresh_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<qint64>("lastSeenSecondsAgo");
        QTest::addColumn<std::optional<std::chrono::milliseconds>>("interval");
        const std::optional<std::chrono::milliseconds> never;
        // The interval grows with the age of the last visit: 15 seconds at 30 s, 30 seconds at 2
        // min and 5 minutes at 2 h.
        QTest::newRow("seen 30 s ago") << false << qint64(30) << std::optional(15000ms);
        QTest::newRow("seen 2 min ago") << false << qint64(120) << std::optional(30000ms);
        QTest::newRow("seen 2 h ago") << false << qint64(7200) << std::optional(300000ms);
        // 172800 seconds are two days; at that age no refresh is asked for.
        QTest::newRow("seen 2 days ago") << false << qint64(172800) << never;
        // The last-seen time is the same as in the first row, so the missing interval is due to
        // the contact being online.
        QTest::newRow("online") << true << qint64(30) << never;
    }
    void presenceRefresh()
    {
        QFETCH(bool, online);
        QFETCH(qint64, lastSeenSecondsAgo);
        QFETCH(std::optional<std::chrono::milliseconds>, interval);

        const auto transport = std::make_shared<Kestrio::Testing::ScriptedHTTPTransport>();
        AppTest::SessionFixture fixture(transport);
        const Kestrio::ConversationContext context;
        Kestrio::ConversationViewModel model(context);
        Kestrio::ComposerModel composer;
        Kestrio::AttachmentTray tray;
        Kestrio::ConversationActions actions(context, model, composer, tray);
        // The clock is passed in as a function. The header is declared last and so destroyed
        // first, before the model and actions it was given.
        Kestrio::ConversationHeader header(model, actions, [] { return now; });
        // Before a conversation is loaded there is no presence to keep up to date, so no interval
        // is expected.
        QCOMPARE(header.refreshInterval(), std::nullopt);

        Quorvel::ConversationDetail detail;
        detail.id = u"c1"_s;
        detail.status = ConversationStatus(ConversationStatus::open);
        detail.priority = Quorvel::ConversationPriority(u"NORMAL"_s);
        detail.createdAt = now.addDays(-3);
        detail.contact.id = u"ct-1"_s;
        detail.contact.online = online;
        // For 30 this is 14:59:30 against a clock that reads 15:00:00.
        detail.contact.lastSeenAt = now.addSecs(-lastSeenSecondsAgo);
        // The detail is written with its own toJson(), so the test goes through the same parsing
        // as a server response. The page lists no messages, which this test does not need.
        const QJsonObject body{{u"conversation"_s, detail.toJson()},
                               {u"messagesPage"_s, QJsonObject{{u"hasMore"_s, false}}}};
        // The response has to be queued before refresh() sends the request that uses it up.
        transport->enqueue(
            Quorvel::HTTPResponse{.statusCode = 200, .headers = {}, .body = QJsonDocument(body).toJson()});
        const Quorvel::APIClient client = Kestrio::Testing::scriptedAccountClient(transport, AccountTest::at(2));
        waitForTask(model.refresh(u"c1"_s, Quorvel::InboxAPI(client), *fixture.session));
        QVERIFY(model.hasDetail());

        QCOMPARE(header.refreshInterval(), interval);
        // Knowing the interval is not enough: the header must also have a refresh scheduled when
        // there is one, and none otherwise.
        QCOMPARE(header.isRefreshScheduled(), interval.has_value());
        // The contact was given no platform or country, so there are no tag steps and three
        // variants remain, as in the "no origin" row above.
        QCOMPARE(header.subtitleVariants().size(), 3);
    }
};

static const Kestrio::Testing::Registration<TstConversationHeader> registeredConversationHeader{"ConversationHeader"};
#include "tst_ConversationHeader.moc"
