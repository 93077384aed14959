/*
 * Checks the short platform and country tags derived from a contact. The platform code goes
 * through a label lookup and the country through its own clean-up; blank input leaves the tag out.
 * Tags built from a whole contact must follow the same rules as tags built from the two texts.
 */
#include "KitTestValues.h"
#include "QuorvelKit/Models/Contact.h"
#include "QuorvelKit/Models/ContactOriginTags.h"
#include "TestRegistry.h"

#include <QTest>

using Quorvel::ContactOriginTags;
using OptionalText = std::optional<QString>;

class TstContactOriginTags : public QObject {
    Q_OBJECT

private slots:
    void platformLabel_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");

        // Codes are trimmed and compared without case before the lookup, so " \tiPhone \n" is
        // found as iphone and gives iOS.
        QTest::newRow("iphone padded") << QStringLiteral(" \tiPhone \n") << QStringLiteral("iOS");
        QTest::newRow("ipados") << QStringLiteral("iPadOS") << QStringLiteral("iOS");
        QTest::newRow("MacOS") << QStringLiteral("MacOS") << QStringLiteral("macOS");
        QTest::newRow("mac os with a space") << QStringLiteral("Mac OS") << QStringLiteral("macOS");
        QTest::newRow("MAS") << QStringLiteral("MAS") << QStringLiteral("Mac App Store");
        QTest::newRow("macos-appstore") << QStringLiteral("macos-appstore") << QStringLiteral("Mac App Store");
        QTest::newRow("win") << QStringLiteral("WIN") << QStringLiteral("Windows");
        QTest::newRow("android") << QStringLiteral("android") << QStringLiteral("Android");
        QTest::newRow("web") << QStringLiteral("Web") << QStringLiteral("Web");
        // A code that is not in the lookup is not rejected but returned trimmed and in capitals.
        // "Mac OS" with a space is known, whereas "mac_os" falls through to MAC_OS.
        QTest::newRow("mac_os is no row") << QStringLiteral("mac_os") << QStringLiteral("MAC_OS");
        QTest::newRow("h5") << QStringLiteral("h5") << QStringLiteral("H5");
        QTest::newRow("linux padded") << QStringLiteral("  linux ") << QStringLiteral("LINUX");
        // The whole code has to match: iosapp does not become iOS merely because it starts with
        // ios.
        QTest::newRow("no prefix matching") << QStringLiteral("iosapp") << QStringLiteral("IOSAPP");
        // QCOMPARE treats a null and an empty QString as equal, so this row accepts either.
        QTest::newRow("blank") << QStringLiteral("  ") << QString();
    }

    void platformLabel()
    {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QCOMPARE(ContactOriginTags::platformLabel(code), label);
    }

    void construction_data()
    {
        QTest::addColumn<OptionalText>("platform");
        QTest::addColumn<OptionalText>("country");
        QTest::addColumn<OptionalText>("expectedPlatform");
        QTest::addColumn<OptionalText>("expectedCountry");

        const OptionalText none;
        QTest::newRow("both absent") << none << none << none << none;
        // Blank text counts as absent, so a tag that is set never holds mere whitespace here.
        QTest::newRow("both blank") << OptionalText(QStringLiteral("  ")) << OptionalText(QStringLiteral("\n ")) << none
                                    << none;
        // Both clean-ups at once: " iphone\n" becomes iOS, and "  tw " is trimmed to two letters
        // and then put in capitals as TW.
        QTest::newRow("platform labelled, country code trimmed, in capitals")
            << OptionalText(QStringLiteral(" iphone\n")) << OptionalText(QStringLiteral("  tw "))
            << OptionalText(QStringLiteral("iOS")) << OptionalText(QStringLiteral("TW"));
        // Capitals are applied to two-letter codes; deu has three letters and keeps its case, as
        // does a full country name.
        QTest::newRow("a three-letter country stays as written")
            << OptionalText() << OptionalText(QStringLiteral("deu")) << OptionalText()
            << OptionalText(QStringLiteral("deu"));
        QTest::newRow("unknown platform, country name unchanged")
            << OptionalText(QStringLiteral("linux")) << OptionalText(QStringLiteral("Deutschland"))
            << OptionalText(QStringLiteral("LINUX")) << OptionalText(QStringLiteral("Deutschland"));
    }

    void construction()
    {
        QFETCH(OptionalText, platform);
        QFETCH(OptionalText, country);
        QFETCH(OptionalText, expectedPlatform);
        QFETCH(OptionalText, expectedCountry);

        const ContactOriginTags tags(platform, country);
        QCOMPARE(tags.platform(), expectedPlatform);
        QCOMPARE(tags.country(), expectedCountry);
        QCOMPARE(tags.isEmpty(), !expectedPlatform && !expectedCountry);
        // Ties the two notions of emptiness together: tags equal empty() exactly when isEmpty() is
        // true.
        QCOMPARE(tags == ContactOriginTags::empty(), tags.isEmpty());
    }

    void fromAContact()
    {
        Quorvel::Contact contact;
        contact.platform = QStringLiteral(" MAS ");
        contact.country = QStringLiteral("jp ");
        // Both members carry stray spaces, so this fails if the contact's texts are taken over
        // without the clean-up.
        const ContactOriginTags tags(contact);
        QCOMPARE(tags.platform(), std::optional(QStringLiteral("Mac App Store")));
        QCOMPARE(tags.country(), std::optional(QStringLiteral("JP")));
    }

    void withoutPlatformKeepsTheCountry()
    {
        const ContactOriginTags tags(QStringLiteral("web"), QStringLiteral("FR"));
        QCOMPARE(tags.withoutPlatform(), ContactOriginTags(std::nullopt, QStringLiteral("FR")));
        // With no country to keep, removing the platform leaves tags that count as empty.
        QVERIFY(ContactOriginTags(QStringLiteral("web"), std::nullopt).withoutPlatform().isEmpty());
    }
};

static const Kestrio::Testing::Registration<TstContactOriginTags> registeredContactOriginTags{"ContactOriginTags"};
#include "tst_ContactOriginTags.moc"
