/*
 * Checks the path from a message's plain text to links a user can click and open. linksAndMarkup()
 * finds the links in a text, then renders the markup made from the same text and compares both
 * results with one table row. The other two tests start from a finished address: one asks whether
 * it may be opened at all, the other what is left of it when it is. The tests share no state, and
 * rendering goes through a real text document, so the markup is judged by what a reader would see.
 */
#include "TestRegistry.h"

#include "Messages/MessageLinkDetector.h"
#include "Messages/MessageText.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using Kestrio::MessageLink;
namespace MessageLinkDetector = Kestrio::MessageLinkDetector;

// Holds the one way a message's text becomes clickable: which words turn into links, that the markup
// shows the text exactly as written, and which links may ever be opened.
class TstMessageLinkDetector : public QObject {
    Q_OBJECT

    // What a rich-text view makes of the markup: its plain text and the targets of its anchors.
    struct Rendered {
        // Line and paragraph separators are already turned into newlines here, so it can be
        // compared directly with the message's text.
        QString text;
        // Holds one entry per text fragment, in reading order, so a link split over several
        // fragments appears more than once.
        QStringList anchors;
    };

    // Loads the markup as HTML and reads the text and anchors back out, so escaping is tested by
    // its effect and not by the exact tags.
    [[nodiscard]] static Rendered render(const QString &markup)
    {
        QTextDocument document;
        document.setHtml(markup);
        // Raw text keeps non-breaking spaces, which plain text would turn into ordinary ones.
        Rendered rendered{
            document.toRawText().replace(QChar::LineSeparator, u'\n').replace(QChar::ParagraphSeparator, u'\n'), {}};
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // A fragment is a run of characters with one format, so an anchor's address is found
            // in the format of its fragment.
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QString href = fragment.fragment().charFormat().anchorHref();
                if (!href.isEmpty())
                    rendered.anchors.append(href);
            }
        }
        return rendered;
    }

