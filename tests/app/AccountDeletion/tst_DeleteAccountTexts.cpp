/*
 * Checks the deletion page's wording without a session or a server, by building stages and
 * challenges by hand and passing them to the text functions. Each test is a table: the data
 * function lists inputs next to the exact English text, and the test function of the same name
 * runs once per row. The rows concentrate on input that changes the wording, such as blank names,
 * missing addresses, short expiry times and unknown methods or roles.
 */
#include "EnglishTexts.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "AccountDeletion/DeleteAccountTexts.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::DeleteAccountOwnerChoice;
using Kestrio::DeleteAccountStage;
using Quorvel::AccountDeletionChallenge;
using Method = Quorvel::AccountDeletionConfirmationMethod;
namespace Texts = Kestrio::DeleteAccountTexts;

// The stage and the challenge are used as table columns, which go through Qt's meta-type system.
// The macro has to stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(Kestrio::DeleteAccountStage)
Q_DECLARE_METATYPE(Quorvel::AccountDeletionChallenge)

namespace {

// Only the name varies between rows. The address is fixed because it is what the text falls back
// to when the name is of no use.
Quorvel::AccountDeletionSuccessor teammate(std::optional<QString> name)
{
    return {.id = u"agent-tomas"_s,
            .name = std::move(name),
            .email = u"tomas@harbor.test"_s,
            .role = Quorvel::AgentRole(Quorvel::AgentRole::agent)};
}

} // namespace

// The texts the deletion page makes from its state, in English.
class TstDeleteAccountTexts : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void namesTheFinalStepByOwner_data()
    {
        QTest::addColumn<DeleteAccountStage>("stage");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("button");
        // Just the method is given. The final step's texts depend on the owner choice, so address
        // and expiry can stay empty.
        const AccountDeletionChallenge code{Method(Method::emailCode)};
        const QString plainMessage
            = u"This can’t be undone. You will be signed out everywhere and won’t be able to sign in again."_s;
        QTest::newRow("no owner") << DeleteAccountStage::confirm(code, std::nullopt) << u"Delete your account?"_s
                                  << plainMessage << u"Delete Account"_s;
        // A stage that is not confirming anything yet gets the same texts as an account without an
        // owner choice, so the functions can be called at any stage.
        QTest::newRow("not yet confirming")
            << DeleteAccountStage::intro() << u"Delete your account?"_s << plainMessage << u"Delete Account"_s;
        // The spaces around the name are trimmed before it goes into the sentence. The workspace
        // name is passed in too but does not appear in the text.
        QTest::newRow("transfer")
            << DeleteAccountStage::confirm(
                   code, DeleteAccountOwnerChoice::transfer(teammate(u" Tomás Reyes "_s), u"Harbor"_s))
            << u"Hand over the workspace and delete your account?"_s
            << u"Tomás Reyes becomes the owner. You will be signed out everywhere and won’t be able to sign in again. "
               "This can’t be undone."_s
            << u"Delete Account"_s;
        // A name of spaces alone is empty after trimming, so the email address takes its place.
        QTest::newRow("transfer to a teammate without a name")
            << DeleteAccountStage::confirm(code, DeleteAccountOwnerChoice::transfer(teammate(u"  "_s), u"Harbor"_s))
            << u"Hand over the workspace and delete your account?"_s
            << u"tomas@harbor.test becomes the owner. You will be signed out everywhere and won’t be able to sign in "
               "again. This can’t be undone."_s
            << u"Delete Account"_s;
        // Of these rows, this is the one where the button changes as well, since more than the
        // account is lost.
        QTest::newRow("workspace")
            << DeleteAccountStage::confirm(code, DeleteAccountOwnerChoice::deleteWorkspace(u"Lumen Books"_s))
            << u"Delete your account and workspace?"_s
            << u"“Lumen Books” and everything in it will be permanently deleted, and you won’t be able to sign in "
               "again. This can’t be undone."_s
            << u"Delete Account and Workspace"_s;
    }
    void namesTheFinalStepByOwner()
    {
        QFETCH(DeleteAccountStage, stage);
        // QTEST fetches the expected value from the named column itself, so only the input needs a
        // QFETCH. The names must match those given to addColumn.
        QTEST(Texts::finalConfirmationTitle(stage), "title");
        QTEST(Texts::finalConfirmationMessage(stage), "message");
        QTEST(Texts::deleteButtonTitle(stage), "button");
    }

    void explainsTheField_data()
    {
        QTest::addColumn<AccountDeletionChallenge>("challenge");
        QTest::addColumn<bool>("reused");
        QTest::addColumn<QString>("footer");
        const QString password = u"Your password confirms that it’s you — not just someone holding this phone."_s;
        // The expiry comes in seconds and is shown in whole minutes: 900 / 60 gives 15. The reuse
        // sentence is added at the end.
        QTest::newRow("900 s, address, reused")
            << AccountDeletionChallenge{Method(Method::emailCode), u"m***@harbor.test"_s, 900, 30} << true
            << u"Your account has no password, so we emailed a confirmation code to m***@harbor.test. It expires in "
               "15 minutes. A code was sent moments ago — use that one, it is still valid."_s;
        // Minutes are rounded down, so 59 seconds reads as 0 minutes. Without an address the
        // sentence ends after the code.
        QTest::newRow("59 s")
            << AccountDeletionChallenge{Method(Method::emailCode), std::nullopt, 59} << false
            << u"Your account has no password, so we emailed a confirmation code. It expires in 0 minutes."_s;
        // Anything that is not the password method gets the text for an emailed code. With no
        // expiry given, that sentence is dropped too.
        QTest::newRow("unknown method counts as a code")
            << AccountDeletionChallenge{Method(u"sms"_s)} << false
            << u"Your account has no password, so we emailed a confirmation code."_s;
        // For a password the address and the expiry are ignored, and the next row shows the same
        // for the reused flag.
        QTest::newRow("password") << AccountDeletionChallenge{Method(Method::password), u"x"_s, 900} << false
                                  << password;
        QTest::newRow("password, reused") << AccountDeletionChallenge{Method(Method::password)} << true << password;
    }
    void explainsTheField()
    {
        QFETCH(AccountDeletionChallenge, challenge);
        QFETCH(bool, reused);
        QTEST(Texts::confirmationFooter(challenge, reused), "footer");
    }

    // An empty optional means the role gets no label at all, which differs from an empty text.
    void labelsOnlyAdminsAndAgents_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<std::optional<QString>>("label");
        QTest::newRow("admin") << u"ADMIN"_s << std::optional(u"Admin"_s);
        QTest::newRow("agent") << u"AGENT"_s << std::optional(u"Agent"_s);
        QTest::newRow("owner") << u"OWNER"_s << std::optional<QString>();
        QTest::newRow("viewer") << u"VIEWER"_s << std::optional<QString>();
        // Role names are matched with their case: "AGENT" has a label, while "agent" counts as
        // unknown and gets none.
        QTest::newRow("unknown") << u"agent"_s << std::optional<QString>();
    }
    void labelsOnlyAdminsAndAgents()
    {
        QFETCH(QString, role);
        QTEST(Texts::roleLabel(Quorvel::AgentRole(role)), "label");
    }
};

static const Kestrio::Testing::Registration<TstDeleteAccountTexts> registeredDeleteAccountTexts{"DeleteAccountTexts"};
#include "tst_DeleteAccountTexts.moc"
