/*
 * Checks how the trace of an AI reply is found, first among remembered messages and then by paging
 * back through a conversation within a page budget. Small builders make messages and pages, and
 * ScriptedPages plays the server, handing out pages in order and logging the cursors it was asked
 * with. Comparing those cursors shows both how far a search went and where it stopped. The tests
 * also cover what is remembered, what is evicted first, and what stays after a failed page.
 */
#include "ModelTestSupport.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/AI/AIReplyTraceLookup.h"
#include "QuorvelKit/Networking/QuorvelError.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

using Outcome = AIReplyTraceLookup::Outcome;

// A fixed moment, so message ages are exact minutes and do not depend on the clock.
const QDateTime base = utc(2026, 5, 1, 12);

// Sets just the support state, which serves as a label to tell one trace from another.
AIReplyTrace traceNamed(const QString &supportState)
{
    AIReplyTrace trace;
    trace.supportState = supportState;
    return trace;
}

//! An AI reply with its metadata (and the trace named `trace`, unless empty), `minute` after base.
Message aiReply(const QString &id, int minute, const QString &trace = {}, bool withMetadata = true)
{
    Message message;
    message.id = id;
    message.senderType = MessageSenderType(u"AI"_s);
    message.createdAt = base.addSecs(qint64{60} * minute);
    message.metadataIncluded = withMetadata;
    // Without a name aiTrace stays unset; together with metadata that means the reply is known to
    // have no trace.
    if (!trace.isEmpty())
        message.aiTrace = traceNamed(trace);
    return message;
}

// Built on aiReply, so it carries metadata but no trace and differs in its sender alone.
Message visitorMessage(const QString &id, int minute)
{
    Message message = aiReply(id, minute);
    message.senderType = MessageSenderType(u"CONTACT"_s);
    return message;
}

ConversationMessagesWindow window(QList<Message> messages, bool hasMore)
{
    ConversationMessagesWindow page;
    page.conversation.messages = std::move(messages);
    page.messagesPage = MessagesPageInfo{.hasMore = hasMore};
    return page;
}

// Takes the page by value, so it lives in the coroutine itself and not in the caller's list.
QCoro::Task<ConversationMessagesWindow> answer(ConversationMessagesWindow page)
{
    co_return page;
}

QCoro::Task<ConversationMessagesWindow> fail()
{
    throw QuorvelError(QuorvelError::Server{503, u"unavailable"_s, u"down"_s});
    // Never reached, but it makes this function a coroutine, so the error comes out when the task
    // is awaited and not at the call.
    co_return {};
}

//! Hands out its pages in turn and records each cursor asked for; past the last page, and at a
//! page given as none, it fails.
struct ScriptedPages {
    QList<std::optional<ConversationMessagesWindow>> pages{};
    QList<std::optional<QString>> cursors{};

    // The function returned keeps a pointer to this object, which must outlive the lookup that
    // uses it.
    AIReplyTraceLookup::FetchPage fetch()
    {
        return [this](const std::optional<QString> &cursor) {
            // Recorded before the page is checked, so a request that fails is counted too. The
            // first call gives index 0.
            cursors.append(cursor);
            const qsizetype index = cursors.size() - 1;
            if (index >= pages.size() || !pages.at(index))
                return fail();
            return answer(*pages.at(index));
        };
    }
};

Outcome found(const QString &trace)
{
    return {.kind = Outcome::Kind::found, .trace = traceNamed(trace)};
}

// noTrace is an answer about a message that was seen; notFound means the search ended without one.
const Outcome noTrace{.kind = Outcome::Kind::noTrace};
const Outcome notFound{.kind = Outcome::Kind::notFound};

} // namespace

class TstAIReplyTraceLookup : public QObject {
    Q_OBJECT

private slots:
    void limitsBelowOneBecomeOne()
    {
        // Zero and negative limits are raised to one, so a lookup can always hold a message and
        // ask for a page.
        const AIReplyTraceLookup lookup(0, -5);
        QCOMPARE(lookup.capacity(), 1);
        QCOMPARE(lookup.maxPages(), 1);
    }

