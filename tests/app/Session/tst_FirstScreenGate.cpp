#include "TestRegistry.h"

#include "Session/FirstScreenGate.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using Kestrio::FirstScreenGate;

namespace {

QCoro::Task<> note(QStringList &started, QString name)
{
    started << std::move(name);
    co_return;
}

} // namespace

// What waits for the first screen runs once that screen is drawn, in the order asked, and never
// for a context that went meanwhile; without a window nothing waits.
class TstFirstScreenGate : public QObject {
    Q_OBJECT

private slots:
    void workWaitsForTheFirstFrameOfAReadyScreen()
    {
        FirstScreenGate gate;
        QStringList ran;
        gate.whenOpen(this, [&] { ran << u"at once"_s; });
        QCOMPARE(ran, QStringList{u"at once"_s});

        gate.close();
        auto gone = std::make_unique<QObject>();
        gate.whenOpen(this, [&] { ran << u"socket"_s; });
        gate.whenOpen(gone.get(), [&] { ran << u"gone"_s; });
        gate.whenOpen(this, [&] { ran << u"refresh"_s; });
        gone.reset();
        // A frame of the progress screen opens nothing, nor one begun before the screen was ready and
        // heard of after it; the first frame begun after the screen is ready does, once drawn.
        gate.frameStarted();
        gate.frameDrawn();
        gate.frameStarted();
        gate.screenReady();
        gate.frameDrawn();
        QCOMPARE(ran, QStringList{u"at once"_s});
        QSignalSpy opened(&gate, &FirstScreenGate::isOpenChanged);
        gate.frameStarted();
        QCOMPARE(ran, QStringList{u"at once"_s});
        gate.frameDrawn();
        QCOMPARE(ran, (QStringList{u"at once"_s, u"socket"_s, u"refresh"_s}));
        QCOMPARE(opened.size(), 1);

        // Open for good: a later close holds nothing back.
        gate.close();
        gate.whenOpen(this, [&] { ran << u"later"_s; });
        QCOMPARE(ran.constLast(), u"later"_s);
    }

    // A coroutine waits likewise, then starts on its own on a later turn of the event loop, as it
    // does at once when the gate is open.
    void aCoroutineStartsOnItsOwnOnceOpen()
    {
        FirstScreenGate gate;
        gate.close();
        QStringList started;
        auto gone = std::make_unique<QObject>();
        gate.detachWhenOpen(this, [&] { return note(started, u"refresh"_s); });
        gate.detachWhenOpen(gone.get(), [&] { return note(started, u"gone"_s); });
        gone.reset();
        gate.screenReady();
        gate.frameStarted();
        gate.frameDrawn();
        QVERIFY(started.isEmpty());
        QTRY_COMPARE(started, QStringList{u"refresh"_s});

        gate.detachWhenOpen(this, [&] { return note(started, u"later"_s); });
        QCOMPARE(started.size(), 1);
        QTRY_COMPARE(started, (QStringList{u"refresh"_s, u"later"_s}));
    }

    // A first screen that never gets ready (a server that does not answer) holds nothing for long.
    void theGateOpensAfterTheLongestHold()
    {
        FirstScreenGate gate;
        gate.close();
        bool ran = false;
        gate.whenOpen(this, [&] { ran = true; });
        QVERIFY(!ran);
        QTRY_VERIFY_WITH_TIMEOUT(ran, static_cast<int>(FirstScreenGate::longestHold.count()) + 2000);
    }
};

static const Kestrio::Testing::Registration<TstFirstScreenGate> registeredFirstScreenGate{"FirstScreenGate"};
#include "tst_FirstScreenGate.moc"
