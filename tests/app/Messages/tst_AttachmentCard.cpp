/*
 * Tests the attachment card object directly, without any QML: how it judges an address, which
 * symbol and texts it gives, and what a click does. Each test builds its own set of stores, with a
 * temporary download folder and a launcher that records addresses instead of opening them, and
 * makes its cards from that set. Cards of one set share consent and downloads, so several tests
 * act on one card and check another. The download tests talk to small TCP servers on the local
 * machine.
 */
#include "EnglishTexts.h"
#include "TestRegistry.h"

#include "Attachments/AttachmentDownloadCenter.h"
#include "Attachments/AttachmentDownloadRegistry.h"
#include "Attachments/ExternalAttachmentConsent.h"
#include "Messages/AttachmentCard.h"
#include "Messages/MessageDisplayContext.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using Kestrio::AttachmentCard;
using Kestrio::MessageAttachmentPiece;
using Quorvel::Attachment;
using Quorvel::ServerProfile;

namespace {

const ServerProfile server(ServerProfile::Kind::custom, QUrl(u"https://desk.example.com/api"_s), {},
                           {u"https://storage.example.com/bucket/"_s}, std::nullopt, u"Example"_s);

// The default size of 0 stands for an unknown one, which the card leaves out of its texts.
Attachment attachment(const QString &url, const QString &name = u"report.pdf"_s,
                      const QString &mimeType = u"application/pdf"_s, qint64 size = 0)
{
    Attachment made;
    made.url = url;
    made.name = name;
    made.mimeType = mimeType;
    made.size = size;
    return made;
}

} // namespace

// What one attachment of a message shows and does: the address against the account's server, trust
// or the agent's consent, the file card's symbol, texts and clicks.
class TstAttachmentCard : public QObject {
    Q_OBJECT

    struct Stores {
        // The order of these members matters, as each is built from earlier ones: the root from
        // the folder, the registry from the root, the consent and the downloads from the registry.
        // They are destroyed in reverse, so none outlives what it refers to.
        QTemporaryDir folder;
        QNetworkAccessManager network;
        QString root = folder.filePath(u"downloads"_s);
        Kestrio::AttachmentDownloadRegistry registry{root, [] { return std::nullopt; }};
        Kestrio::ExternalAttachmentConsent consent{registry};
        //! Whether the desktop has an application for the files it is handed.
        bool desktopOpensFiles = true;
        // What the launcher was handed, in order, whether or not the desktop then "opened" it.
        QList<QUrl> shown;
        // With desktopOpensFiles off, a local path ending in ".pdf" is refused but its folder is
        // still accepted, which is what the fallback to the folder needs.
        Kestrio::AttachmentDownloadCenter downloads{registry, network, Kestrio::FileLauncher([this](const QUrl &url) {
                                                        shown.append(url);
                                                        return desktopOpensFiles
                                                            || !url.toLocalFile().endsWith(u".pdf"_s);
                                                    })};
        Kestrio::MessageDisplayContext context;

        Stores()
        {
            // Both values belong to a card's surroundings; without a context even a server path
            // does not resolve.
            context.setConversationId(u"c-1"_s);
            context.setServer(server);
        }

        // The card works on this object's stores and points to its context, so it must be
        // destroyed first. Tests get that by declaring their cards after the stores.
        std::unique_ptr<AttachmentCard> card(const Attachment &shown)
        {
            auto made = std::make_unique<AttachmentCard>(consent, downloads);
            // The attachment comes before the context, so the card has to work out its address
            // again when the context arrives.
            made->setAttachment(MessageAttachmentPiece::of(shown));
            made->setContext(&context);
            return made;
        }
    };

    AppTest::EnglishTexts m_english;

private slots:
    // The expected texts are English and compared in full, so nothing here holds without the
    // English texts installed.
    void initTestCase() { QVERIFY(m_english.isInstalled()); }

    void symbolByTypeThenName_data()
    {
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");

        // Parameters after the semicolon must not hinder the match, nor, in the next row, capital
        // letters.
        QTest::newRow("pdf") << u"application/pdf; charset=binary"_s << u"x"_s << u"doc.richtext"_s;
        QTest::newRow("zip") << u"APPLICATION/ZIP"_s << u"x"_s << u"doc.zipper"_s;
        QTest::newRow("spreadsheet") << u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s << u"x"_s
                                     << u"tablecells"_s;
        QTest::newRow("presentation") << u"application/vnd.ms-powerpoint"_s << u"x"_s << u"rectangle.on.rectangle"_s;
        QTest::newRow("plain text") << u"text/plain"_s << u"x"_s << u"doc.text"_s;
        QTest::newRow("csv is text") << u"text/csv"_s << u"x"_s << u"doc.text"_s;
        // A well-formed type wins even when it says little: the name "clip.pdf" would give
        // "doc.richtext", yet the result is the plain "doc".
        QTest::newRow("known but none of these, telling name")
            << u"application/octet-stream"_s << u"clip.pdf"_s << u"doc"_s;
        // The name decides only when the type is of no use: empty here, and "image" without a
        // subtype in the next row.
        QTest::newRow("empty type, by name") << QString() << u"report.pdf"_s << u"doc.richtext"_s;
        QTest::newRow("unknown type, by name") << u"image"_s << u"sheet.xlsx"_s << u"tablecells"_s;
        QTest::newRow("nothing known") << QString() << u"data.qqq"_s << u"doc"_s;
    }

