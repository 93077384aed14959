/*
 * Tests the cache of video previews with reads that end only when a test emits a signal, which
 * makes it possible to act while a read is still running. Caller starts a request as a coroutine
 * and keeps the answer, while ScriptedReads lists the addresses actually read. Comparing that list
 * with the number of requests shows which answers came from the cache. A separate table checks the
 * tile height worked out from a frame's size.
 */
#include "ScriptedMedia.h"
#include "TestRegistry.h"

#include "Media/VideoPreviewCache.h"
#include "Messages/VideoAttachmentState.h"

#include <QCoroSignal>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::VideoPreviewCache;
using Preview = Kestrio::VideoPreviewCache::Preview;

namespace {

const QUrl clip(u"https://files.example.com/clip.mp4"_s);

//! Reads of videos that end when the test says.
class ScriptedReads : public QObject {
    Q_OBJECT

public:
    // The address is listed before the coroutine suspends, so a test sees the read at once. One
    // emit of finished ends all reads waiting at that moment with the same value.
    QCoro::Task<std::optional<Preview>> read(QUrl url, qint64)
    {
        reads.append(url);
        co_return co_await qCoro(this, &ScriptedReads::finished);
    }

    QList<QUrl> reads;

signals:
    void finished(const std::optional<Kestrio::VideoPreviewCache::Preview> &preview);
};

Preview framed(int width, int height, std::optional<double> duration)
{
    QImage frame(width, height, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    return {frame, duration};
}

//! Starts a request and keeps what it gives.
struct Caller {
    // The outer optional is empty while the request runs; the inner one is empty when the request
    // ended without a preview.
    std::optional<std::optional<Preview>> result;

    // Holds references across a suspension, so the cache and the caller must both outlive the
    // wait.
    static QCoro::Task<> ask(VideoPreviewCache &cache, Caller &caller)
    {
        caller.result = co_await cache.preview(clip, 1000);
    }
};

} // namespace

// The frames and playing times of video tiles: each video read once, a clear forgets everything,
// and nothing read for the account before it reaches the next.
class TstVideoPreviewCache : public QObject {
    Q_OBJECT

private:
    ScriptedReads m_reads;
    std::unique_ptr<VideoPreviewCache> m_cache;

private slots:
    void init()
    {
        m_reads.reads.clear();
        m_cache = std::make_unique<VideoPreviewCache>(
            [this](QUrl url, qint64 size) { return m_reads.read(std::move(url), size); });
    }

    void callersOfOneVideoShareOneRead()
    {
        Caller first;
        Caller second;
        // The coroutine runs at once up to its first suspension, so reads can be counted without
        // the event loop. The second request finds the first still running and joins it.
        [[maybe_unused]] const QCoro::Task<> one = Caller::ask(*m_cache, first);
        [[maybe_unused]] const QCoro::Task<> two = Caller::ask(*m_cache, second);
        QCOMPARE(m_reads.reads.size(), 1);
        emit m_reads.finished(framed(1920, 1080, 75.0));
        MediaTest::settle();
        QVERIFY(first.result && *first.result && second.result && *second.result);
        QCOMPARE((*second.result)->duration, std::optional(75.0));
        QCOMPARE(m_cache->cachedPreview(clip)->image.size(), QSize(1920, 1080));
        Caller third;
        [[maybe_unused]] const QCoro::Task<> three = Caller::ask(*m_cache, third);
        QCOMPARE(m_reads.reads.size(), 1);
        // No signal was emitted for the third caller: its answer came from the cache before ask
        // returned.
        QVERIFY(third.result && *third.result);
    }

    // A half preview is kept; nothing at all is not, and is read again.
    void whatIsKept()
    {
        Caller caller;
        [[maybe_unused]] QCoro::Task<> asked = Caller::ask(*m_cache, caller);
        emit m_reads.finished(Preview{QImage(), 12.0});
        MediaTest::settle();
        QVERIFY(m_cache->cachedPreview(clip));
        m_cache->clear();

        asked = Caller::ask(*m_cache, caller);
        emit m_reads.finished(std::nullopt);
        MediaTest::settle();
        QVERIFY(caller.result && !*caller.result);
        QVERIFY(!m_cache->cachedPreview(clip));
        asked = Caller::ask(*m_cache, caller);
        // The three reads are the half preview, the empty result after the clear, and this repeat,
        // which shows that the empty result was not kept.
        QCOMPARE(m_reads.reads.size(), 3);
        // Ends the last read while caller still exists. Left waiting, it would resume on a later
        // test's signal and write to a variable that is gone.
        emit m_reads.finished(std::nullopt);
        MediaTest::settle();
    }

    void clearMidReadDropsTheResult()
    {
        Caller before;
        [[maybe_unused]] const QCoro::Task<> asked = Caller::ask(*m_cache, before);
        m_cache->clear();
        Caller after;
        [[maybe_unused]] const QCoro::Task<> again = Caller::ask(*m_cache, after);
        QCOMPARE(m_reads.reads.size(), 2); // the request after the clear reads anew
        // Both reads finish now; only the one of the new generation is kept.
        emit m_reads.finished(framed(640, 360, 30.0));
        MediaTest::settle();
        // The earlier caller is still answered, but with no preview, although its read delivered a
        // frame.
        QVERIFY(before.result && !*before.result);
        QVERIFY(after.result && *after.result);
        QVERIFY(m_cache->cachedPreview(clip));
    }

    void tileHeights_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<double>("height");
        QTest::newRow("no frame") << QSize() << 124.0;
        // Heights follow from a width of 220: 220 * 1920 / 1080 is about 391 and is cut to 300,
        // while 16:9 gives 123.75 because its ratio of 1.777… stays just under the 1.78 limit. A
        // 2:1 frame would give 110, but the limit raises it to about 123.6.
        QTest::newRow("portrait, capped") << QSize(1080, 1920) << 300.0;
        QTest::newRow("16:9") << QSize(1920, 1080) << 123.75;
        QTest::newRow("2:1, ratio capped at 1.78") << QSize(2000, 1000) << 220 / 1.78;
        QTest::newRow("square") << QSize(500, 500) << 220.0;
    }
    void tileHeights()
    {
        QFETCH(QSize, frame);
        QFETCH(double, height);
        // QCOMPARE compares doubles with a tolerance, so the last digits of 220 / 1.78 need not
        // match.
        QCOMPARE(Kestrio::VideoAttachmentState::tileHeight(frame), height);
    }
};

static const Kestrio::Testing::Registration<TstVideoPreviewCache> registeredVideoPreviewCache{"VideoPreviewCache"};
#include "tst_VideoPreviewCache.moc"