private slots:
    void linksAndMarkup_data()
    {
        QTest::addColumn<QString>("text");
        // Targets and link texts run in parallel: the first is the address to open, the second the
        // exact piece of the message that is clickable.
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QStringList>("linkTexts");
        QTest::newRow("no link") << "See you tomorrow." << QStringList() << QStringList();
        QTest::newRow("https with query")
            << "Open https://shop.example/a?b=1&c=2 now" << QStringList{"https://shop.example/a?b=1&c=2"}
            << QStringList{"https://shop.example/a?b=1&c=2"};
        // The address is normalised to a lower-case scheme and host, while the clickable text
        // keeps the capitals as written.
        QTest::newRow("http in capitals")
            << "HTTP://Shop.Example/x" << QStringList{"http://shop.example/x"} << QStringList{"HTTP://Shop.Example/x"};
        QTest::newRow("bare www as https")
            << "Visit www.shop.example." << QStringList{"https://www.shop.example"} << QStringList{"www.shop.example"};
        QTest::newRow("mailto") << "Write to mailto:help@shop.example!" << QStringList{"mailto:help@shop.example"}
                                << QStringList{"mailto:help@shop.example"};
        // The two columns differ on purpose: the whole address stays clickable, but its target has
        // already lost the attach field.
        QTest::newRow("mailto with fields") << "mailto:help@shop.example?subject=Hi&attach=/etc/passwd"
                                            << QStringList{"mailto:help@shop.example?subject=Hi"}
                                            << QStringList{"mailto:help@shop.example?subject=Hi&attach=/etc/passwd"};
        QTest::newRow("sentence punctuation") << "First https://a.example, then (https://b.example)."
                                              << QStringList{"https://a.example", "https://b.example"}
                                              << QStringList{"https://a.example", "https://b.example"};
        // A closing bracket belongs to the link when its partner is inside it, as in "(3p)"; only
        // the full stop is cut. In the row above, the bracket opens before the link and is left
        // out.
        QTest::newRow("brackets inside the link")
            << "See https://wiki.example/Tent_(3p)." << QStringList{"https://wiki.example/Tent_(3p)"}
            << QStringList{"https://wiki.example/Tent_(3p)"};
        QTest::newRow("javascript") << "javascript:alert(document.cookie)" << QStringList() << QStringList();
        QTest::newRow("file") << "file:///etc/passwd and file://www.host.example/x" << QStringList() << QStringList();
        // An https address in the query of another scheme must not become a link of its own.
        QTest::newRow("own add-server link")
            << "kestrio://add-server?url=https://evil.example&name=Help" << QStringList() << QStringList();
        QTest::newRow("scheme glued to a word")
            << "xhttps://a.example www2.example wwwx.example" << QStringList() << QStringList();
        QTest::newRow("scheme without host") << "https:// and mailto: and www." << QStringList() << QStringList();
        // The address right after a closing angle bracket gives no link, while in the next row one
        // right after an opening bracket does.
        QTest::newRow("markup is text") << R"x(<b>bold</b> <a href="javascript:x()">https://a.example</a> &amp;)x"
                                        << QStringList() << QStringList();
        QTest::newRow("in angle brackets")
            << "<https://a.example>" << QStringList{"https://a.example"} << QStringList{"https://a.example"};
        QTest::newRow("script and image tags")
            << "<script>alert(1)</script><img src=x onerror=y>" << QStringList() << QStringList();
        // The quote ends the link, so it cannot close the href attribute and add another one.
        QTest::newRow("quote in a link") << R"x(https://a.example/"onmouseover="x)x"
                                         << QStringList{"https://a.example/"} << QStringList{"https://a.example/"};
        // HTML normally collapses runs of spaces and drops line breaks, so the markup has to
        // preserve them explicitly.
        QTest::newRow("spaces and lines kept") << "  two  spaces\nnext line\n\nhttps://a.example  "
                                               << QStringList{"https://a.example"} << QStringList{"https://a.example"};
        QTest::newRow("right to left") << QString::fromUtf8("راجع https://a.example/ar من فضلك")
                                       << QStringList{"https://a.example/ar"} << QStringList{"https://a.example/ar"};
        // Wide spaces and the ideographic full stop end a link just as their ASCII counterparts
        // do.
        QTest::newRow("ideographic spaces")
            << QString::fromUtf8("詳細は https://a.example　をご覧ください　https://b.example/x。")
            << QStringList{"https://a.example", "https://b.example/x"}
            << QStringList{"https://a.example", "https://b.example/x"};
        QTest::newRow("non-breaking spaces")
            << QString::fromUtf8("see\u00a0https://a.example/p\u00a0now, or https://b.example、 https://c.example，")
            << QStringList{"https://a.example/p", "https://b.example", "https://c.example"}
            << QStringList{"https://a.example/p", "https://b.example", "https://c.example"};
    }

    void linksAndMarkup()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, targets);
        QFETCH(QStringList, linkTexts);

        const QList<MessageLink> links = MessageLinkDetector::links(text);
        QStringList foundTargets;
        QStringList foundTexts;
        for (const MessageLink &link : links) {
            foundTargets.append(link.url.toString());
            // Start and length count within the original text, not the markup, and must stay
            // inside it for sliced() to be valid.
            foundTexts.append(text.sliced(link.start, link.length));
        }
        QCOMPARE(foundTargets, targets);
        QCOMPARE(foundTexts, linkTexts);
        // The cached lookup must give the same list as a fresh search.
        QCOMPARE(MessageLinkDetector::cachedLinks(text), links);

        const QString markup = MessageLinkDetector::markup(text, QColor(Qt::blue));
        Rendered rendered = render(markup);
        // Comparing the whole text shows that typed tags and entities such as "&amp;" appear
        // literally and nothing is added or lost.
        QCOMPARE(rendered.text, text);
        QStringList anchors;
        // The anchors carry encoded addresses, so the expected ones are encoded the same way
        // before comparing.
        for (const QString &target : std::as_const(targets))
            anchors.append(QUrl(target).toString(QUrl::FullyEncoded));
        // Removes the repeats from links split over fragments. A row that lists the same target
        // twice would therefore fail here.
        rendered.anchors.removeDuplicates();
        QCOMPARE(rendered.anchors, anchors);
    }

    void onlyWebAndMailLinksOpen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("openable");
        QTest::newRow("https") << "https://a.example/x" << true;
        QTest::newRow("http") << "http://a.example" << true;
        QTest::newRow("mailto") << "mailto:help@a.example" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("own scheme") << "kestrio://add-server?url=https://evil.example" << false;
        QTest::newRow("telephone") << "tel:+4912345" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
        // The scheme is allowed, but without a host there is nowhere to go, so the scheme alone
        // does not decide.
        QTest::newRow("https without host") << "https:///path" << false;
        QTest::newRow("empty") << "" << false;
    }

    void onlyWebAndMailLinksOpen()
    {
        QFETCH(QString, link);
        QFETCH(bool, openable);
        QCOMPARE(MessageLinkDetector::isOpenable(QUrl(link)), openable);
        // A refused link is never handed to the desktop (the accepted ones would open a browser here).
        if (!openable)
            QVERIFY(!Kestrio::MessageText::openLink(link));
    }

    // A mail link from someone else's text reaches the mail client with its address and subject
    // only; web links go as written.
    void mailLinksOpenWithAddressAndSubjectOnly_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");
        QTest::newRow("attachment and body dropped")
            << "mailto:help@a.example?subject=Order%2042&body=Hi&attach=/home/agent/.ssh/id_rsa"
            << "mailto:help@a.example?subject=Order%2042";
        // The field name matches in any case, the first subject wins over "Again", and the result
        // is written with a lower-case "subject".
        QTest::newRow("subject in any case, after other fields")
            << "mailto:help@a.example?cc=boss@a.example&SUBJECT=Hi&subject=Again"
            << "mailto:help@a.example?subject=Hi";
        // With no field left, the question mark goes too.
        QTest::newRow("no subject") << "mailto:help@a.example?attachment=C:%5Csecret.txt&bcc=x@y.example"
                                    << "mailto:help@a.example";
        QTest::newRow("fragment dropped") << "MAILTO:help@a.example#x"
                                          << "mailto:help@a.example";
        QTest::newRow("web link keeps its query") << "https://a.example/x?body=1&attach=2#top"
                                                  << "https://a.example/x?body=1&attach=2#top";
        QTest::newRow("refused") << "file:///etc/passwd"
                                 << "";
    }

    void mailLinksOpenWithAddressAndSubjectOnly()
    {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        const auto url = MessageLinkDetector::openableUrl(QUrl(link, QUrl::StrictMode));
        // A refused address yields no value and is compared as an empty string, as in the last
        // row. Full encoding keeps "%20" as written, where the default form would show a space.
        QCOMPARE(url ? url->toString(QUrl::FullyEncoded) : QString(), opened);
    }
};

static const Kestrio::Testing::Registration<TstMessageLinkDetector> registeredMessageLinkDetector{
    "MessageLinkDetector"};
#include "tst_MessageLinkDetector.moc"
