/*
 * Checks how agent capabilities are kept in settings, under one key per account plus a key without
 * an id for the time of a single account. Most tests write through the cache or straight into the
 * settings and then compare what is loaded with the raw keys. The restore tests cover when the
 * value without an id passes to an account.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "Session/CapabilityCache.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using Kestrio::CapabilityCache;
using Quorvel::AgentCapabilities;

namespace {

// An empty field means that the server's answer is not known, which differs from false. The second
// field is the one stored as "transcription".
const AgentCapabilities dictation{std::nullopt, true, std::nullopt};
const AgentCapabilities noRatingCard{false, std::nullopt, std::nullopt};

} // namespace

class TstCapabilityCache : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::unique_ptr<QSettings> m_settings;

private slots:
    void init()
    {
        m_settings = std::make_unique<QSettings>(m_folder.filePath(u"settings.ini"_s), QSettings::IniFormat);
        // The folder and file are shared by the whole class, so values from an earlier test are
        // cleared here.
        m_settings->clear();
    }

    void keysPerAccount()
    {
        QCOMPARE(CapabilityCache::key(u"a-1"_s), u"agent.capabilities.a-1"_s);
        QCOMPARE(CapabilityCache::key(QString()), u"agent.capabilities"_s);
        QCOMPARE(CapabilityCache::key(std::nullopt), u"agent.capabilities"_s);
    }

    void storesLoadsAndForgets()
    {
        CapabilityCache cache(*m_settings);
        cache.store(dictation, u"a"_s);
        cache.store(noRatingCard, u"b"_s);
        // Stored with an empty id and loaded below with none: both lead to the key without a
        // suffix.
        cache.store(AgentCapabilities::unknown(), QString());
        // Fields that are not known are left out of the JSON.
        QCOMPARE(m_settings->value(u"agent.capabilities.a"_s).toByteArray(), QByteArray(R"({"transcription":true})"));
        QCOMPARE(cache.load(u"a"_s), dictation);
        QCOMPARE(cache.load(std::nullopt), AgentCapabilities::unknown());

        cache.remove(u"a"_s);
        QCOMPARE(cache.load(u"a"_s), std::nullopt);
        // load() tells "nothing cached" apart with an empty optional, while forAccount() turns it
        // into unknown capabilities.
        QCOMPARE(cache.forAccount(u"a"_s), AgentCapabilities::unknown());
        // Names b alone, yet the value without an id must go too, as the empty key list shows.
        cache.clear({u"b"_s});
        QVERIFY(m_settings->allKeys().isEmpty());
    }

    void corruptDataIsNothingCached()
    {
        m_settings->setValue(u"agent.capabilities.a"_s, QByteArray("[true]"));
        // The text would be a valid JSON object, but it is stored as a string and not as a byte
        // array, so it counts as nothing cached.
        m_settings->setValue(u"agent.capabilities.b"_s, u"{}"_s);
        CapabilityCache cache(*m_settings);
        QCOMPARE(cache.load(u"a"_s), std::nullopt);
        QCOMPARE(cache.load(u"b"_s), std::nullopt);
        QCOMPARE(cache.forAccount(u"a"_s), AgentCapabilities::unknown());
    }

    void restoreMovesTheSingleAccountValue_data()
    {
        QTest::addColumn<std::optional<QString>>("active");
        QTest::addColumn<qsizetype>("signedIn");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<AgentCapabilities>("published");

        QTest::newRow("one account") << std::optional(u"a"_s) << qsizetype(1) << true << dictation;
        // With two accounts nobody can tell whose value it was, so it is neither moved nor
        // published.
        QTest::newRow("two accounts") << std::optional(u"a"_s) << qsizetype(2) << false << AgentCapabilities::unknown();
        // With nobody signed in the value is published but stays under its old key.
        QTest::newRow("nobody signed in") << std::optional<QString>() << qsizetype(0) << false << dictation;
    }

    void restoreMovesTheSingleAccountValue()
    {
        QFETCH(std::optional<QString>, active);
        QFETCH(qsizetype, signedIn);
        QFETCH(bool, moved);
        QFETCH(AgentCapabilities, published);
        CapabilityCache cache(*m_settings);
        cache.store(dictation, std::nullopt);

        QCOMPARE(cache.restored(active, signedIn), published);
        QCOMPARE(m_settings->contains(u"agent.capabilities"_s), !moved);
        if (moved)
            QCOMPARE(cache.load(active), dictation);
    }

    void restoreKeepsAnAccountsOwnValue()
    {
        CapabilityCache cache(*m_settings);
        cache.store(dictation, std::nullopt);
        cache.store(noRatingCard, u"a"_s);
        // The account's own value wins, and the one without an id is neither used nor removed.
        QCOMPARE(cache.restored(u"a"_s, 1), noRatingCard);
        QVERIFY(m_settings->contains(u"agent.capabilities"_s));
    }
};

static const Kestrio::Testing::Registration<TstCapabilityCache> registeredCapabilityCache{"CapabilityCache"};
#include "tst_CapabilityCache.moc"
