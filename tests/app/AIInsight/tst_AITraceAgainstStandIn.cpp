/*
 * Starts one local server and one signed-in session for the whole class, then gives each test its
 * own host, which the sheets under test share. A test takes a message from the server's own data,
 * turns it into a target, starts a sheet on it and waits until the sheet reaches the expected
 * phase. The number of page requests the server logged meanwhile shows how far the lookup paged
 * back and when the host answered from what it already knew. The session has to be active and
 * settled before a host is given to a sheet.
 */
#include "EnglishTexts.h"
#include "HarborSession.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ConversationStore.h"
#include "FaultInjector.h"
#include "RequestLog.h"

#include "AIInsight/AITraceHost.h"
#include "AIInsight/AITraceSheetModel.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::AITraceSheetModel;
using Kestrio::AITraceTarget;
using Kind = Kestrio::AITraceRowKind::Kind;

// The AI trace sheet's lookup against the stand-in's long thread (2,000 messages, pages of 50): a
// reply that reached the screen live, without its metadata, is found by paging back; a reply out of
// reach, one without a recorded trace, a failed page and a sheet closed while loading.
class TstAITraceAgainstStandIn : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    // Declared after the network manager it was built with and before the host that points at its
    // session, so destruction runs in the right order: host, fixture, network.
    std::unique_ptr<AppTest::HarborSession> m_fixture;
    std::unique_ptr<Kestrio::AITraceHost> m_host;
    QString m_conversationId;

    StandIn::StandInServer &server() { return m_standIn.server(); }
    // The server runs on from test to test and its log keeps growing, so tests compare two
    // readings of this count and never the total.
    qsizetype pageRequests() { return server().requests().count(u"/api/v1/inbox/conversations/"_s + m_conversationId); }

    //! The message that many places from the newest, as the live event brings it: no metadata.
    AITraceTarget liveTarget(int fromNewest)
    {
        // Messages are stored oldest first, so 0 is the newest. The object is then copied before
        // its metadata is removed, which leaves the server's own message whole for the paging
        // lookup to find.
        const QList<QJsonObject> &messages = server().conversations().conversation(harbor, m_conversationId)->messages;
        QJsonObject json = messages.at(messages.size() - 1 - fromNewest);
        json.remove(u"metadata"_s);
        const auto message = Quorvel::QuorvelJSON::decode<Quorvel::Message>(QJsonDocument(json).toJson());
        return AITraceTarget::of(message).value_or(AITraceTarget());
    }

    //! The values of the sheet's field lines.
    static QStringList valuesOf(AITraceSheetModel &sheet)
    {
        QStringList values;
        for (const Kestrio::AITraceRow &row : sheet.rows()->rows()) {
            if (row.kind == Kind::Field)
                values.append(row.value);
        }
        return values;
    }

    [[nodiscard]] bool settlesIn(AITraceSheetModel &sheet, AITraceSheetModel::Phase phase)
    {
        // Runs the event loop until the phase is reached and returns false once patience has run
        // out. Use it for phases the sheet stays in, since one that passes quickly could be missed
        // between two checks.
        return QTest::qWaitFor([&] { return sheet.phase() == phase; }, patience);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_standIn.start());
        const auto all = server().conversations().conversations(harbor);
        // The longest conversation is chosen by size, not by a fixed id. The list must not be
        // empty, because the iterator is dereferenced right after.
        const auto longest = std::max_element(all.cbegin(), all.cend(), [](const auto *one, const auto *other) {
            return one->messages.size() < other->messages.size();
        });
        m_conversationId = (*longest)->id;
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        // The active account turns up asynchronously, so it is awaited before the fixture is asked
        // to settle.
        QVERIFY(QTest::qWaitFor([this] { return m_fixture->session->activeAccount().has_value(); }, patience));
        QVERIFY(m_fixture->settle());
    }

    void init()
    {
        // What one test's lookup found must not answer the next one: several tests use the reply
        // at 72, and a shared host would already know it and send no request.
        m_host = std::make_unique<Kestrio::AITraceHost>();
        m_host->setConversationId(m_conversationId);
        m_host->setSession(m_fixture->session.get());
    }

    void cleanup()
    {
        // A fault that was added but not used up would otherwise hit the first page of the next
        // test.
        server().faults().clear();
        m_host.reset();
    }

    void cleanupTestCase()
    {
        // Sign-out is awaited while the fixture still exists, as the session it runs on belongs to
        // it.
        Kestrio::Testing::waitForTask(m_fixture->session->signOutAll());
        m_fixture.reset();
    }

    void aLiveReplyOnThePageBeforeIsFoundAndRemembered()
    {
        // With pages of 50, places 0 to 49 are on the first page and 50 to 99 on the second, so
        // place 72 takes two requests.
        const AITraceTarget target = liveTarget(72);
        QCOMPARE(target.availability.kind, Quorvel::AITraceAvailability::Kind::needsFetch);
        const qsizetype before = pageRequests();
        {
            // This sheet is gone before the next one starts, so whatever is remembered has to live
            // in the host.
            AITraceSheetModel sheet;
            sheet.start(m_host.get(), target);
            QCOMPARE(sheet.phase(), AITraceSheetModel::Loading);
            QVERIFY(settlesIn(sheet, AITraceSheetModel::Loaded));
            QVERIFY2(valuesOf(sheet).contains(u"Keyword fallback · 4 passages"_s),
                     qPrintable(valuesOf(sheet).join(u'\n')));
        }
        QCOMPARE(pageRequests() - before, 2);

        // A new sheet on the same reply, and one on a reply the pages showed, ask for nothing.
        AITraceSheetModel again;
        again.start(m_host.get(), target);
        QVERIFY(settlesIn(again, AITraceSheetModel::Loaded));
        AITraceSheetModel newer;
        // Place 18 was on the first page already fetched. Its reply has no recorded trace, so the
        // sheet ends as Unavailable, again without a request.
        newer.start(m_host.get(), liveTarget(18));
        QVERIFY(settlesIn(newer, AITraceSheetModel::Unavailable));
        QCOMPARE(pageRequests() - before, 2);
    }

    void aReplyBeyondThreePagesIsNotFoundAndCanBeTriedAgain()
    {
        const qsizetype before = pageRequests();
        AITraceSheetModel sheet;
        // Three pages cover places 0 to 149 and place 198 is on the fourth, so the lookup gives up
        // after three requests.
        sheet.start(m_host.get(), liveTarget(198));
        QVERIFY(settlesIn(sheet, AITraceSheetModel::NotFound));
        QCOMPARE(pageRequests() - before, 3);
        // Trying again starts from the newest page. Had it gone on from the fourth, it would have
        // found the reply instead of ending at six requests.
        sheet.load();
        QCOMPARE(sheet.phase(), AITraceSheetModel::Loading);
        QVERIFY(settlesIn(sheet, AITraceSheetModel::NotFound));
        QCOMPARE(pageRequests() - before, 6);
    }

    void aFailedPageShowsItsTextAndRetryRecovers()
    {
        // The fault applies once, so the first page fails and the requests of the retry get real
        // answers.
        server().faults().add({.method = u"GET"_s,
                               .path = u"/api/v1/inbox/conversations/"_s + m_conversationId,
                               .times = 1,
                               .status = 503,
                               .body = {},
                               .delayMilliseconds = 0,
                               .kind = StandIn::FaultKind::status});
        AITraceSheetModel sheet;
        sheet.start(m_host.get(), liveTarget(72));
        QVERIFY(settlesIn(sheet, AITraceSheetModel::Failed));
        QVERIFY(!sheet.errorText().isEmpty());
        sheet.load();
        QVERIFY(settlesIn(sheet, AITraceSheetModel::Loaded));
        QVERIFY(sheet.errorText().isEmpty());
    }

    void closingWhileLoadingLeavesNothingBehind()
    {
        // The three-second delay keeps the page under way long enough for the sheet to be
        // destroyed in the middle of its lookup.
        server().faults().add({.method = u"GET"_s,
                               .path = u"/api/v1/inbox/conversations/"_s + m_conversationId,
                               .times = 1,
                               .status = 200,
                               .body = {},
                               .delayMilliseconds = 3000,
                               .kind = StandIn::FaultKind::slow});
        const qsizetype before = pageRequests();
        auto sheet = std::make_unique<AITraceSheetModel>();
        sheet->start(m_host.get(), liveTarget(72));
        // The request must have reached the server before the sheet goes, or the test would only
        // cover closing a sheet that had not asked yet.
        QVERIFY(QTest::qWaitFor([&] { return pageRequests() > before; }, patience));
        sheet.reset();
        // Nothing is left waiting for the page: the lookup stops with it, and a later sheet works.
        AITraceSheetModel next;
        // The same host serves this sheet, so a lookup left stuck by the closed one would show
        // here as a timeout.
        next.start(m_host.get(), liveTarget(72));
        QVERIFY(settlesIn(next, AITraceSheetModel::Loaded));
    }
};

static const Kestrio::Testing::Registration<TstAITraceAgainstStandIn> registeredAITraceAgainstStandIn{
    "AITraceAgainstStandIn"};
#include "tst_AITraceAgainstStandIn.moc"
