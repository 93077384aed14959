/*
 * Checks the store that shares message translations between callers, with fetches the test
 * controls in place of a network. A held fetch stays open until the test answers or fails it,
 * which lets several callers join it or drop out meanwhile; an immediate fetch only counts its
 * runs. Outcomes pass from the fetch through the store to the waiting tasks, and the event loop
 * has to run before they arrive, hence the QTRY checks. The remaining tests fill the store
 * directly to check removal, order and capacity.
 */
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Translation/MessageTranslationError.h"
#include "QuorvelKit/Translation/MessageTranslationStore.h"

#include <QCoroFuture>
#include <QPromise>
#include <QTest>

#include <memory>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using Kestrio::Testing::waitForTask;

namespace {

MessageTranslationOutcome translatedAs(const QString &text)
{
    return MessageTranslationOutcome(MessageTranslationOutcome::Translated{text, false});
}

//! A fetch that waits for the test to answer it, and counts how often it was started.
class HeldFetch {
public:
    // The returned function captures this, so the object must outlive any fetch it started. Each
    // start logs an entry such as m1/en and queues a promise, which makes the number of entries
    // the number of real fetches.
    [[nodiscard]] MessageTranslationStore::Fetch fetch()
    {
        return [this](const QString &messageId, const QString &locale) {
            calls.append(messageId + u'/' + locale);
            auto promise = std::make_shared<QPromise<MessageTranslationOutcome>>();
            promise->start();
            m_pending.append(promise);
            return awaitOutcome(promise->future());
        };
    }
    void answer(const MessageTranslationOutcome &outcome)
    {
        // Answers go to the oldest open fetch. There must be one, since takeFirst on an empty list
        // is not allowed.
        const auto promise = m_pending.takeFirst();
        // The result has to be added before finish, because a finished promise takes no more
        // results.
        promise->addResult(outcome);
        promise->finish();
    }
    void fail(const MessageTranslationError &error)
    {
        const auto promise = m_pending.takeFirst();
        // Stored under its own type, so the waiting coroutine rethrows a MessageTranslationError
        // that the handler in keepOutcome can catch.
        promise->setException(std::make_exception_ptr(error));
        promise->finish();
    }

    QStringList calls;

private:
    // The future is taken by value so that the coroutine frame owns it while suspended. Waiting
    // happens on a void copy, and the result is read afterwards; a failure leaves the coroutine as
    // an exception.
    static QCoro::Task<MessageTranslationOutcome> awaitOutcome(QFuture<MessageTranslationOutcome> future)
    {
        co_await QFuture<void>(future);
        co_return future.result();
    }

    // Open fetches in the order they were started, the oldest at the front.
    QList<std::shared_ptr<QPromise<MessageTranslationOutcome>>> m_pending;
};

//! Waits on its own, so that the test can act meanwhile.
QCoro::Task<> keepOutcome(QCoro::Task<MessageTranslationOutcome> task,
                          std::optional<MessageTranslationOutcome> *outcome, bool *failed)
{
    // QCoro tasks start running when they are created, so the fetch is under way as soon as this
    // returns. The two pointers refer to the test's locals, which must outlive the task. Only
    // translation errors are turned into the flag.
    try {
        outcome->emplace(co_await std::move(task));
    } catch (const MessageTranslationError &) {
        *failed = true;
    }
}

// Takes the text by value, so the coroutine frame keeps its own copy instead of a reference to the
// caller's.
QCoro::Task<MessageTranslationOutcome> translatedAtOnce(QString text)
{
    co_return translatedAs(text);
}

// The text is copied into the function, but the counter is only pointed to and must outlive each
// use of it.
MessageTranslationStore::Fetch answering(const QString &text, int *calls)
{
    return [text, calls](const QString &, const QString &) {
        ++*calls;
        return translatedAtOnce(text);
    };
}

} // namespace

// The shared translations: one fetch per message and locale however many ask, failures shared and
// never kept, eviction by first storage, and a fetch whose callers went still cached.
class TstMessageTranslationStore : public QObject {
    Q_OBJECT

private slots:
    void joinersShareOneFetchAndItsOutcome()
    {
        MessageTranslationStore store(10);
        HeldFetch held;
        std::optional<MessageTranslationOutcome> first;
        std::optional<MessageTranslationOutcome> second;
        bool failed = false;
        const QCoro::Task<> one = keepOutcome(store.translation(u"m1"_s, u"en"_s, held.fetch()), &first, &failed);
        const QCoro::Task<> two = keepOutcome(store.translation(u"m1"_s, u"en"_s, held.fetch()), &second, &failed);
        // Both calls are open at this point and only one fetch was logged: the second call joined
        // the first. The single answer below therefore has to settle both.
        QCOMPARE(held.calls, QStringList{u"m1/en"_s});
        held.answer(translatedAs(u"Hello"_s));
        QTRY_VERIFY(first && second);
        QCOMPARE(*first, translatedAs(u"Hello"_s));
        QCOMPARE(*second, translatedAs(u"Hello"_s));
        QCOMPARE(store.cachedOutcome(u"m1"_s, u"en"_s), translatedAs(u"Hello"_s));
        // Answered from the cache now.
        QCOMPARE(waitForTask(store.translation(u"m1"_s, u"en"_s, held.fetch())), translatedAs(u"Hello"_s));
        // Still one: the call just made was served without starting its fetch.
        QCOMPARE(held.calls.size(), 1);
    }

