/*
 * Checks how an email, a workspace and a server are turned into the key that separates one
 * account's drafts from another's. The key is a shortened digest, rebuilt here by hand to fix its
 * exact input, since a change there would orphan drafts already stored. The remaining tests
 * compare keys: spelling variants of one account must agree, and different accounts or servers
 * must not.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Composer/ComposerDraftScope.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

ServerProfile custom(const QString &address)
{
    return ServerProfile::fallbackCustom(QUrl(address));
}

// "none" stands for a refused scope. It cannot equal a real one, which is 32 hexadecimal digits
// long.
QString scopeOf(const QString &email, const QString &workspace, const ServerProfile &server)
{
    const std::optional<ComposerDraftScope> scope = ComposerDraftScope::make(email, workspace, server);
    return scope ? scope->rawValue() : u"none"_s;
}

} // namespace

// Which account a stored draft belongs to.
class TstComposerDraftScope : public QObject {
    Q_OBJECT

private slots:
    void theDigestCoversWorkspaceThenEmail()
    {
        // The parts are joined by line breaks, workspace first. SHA-256 gives 32 bytes, of which
        // the first 16 are kept and written as 32 hexadecimal digits.
        const QByteArray digest = QCryptographicHash::hash("harbor\nmira@harbor.test", QCryptographicHash::Sha256);
        QCOMPARE(scopeOf(u"mira@harbor.test"_s, u"harbor"_s, ServerProfile::product()),
                 QString::fromLatin1(digest.first(16).toHex()));
        // A custom server adds a line of its own in front, with the port when it is not the
        // default. The product's server adds none, as the digest above shows.
        const QByteArray onServer = QCryptographicHash::hash("server=help.example.com:8443\nharbor\nmira@harbor.test",
                                                             QCryptographicHash::Sha256);
        QCOMPARE(scopeOf(u"mira@harbor.test"_s, u"harbor"_s, custom(u"https://help.example.com:8443"_s)),
                 QString::fromLatin1(onServer.first(16).toHex()));
        QVERIFY(QRegularExpression(u"^[0-9a-f]{32}$"_s)
                    .match(scopeOf(u"a@b.c"_s, u"w"_s, ServerProfile::product()))
                    .hasMatch());
    }

    void sameAccount_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("workspace");
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("same");
        // Compared with mira@harbor.test in "harbor" on https://help.example.com.
        QTest::newRow("case and blanks") << u" Mira@Harbor.TEST\n"_s << u"HARBOR "_s << u"https://help.example.com"_s
                                         << true;
        QTest::newRow("explicit default port")
            << u"mira@harbor.test"_s << u"harbor"_s << u"https://help.example.com:443"_s << true;
        QTest::newRow("another port") << u"mira@harbor.test"_s << u"harbor"_s << u"https://help.example.com:8443"_s
                                      << false;
        QTest::newRow("another server") << u"mira@harbor.test"_s << u"harbor"_s << u"https://desk.example.org"_s
                                        << false;
        // An empty server column means the product's own server, see sameAccount.
        QTest::newRow("the product's server") << u"mira@harbor.test"_s << u"harbor"_s << QString() << false;
        // Blanks are trimmed at the ends but not removed inside, so "har bor" is another
        // workspace.
        QTest::newRow("inner blank") << u"mira@harbor.test"_s << u"har bor"_s << u"https://help.example.com"_s << false;
        QTest::newRow("another workspace")
            << u"mira@harbor.test"_s << u"lumen"_s << u"https://help.example.com"_s << false;
    }
    void sameAccount()
    {
        QFETCH(QString, email);
        QFETCH(QString, workspace);
        QFETCH(QString, server);
        QFETCH(bool, same);
        // The reference is built by the same helper as the row's scope, so this table tests
        // equality alone and leaves the exact digest to the test above.
        const QString reference = scopeOf(u"mira@harbor.test"_s, u"harbor"_s, custom(u"https://help.example.com"_s));
        const ServerProfile profile = server.isEmpty() ? ServerProfile::product() : custom(server);
        QCOMPARE(scopeOf(email, workspace, profile) == reference, same);
    }

    void blankInputsGiveNoScope()
    {
        // The blanks are trimmed before the check, so an email of white space counts as missing.
        QVERIFY(!ComposerDraftScope::make(u" \n"_s, u"harbor"_s, ServerProfile::product()));
        QVERIFY(!ComposerDraftScope::make(u"mira@harbor.test"_s, QString(), ServerProfile::product()));
    }

    // Two built-in servers must not share drafts, even for the same email and workspace.
    void theProductAndThePlatformServerAreApart()
    {
        QVERIFY(scopeOf(u"a@b.c"_s, u"w"_s, ServerProfile::product())
                != scopeOf(u"a@b.c"_s, u"w"_s, ServerProfile::platform()));
    }

    void theAccountScopeUsesItsEmailSlugAndServer()
    {
        AgentAccount account;
        account.email = u"Mira@harbor.test"_s;
        account.workspaceSlug = u"harbor"_s;
        // Differs from the slug on purpose: the expected scope is made from "harbor", so using the
        // display name would change the digest.
        account.workspaceName = u"Harbor Books"_s;
        account.server = custom(u"https://help.example.com"_s);
        QCOMPARE(ComposerDraftScope::forAccount(account)->rawValue(),
                 scopeOf(u"mira@harbor.test"_s, u"harbor"_s, account.server));
        const ComposerDraftScope scope = *ComposerDraftScope::forAccount(account);
        // The id may contain the separator itself. The scope is hexadecimal and has no "|", so the
        // first one in the key still marks where the scope ends.
        QCOMPARE(scope.entryKey(u"c|1"_s), scope.rawValue() + u"|c|1"_s);
    }
};

static const Kestrio::Testing::Registration<TstComposerDraftScope> registeredComposerDraftScope{"ComposerDraftScope"};
#include "tst_ComposerDraftScope.moc"
