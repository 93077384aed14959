/*
 * Puts a recorder in the place of the desktop's URL handlers, so that opening a link can be tested
 * without starting a browser or a mail program. Each row compares both the result of
 * openExternalLink() and the list of recorded links, which init() empties beforehand. The last
 * test only inspects the addresses of the app's own pages and opens nothing.
 */
#include "Controls/AppLinks.h"
#include "TestRegistry.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrlQuery>

using Kestrio::AppLinks;

// Records the links the desktop was asked to open, instead of opening them.
class LinkRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by its name, "open", so it has to remain a slot that takes one
    // QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

// Holds the link-opening rule: only web, mail and telephone links leave the app.
class TstAppLinks : public QObject {
    Q_OBJECT

    LinkRecorder m_recorder;
    // Holds the refused schemes as well as the allowed ones. If a refused link were opened after
    // all, it would be recorded and fail the test rather than reach the desktop.
    const QStringList m_schemes{QStringLiteral("http"),   QStringLiteral("https"), QStringLiteral("mailto"),
                                QStringLiteral("tel"),    QStringLiteral("ftp"),   QStringLiteral("file"),
                                QStringLiteral("kestrio")};

private slots:
    void initTestCase()
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, &m_recorder, "open");
    }

    // The handlers hold for the whole process and point to a member of this object, so they must
    // be gone before it is destroyed.
    void cleanupTestCase()
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void init() { m_recorder.opened.clear(); }

    void opensOnlyItsSchemes_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << QUrl(QStringLiteral("https://example.com/a")) << true;
        // QUrl turns the scheme into lower case when it parses the address, so this one is
        // compared as "http".
        QTest::newRow("capital scheme") << QUrl(QStringLiteral("HTTP://example.com/a")) << true;
        QTest::newRow("mail") << QUrl(QStringLiteral("mailto:a@example.com")) << true;
        QTest::newRow("telephone") << QUrl(QStringLiteral("tel:+15550100")) << true;
        QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://example.com/a")) << false;
        QTest::newRow("file") << QUrl(QStringLiteral("file:///etc/passwd")) << false;
        QTest::newRow("own scheme") << QUrl(QStringLiteral("kestrio://add-server?host=a.example")) << false;
        // Without a scheme QUrl reads the whole text as a relative path, so there is no scheme to
        // allow.
        QTest::newRow("no scheme") << QUrl(QStringLiteral("example.com/a")) << false;
    }

    void opensOnlyItsSchemes()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, opened);
        QCOMPARE(AppLinks::openExternalLink(url), opened);
        // An allowed link must arrive exactly once and unchanged; a refused one must leave the
        // list empty, whatever the function returned.
        QCOMPARE(m_recorder.opened, opened ? QList<QUrl>{url} : QList<QUrl>{});
    }

    void pagesAreMarkedAsOpenedFromTheApp()
    {
        const QList<std::pair<QUrl, QString>> pages{{AppLinks::termsOfService(), QStringLiteral("/en/terms")},
                                                    {AppLinks::privacyPolicy(), QStringLiteral("/en/privacy")},
                                                    {AppLinks::appPrivacy(), QStringLiteral("/en/app-privacy")},
                                                    {AppLinks::contactSupport(), QStringLiteral("/en/contact")}};
        for (const auto &[url, path] : pages) {
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            // Only the end of the path is compared, which leaves the host and anything before the
            // language part open.
            QVERIFY2(url.path().endsWith(path), qPrintable(url.toString()));
            QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("embed")), QStringLiteral("app"));
        }
    }
};

static const Kestrio::Testing::Registration<TstAppLinks> registeredAppLinks{"AppLinks"};
#include "tst_AppLinks.moc"