    void symbolByTypeThenName()
    {
        QFETCH(QString, mimeType);
        QFETCH(QString, name);
        QFETCH(QString, symbol);

        QCOMPARE(AttachmentCard::symbolName(attachment(u"/f"_s, name, mimeType)), symbol);
    }

    void textsOfTheFileCard_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("spoken");

        // Sizes are in decimal units: 88213 bytes / 1000 = 88.213, shown as 88.2 kB. Units of 1024
        // would give 86.1.
        QTest::newRow("server path, sized")
            << u"/files/a/report.pdf"_s << u"report.pdf"_s << qint64(88213) << u"report.pdf"_s
            << u"88.2 kB · Click to open"_s << u""_s << u"File report.pdf, 88.2 kB. Click to open."_s;
        QTest::newRow("storage, no size")
            << u"https://storage.example.com/bucket/r.pdf"_s << u"r.pdf"_s << qint64(0) << u"r.pdf"_s
            << u"Click to open"_s << u""_s << u"File r.pdf. Click to open."_s;
        // The host is shown in lower case and keeps its port, so the agent sees exactly where the
        // file would come from. The size of -4 is dropped just as 0 is.
        QTest::newRow("external, port shown")
            << u"https://Files.Elsewhere.net:8443/r.pdf"_s << u"r.pdf"_s << qint64(-4) << u"r.pdf"_s
            << u"External file · Click to load"_s << u"From files.elsewhere.net:8443"_s
            << u"External file r.pdf from files.elsewhere.net:8443. Click to load."_s;
        // An empty name is replaced by "Attachment" in the title and in the spoken text.
        QTest::newRow("no name") << u"/files/a/x"_s << QString() << qint64(0) << u"Attachment"_s << u"Click to open"_s
                                 << u""_s << u"File Attachment. Click to open."_s;
    }

    void textsOfTheFileCard()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QFETCH(QString, source);
        QFETCH(QString, spoken);

        Stores stores;
        const auto card = stores.card(attachment(url, name, u"application/pdf"_s, size));
        QVERIFY(card->hasAddress());
        QCOMPARE(card->title(), title);
        QCOMPARE(card->fileDetail(), detail);
        // An empty source column marks a trusted address, so the source text is compared for
        // external rows and the trust check below covers both kinds.
        if (!source.isEmpty())
            QCOMPARE(card->externalSource(), source);
        QCOMPARE(card->isTrusted(), source.isEmpty());
        QCOMPARE(card->fileAccessibleName(), spoken);
    }

    void consentIsPerExactAddressAndEndsWithTheWorkspace()
    {
        Stores stores;
        const QString outside = u"https://localhost:8443/bucket/a.png"_s;
        const auto first = stores.card(attachment(outside, u"a.png"_s, u"image/png"_s));
        // The same address under another file name: consent must follow the address and not the
        // name.
        const auto sameAddress = stores.card(attachment(outside, u"copy.png"_s, u"image/png"_s));
        const auto sameHost
            = stores.card(attachment(u"https://localhost:8443/bucket/b.png"_s, u"b.png"_s, u"image/png"_s));
        const auto trusted
            = stores.card(attachment(u"https://storage.example.com/bucket/c.png"_s, u"c.png"_s, u"image/png"_s));
        QVERIFY(trusted->canLoad());
        // Before consent the address is withheld altogether: the loadable address is an empty URL,
        // so a view bound to it has nothing to fetch.
        for (const auto *card : {first.get(), sameAddress.get(), sameHost.get()}) {
            QVERIFY(!card->canLoad());
            QCOMPARE(card->loadableAddress(), QUrl());
        }
        QCOMPARE(first->externalAccessibleName(), u"External file a.png from localhost:8443. Click to load."_s);

        // The spy sits on the card that is not acted on, as consent given through one card must
        // reach the others with the same address.
        QSignalSpy changed(sameAddress.get(), &AttachmentCard::changed);
        first->allowExternal();
        QVERIFY(!changed.isEmpty());
        QVERIFY(first->canLoad());
        QVERIFY(sameAddress->canLoad());
        QCOMPARE(sameAddress->loadableAddress(), QUrl(outside));
        QVERIFY(!sameHost->canLoad());

        // The cancel goes to the registry, not to the consent, which was built on that registry
        // and has to drop its allowed addresses along with it. The trusted card never needed
        // consent and still loads.
        stores.registry.cancelAll(); // a workspace switch or a sign-out
        QVERIFY(!first->canLoad());
        QVERIFY(!sameAddress->canLoad());
        QVERIFY(trusted->canLoad());
    }

    void anAddressThatDoesNotResolveShowsOnlyTheName_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << QString();
        // Without a leading slash this is no server path, unlike "/files/a/report.pdf" above.
        QTest::newRow("no scheme") << u"files/a.pdf"_s;
        // The account's own host does not help when the scheme is another.
        QTest::newRow("another scheme") << u"ftp://desk.example.com/a.pdf"_s;
        // It begins with a slash but names a host of its own, so it must not pass for a path on
        // the account's server.
        QTest::newRow("protocol-relative") << u"//evil.example/a.pdf"_s;
    }

    void anAddressThatDoesNotResolveShowsOnlyTheName()
    {
        QFETCH(QString, url);
        Stores stores;
        const auto card = stores.card(attachment(url));
        QVERIFY(!card->hasAddress());
        QVERIFY(!card->canLoad());
        // Neither a click nor an explicit consent may have any effect here: no address gets
        // allowed and no download starts.
        card->handleTap();
        card->allowExternal();
        QVERIFY(stores.consent.allowed().isEmpty());
        QCOMPARE(card->downloadState(), AttachmentCard::DownloadState::Idle);

        // Outside a conversation nothing resolves either.
        AttachmentCard outside(stores.consent, stores.downloads);
        // The same kind of path resolves in the cards above; what this card lacks is the context
        // with its server.
        outside.setAttachment(MessageAttachmentPiece::of(attachment(u"/files/a.pdf"_s)));
        QVERIFY(!outside.hasAddress());
    }

    void aClickStartsAndCancelStopsTheDownloadOfEveryCardOfTheAddress()
    {
        Stores stores;
        // A server that takes the connection and never answers: the download runs until cancelled.
        QTcpServer silent;
        // No port is given, so the system picks a free one and the address below is built from it.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const Attachment file = attachment(u"http://127.0.0.1:%1/bucket/a.pdf"_s.arg(silent.serverPort()));
        // Counts the folders under the download root. A running download has one of its own, so
        // the count shows whether a second was started or the first was cleaned up.
        const auto folders
            = [&stores] { return QDir(stores.root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
        const auto card = stores.card(file);
        const auto twin = stores.card(file);
        QSignalSpy twinChanged(twin.get(), &AttachmentCard::downloadChanged);
        // The address is external, yet one click starts the download without a call to
        // allowExternal first.
        card->handleTap();
        QCOMPARE(card->downloadState(), AttachmentCard::DownloadState::Downloading);
        QCOMPARE(twin->downloadState(), AttachmentCard::DownloadState::Downloading);
        // No answer has come, so the total is unknown and the progress is -1 rather than 0.
        QCOMPARE(card->downloadProgress(), -1.0);
        QCOMPARE(card->fileDetail(), u"Downloading…"_s);
        QCOMPARE(twinChanged.count(), 1);
        QTRY_COMPARE(folders(), 1);
        card->handleTap(); // nothing while it downloads
        QCOMPARE(folders(), 1);
        // Cancelled through the card that did not start it, since the download belongs to the
        // address. State and running count change at once, while the folder goes later and has to
        // be waited for.
        twin->cancelDownload();
        QCOMPARE(card->downloadState(), AttachmentCard::DownloadState::Idle);
        QCOMPARE(stores.registry.runningCount(), 0);
        // The download ends quietly and takes its folder with it.
        QTRY_COMPARE(folders(), 0);
        // Checked again after the event loop has run, so a late end of the cancelled request
        // cannot turn the card to a failure.
        QCOMPARE(card->downloadState(), AttachmentCard::DownloadState::Idle);
    }

    // A downloaded file that no application opens is shown in its folder, and the card says why.
    void aFileNothingOpensIsShownInItsFolderAndSaysSo()
    {
        Stores stores;
        stores.desktopOpensFiles = false;
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, &server, [&server] {
            QTcpSocket *socket = server.nextPendingConnection();
            // Answers as soon as any bytes of the request arrive, without reading them. The
            // declared length of 9 matches the body: the eight characters of "%PDF-1.4" and a line
            // feed.
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\nConnection: close\r\n\r\n%PDF-1.4\n");
                socket->disconnectFromHost();
            });
        });
        const auto card = stores.card(attachment(u"http://127.0.0.1:%1/bucket/a.pdf"_s.arg(server.serverPort())));
        card->handleTap();
        QTRY_COMPARE(card->downloadState(), AttachmentCard::DownloadState::Ready);
        QVERIFY(stores.shown.isEmpty()); // no conversation on screen: it waits for a click
        card->handleTap();
        // One click makes two calls: the file, which is refused, then the folder that holds it.
        QCOMPARE(stores.shown.size(), 2);
        QCOMPARE(stores.shown.at(1), QUrl::fromLocalFile(QFileInfo(stores.shown.at(0).toLocalFile()).absolutePath()));
        QCOMPARE(card->fileDetail(), u"No application opens this kind of file. It is shown in its folder."_s);

        stores.desktopOpensFiles = true;
        // A click that succeeds clears the notice, and the usual detail of an external file comes
        // back.
        card->handleTap();
        QCOMPARE(card->fileDetail(), u"External file · Click to load"_s);
    }
};

static const Kestrio::Testing::Registration<TstAttachmentCard> registeredAttachmentCard{"AttachmentCard"};
#include "tst_AttachmentCard.moc"
