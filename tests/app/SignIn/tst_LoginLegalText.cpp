/*
 * Checks how the legal sentence under the sign-in form is put together as rich text from five
 * translated parts. The second and fourth parts become links to the terms and the privacy policy,
 * and the others stay plain text. A table gives the parts, the focused link and the exact markup
 * expected, and one comparison covers each row.
 */
#include "TestRegistry.h"

#include "Controls/AppLinks.h"
#include "SignIn/LoginLegalText.h"

#include <QTest>

using Kestrio::AppLinks;
using Kestrio::LoginLegalText;
using namespace Qt::Literals::StringLiterals;

// Holds the legal sentence to its five parts: joined as they are, two of them links, none read as markup.
class TstLoginLegalText : public QObject {
    Q_OBJECT

    [[nodiscard]] static QString link(const QUrl &url, const QString &text)
    {
        // The address is escaped here but the text is not, so a row must pass its text already
        // escaped, with any bold tags in place.
        return u"<a href=\""_s + url.toString(QUrl::FullyEncoded).toHtmlEscaped() + u"\">"_s + text + u"</a>"_s;
    }

private slots:
    void joinsThePartsWithNothingBetween_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("focusedLink");
        QTest::addColumn<QString>("styled");
        QTest::newRow("English") << QStringList{u"By signing in, you agree to our "_s, u"Terms of Service"_s,
                                                u" and "_s, u"Privacy Policy"_s, u"."_s}
                                 << -1
                                 << u"By signing in, you agree to our "_s
                + link(AppLinks::termsOfService(), u"Terms of Service"_s) + u" and "_s
                + link(AppLinks::privacyPolicy(), u"Privacy Policy"_s) + u"."_s;
        // The ampersand is escaped, the empty last part adds nothing, and no space appears that
        // the parts did not bring.
        QTest::newRow("no spaces added") << QStringList{u"A"_s, u"T"_s, u"&"_s, u"P"_s, u""_s} << -1
                                         << u"A"_s + link(AppLinks::termsOfService(), u"T"_s) + u"&amp;"_s
                + link(AppLinks::privacyPolicy(), u"P"_s);
        QTest::newRow("markup stays text")
            << QStringList{u"<b>"_s, u"<a href=\"x\">"_s, u" "_s, u"P"_s, u"."_s} << -1
            << u"&lt;b&gt;"_s + link(AppLinks::termsOfService(), u"&lt;a href=&quot;x&quot;&gt;"_s) + u" "_s
                + link(AppLinks::privacyPolicy(), u"P"_s) + u"."_s;
        // Links are counted from zero, so 1 is the privacy policy, and -1 in other rows means no
        // focus. The bold tags go inside the link, around the escaped text.
        QTest::newRow("the focused link is bold") << QStringList{u"A "_s, u"T"_s, u" & "_s, u"<P>"_s, u"."_s} << 1
                                                  << u"A "_s + link(AppLinks::termsOfService(), u"T"_s) + u" &amp; "_s
                + link(AppLinks::privacyPolicy(), u"<b>&lt;P&gt;</b>"_s) + u"."_s;
        // With four parts instead of five the result is empty, not a sentence cut short.
        QTest::newRow("a part missing") << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s} << 0 << QString();
    }

    void joinsThePartsWithNothingBetween()
    {
        QFETCH(QStringList, parts);
        QFETCH(int, focusedLink);
        QFETCH(QString, styled);
        QCOMPARE(LoginLegalText::styledText(parts, focusedLink), styled);
    }
};

static const Kestrio::Testing::Registration<TstLoginLegalText> registeredLoginLegalText{"LoginLegalText"};
#include "tst_LoginLegalText.moc"