    void aRememberedMessageIsAnsweredWithoutARequest()
    {
        const AIReplyTraceLookup lookup(100, 3);
        // "b" is remembered as having no trace, which is as good an answer as a trace. The script
        // has no pages, so a request would also fail the lookup.
        lookup.remember({aiReply(u"a"_s, 1, u"A"_s), aiReply(u"b"_s, 2)});
        ScriptedPages pages;
        QCOMPARE(waitForTask(lookup.lookup(u"a"_s, std::nullopt, pages.fetch())), found(u"A"_s));
        QCOMPARE(waitForTask(lookup.lookup(u"b"_s, std::nullopt, pages.fetch())), noTrace);
        QVERIFY(pages.cursors.isEmpty());
    }

    // The pages are searched newest first, each asked for by the oldest message of the one before.
    void pagesBackWithinTheBudget_data()
    {
        QTest::addColumn<QList<std::optional<ConversationMessagesWindow>>>("pages");
        QTest::addColumn<std::optional<QDateTime>>("createdAt");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QList<std::optional<QString>>>("cursors");
        using Pages = QList<std::optional<ConversationMessagesWindow>>;
        using Cursors = QList<std::optional<QString>>;
        const std::optional<QDateTime> noDate;
        // Messages run oldest first: page("p", 50) holds p1 at minute 50 and p2 at 51, so p1 is
        // the cursor for the next page.
        const auto page = [](const QString &prefix, int minute, bool hasMore = true) {
            return std::optional(
                window({visitorMessage(prefix + u"1"_s, minute), aiReply(prefix + u"2"_s, minute + 1)}, hasMore));
        };
        QTest::newRow("newest page, no more")
            << Pages{page(u"p"_s, 50, false)} << noDate << notFound << Cursors{std::nullopt};
        // Four pages are on offer, but the lookup is made with a limit of three, so "s" is never
        // asked for.
        QTest::newRow("budget of three pages")
            << Pages{page(u"p"_s, 50), page(u"q"_s, 40), page(u"r"_s, 30), page(u"s"_s, 20)} << noDate << notFound
            << Cursors{std::nullopt, u"p1"_s, u"q1"_s};
        QTest::newRow("found on the second page")
            << Pages{page(u"p"_s, 50), window({aiReply(u"x"_s, 41, u"X"_s), visitorMessage(u"q2"_s, 42)}, true)}
            << noDate << found(u"X"_s) << Cursors{std::nullopt, u"p1"_s};
        // The message is met, but without metadata nothing can be said about its trace; the search
        // ends there although more pages exist.
        QTest::newRow("found without metadata")
            << Pages{window({aiReply(u"x"_s, 41, {}, false)}, true)} << noDate << notFound << Cursors{std::nullopt};
        QTest::newRow("found with metadata, no trace, a visitor's")
            << Pages{window({visitorMessage(u"x"_s, 41)}, true)} << noDate << noTrace << Cursors{std::nullopt};
        // An empty page has no oldest message to continue from, so the search stops despite
        // hasMore.
        QTest::newRow("empty page with more")
            << Pages{window({}, true), page(u"q"_s, 40)} << noDate << notFound << Cursors{std::nullopt};
        // p1 is exactly as old as the message sought, so that one may still lie on the page
        // before; the search ends at "q", which has no more.
        QTest::newRow("page starting exactly at the date goes on")
            << Pages{page(u"p"_s, 50), page(u"q"_s, 40, false)} << std::optional(base.addSecs(qint64{60} * 50))
            << notFound << Cursors{std::nullopt, u"p1"_s};
        // p1 is at 3000 s and the date at 3001 s, so everything further back is older than the
        // message sought.
        QTest::newRow("page starting a second before the date stops")
            << Pages{page(u"p"_s, 50), page(u"q"_s, 40)} << std::optional(base.addSecs(60 * 50 + 1)) << notFound
            << Cursors{std::nullopt};
    }
    void pagesBackWithinTheBudget()
    {
        QFETCH(QList<std::optional<ConversationMessagesWindow>>, pages);
        QFETCH(std::optional<QDateTime>, createdAt);
        QFETCH(Outcome, outcome);
        QFETCH(QList<std::optional<QString>>, cursors);
        const AIReplyTraceLookup lookup(100, 3);
        ScriptedPages script{.pages = pages};
        QCOMPARE(waitForTask(lookup.lookup(u"x"_s, createdAt, script.fetch())), outcome);
        QCOMPARE(script.cursors, cursors);
    }