    void joinersShareAFailureAndTheNextCallFetchesAgain()
    {
        MessageTranslationStore store(10);
        HeldFetch held;
        std::optional<MessageTranslationOutcome> first;
        std::optional<MessageTranslationOutcome> second;
        bool firstFailed = false;
        bool secondFailed = false;
        const QCoro::Task<> one = keepOutcome(store.translation(u"m1"_s, u"en"_s, held.fetch()), &first, &firstFailed);
        const QCoro::Task<> two
            = keepOutcome(store.translation(u"m1"_s, u"en"_s, held.fetch()), &second, &secondFailed);
        held.fail(MessageTranslationError(MessageTranslationError::UpstreamFailed{}));
        QTRY_VERIFY(firstFailed && secondFailed);
        // A failure reaches both callers but leaves nothing stored. Otherwise the third call would
        // get the old error back instead of starting a second fetch.
        QCOMPARE(store.count(), 0);

        std::optional<MessageTranslationOutcome> third;
        bool thirdFailed = false;
        const QCoro::Task<> three
            = keepOutcome(store.translation(u"m1"_s, u"en"_s, held.fetch()), &third, &thirdFailed);
        QCOMPARE(held.calls.size(), 2);
        held.answer(translatedAs(u"Hi"_s));
        QTRY_COMPARE(third, translatedAs(u"Hi"_s));
    }

    void aFetchWhoseCallersWentIsStillCached()
    {
        MessageTranslationStore store(10);
        HeldFetch held;
        {
            // The caller's task is dropped at once, as a closed conversation drops its own.
            const QCoro::Task<MessageTranslationOutcome> dropped = store.translation(u"m1"_s, u"en"_s, held.fetch());
        }
        // Clearing the store drops what is stored but does not disown a running fetch: its answer,
        // arriving afterwards, is still kept.
        store.removeAll();
        held.answer(translatedAs(u"Hello"_s));
        QTRY_COMPARE(store.cachedOutcome(u"m1"_s, u"en"_s), translatedAs(u"Hello"_s));
    }

    void localesAreKeptApartAndRemovedTogether()
    {
        MessageTranslationStore store(10);
        int calls = 0;
        QCOMPARE(waitForTask(store.translation(u"m1"_s, u"en"_s, answering(u"Hello"_s, &calls))),
                 translatedAs(u"Hello"_s));
        QCOMPARE(waitForTask(store.translation(u"m1"_s, u"fr"_s, answering(u"Bonjour"_s, &calls))),
                 translatedAs(u"Bonjour"_s));
        QCOMPARE(waitForTask(store.translation(u"m2"_s, u"en"_s, answering(u"Bye"_s, &calls))), translatedAs(u"Bye"_s));
        QCOMPARE(calls, 3);
        QCOMPARE(store.count(), 3);
        // Removal goes by message id alone, so both locales of m1 leave and the count falls from 3
        // to 1.
        store.removeTranslations(u"m1"_s);
        QCOMPARE(store.count(), 1);
        QVERIFY(!store.cachedOutcome(u"m1"_s, u"en"_s));
        QVERIFY(!store.cachedOutcome(u"m1"_s, u"fr"_s));
        QCOMPARE(store.cachedOutcome(u"m2"_s, u"en"_s), translatedAs(u"Bye"_s));
    }

    void evictsByFirstStorage()
    {
        MessageTranslationStore store(2);
        store.store(translatedAs(u"A"_s), u"a"_s, u"en"_s);
        store.store(translatedAs(u"B"_s), u"b"_s, u"en"_s);
        // Storing a again replaces its value but not its place in the order. With room for two,
        // storing c then evicts a, the first stored, and not b.
        store.store(translatedAs(u"A2"_s), u"a"_s, u"en"_s);
        store.store(translatedAs(u"C"_s), u"c"_s, u"en"_s);
        QVERIFY(!store.cachedOutcome(u"a"_s, u"en"_s));
        QCOMPARE(store.cachedOutcome(u"b"_s, u"en"_s), translatedAs(u"B"_s));
        QCOMPARE(store.cachedOutcome(u"c"_s, u"en"_s), translatedAs(u"C"_s));

        // After a removal the order of the rest holds.
        store.removeTranslations(u"b"_s);
        store.store(translatedAs(u"D"_s), u"d"_s, u"en"_s);
        // After b is removed, c is the oldest. Adding d fills the two places, so adding e pushes
        // out c.
        store.store(translatedAs(u"E"_s), u"e"_s, u"en"_s);
        QVERIFY(!store.cachedOutcome(u"c"_s, u"en"_s));
        QCOMPARE(store.count(), 2);
    }

    // A capacity of 0 is treated as 1, so the newest outcome is kept: storing B evicts A.
    void aCapacityBelowOneKeepsOne()
    {
        MessageTranslationStore store(0);
        store.store(translatedAs(u"A"_s), u"a"_s, u"en"_s);
        store.store(translatedAs(u"B"_s), u"b"_s, u"en"_s);
        QCOMPARE(store.count(), 1);
        QCOMPARE(store.cachedOutcome(u"b"_s, u"en"_s), translatedAs(u"B"_s));
    }
};

// As a Q_OBJECT class defined in a source file, the fixture needs its moc output included after
// it.
static const Kestrio::Testing::Registration<TstMessageTranslationStore> registeredMessageTranslationStore{
    "MessageTranslationStore"};
#include "tst_MessageTranslationStore.moc"