    void remembersOnlyAIMessagesWithMetadataAndEvictsTheOldestInsertions()
    {
        const AIReplyTraceLookup lookup(2, 3);
        // "v" and "live" are passed over, so three messages compete for two places: "a", "b" and
        // "c". The first inserted, "a", is evicted.
        lookup.remember({aiReply(u"a"_s, 1, u"A"_s), visitorMessage(u"v"_s, 2), aiReply(u"live"_s, 3, {}, false),
                         aiReply(u"b"_s, 4, u"B"_s), aiReply(u"c"_s, 5)});
        QCOMPARE(lookup.order(), (QList<QString>{u"b"_s, u"c"_s}));
        QCOMPARE(lookup.remembered(u"a"_s), std::nullopt);
        QCOMPARE(lookup.remembered(u"v"_s), std::nullopt);
        QCOMPARE(lookup.remembered(u"live"_s), std::nullopt);
        // The outer optional says the message is remembered and the empty inner one that it has no
        // trace; for "a" above the outer one is empty.
        QCOMPARE(lookup.remembered(u"c"_s), std::optional<std::optional<AIReplyTrace>>(std::in_place));

        // A repeated id takes the new trace and keeps its place, so it still goes first.
        lookup.remember({aiReply(u"b"_s, 4, u"B2"_s)});
        QCOMPARE(lookup.remembered(u"b"_s), std::optional(std::optional(traceNamed(u"B2"_s))));
        // "b" goes and not "c", since its new trace did not move it to the end.
        lookup.remember({aiReply(u"d"_s, 6)});
        QCOMPARE(lookup.order(), (QList<QString>{u"c"_s, u"d"_s}));

        // An evicted message is looked up again.
        ScriptedPages pages{.pages = {window({aiReply(u"a"_s, 1, u"A"_s)}, false)}};
        QCOMPARE(waitForTask(lookup.lookup(u"a"_s, std::nullopt, pages.fetch())), found(u"A"_s));
        QCOMPARE(pages.cursors.size(), 1);
    }

    void aFailedPageFailsTheLookupAndKeepsWhatEarlierPagesTaught()
    {
        const AIReplyTraceLookup lookup(100, 3);
        // The first page teaches "a" and has more, so the second is asked for with cursor "a" and
        // fails.
        ScriptedPages pages{.pages = {window({aiReply(u"a"_s, 50, u"A"_s)}, true), std::nullopt}};
        bool failed = false;
        try {
            (void)waitForTask(lookup.lookup(u"x"_s, std::nullopt, pages.fetch()));
        } catch (const QuorvelError &error) {
            failed = error == QuorvelError(QuorvelError::Server{503, u"unavailable"_s, u"down"_s});
        }
        QVERIFY(failed);
        QCOMPARE(pages.cursors, (QList<std::optional<QString>>{std::nullopt, u"a"_s}));
        // Pages are remembered as they arrive, so the later error does not undo them.
        QCOMPARE(lookup.remembered(u"a"_s), std::optional(std::optional(traceNamed(u"A"_s))));
    }

    void notFoundIsNeverRemembered()
    {
        const AIReplyTraceLookup lookup(100, 1);
        // With a budget of one page each lookup makes one request. The second can succeed only if
        // the first left no mark for "x".
        ScriptedPages pages{.pages = {window({}, false), window({aiReply(u"x"_s, 1, u"X"_s)}, false)}};
        QCOMPARE(waitForTask(lookup.lookup(u"x"_s, std::nullopt, pages.fetch())), notFound);
        QCOMPARE(waitForTask(lookup.lookup(u"x"_s, std::nullopt, pages.fetch())), found(u"X"_s));
    }
};

static const Registration<TstAIReplyTraceLookup> registeredAIReplyTraceLookup{"AIReplyTraceLookup"};
#include "tst_AIReplyTraceLookup.moc"
