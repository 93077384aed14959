/*
 * Drives a LoginViewModel through scripted sign-in answers and checks the state the sign-in screen
 * shows. A typical case fills the fields, tells the shared session how the next attempt ends,
 * calls submit() and runs the event loop until isSubmitting() is false. The answer has to be
 * scripted before submit(). The session also records its attempts, so a case can compare what was
 * sent with what was typed. Other cases change the server library or the workspace memory directly
 * and look at a running model or a newly made one.
 */
#include "KitTestValues.h"
#include "ScriptedSignInSession.h"
#include "SessionFixture.h"
#include "SignInStores.h"
#include "TestRegistry.h"

#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/WorkspaceSelectionRequired.h"
#include "Session/ServerLibrary.h"
#include "Session/UserFacingMessage.h"
#include "Session/WorkspaceMemory.h"
#include "SignIn/LoginViewModel.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Kestrio::LoginViewModel;
using Kestrio::LoginWorkspaceFlow;
using Kestrio::ServerLibrary;
using Kestrio::WorkspaceMemory;
using Kestrio::Testing::ScriptedSignInSession;
using Quorvel::QuorvelError;
using Quorvel::ServerProfile;
using Quorvel::WorkspaceChoice;
using Quorvel::WorkspaceSelectionRequired;
using namespace Qt::Literals::StringLiterals;

namespace {

// custom() has to accept this address, because its result is dereferenced straight away.
ServerProfile helpServer()
{
    return *ServerProfile::custom(QUrl(u"https://help.example.com"_s), {}, {}, std::nullopt, u"Help"_s);
}

// Builds one expected picker row. Maps compare by their whole content, so a key that is missing,
// added or renamed in the model's rows fails the comparison.
QVariantMap row(const QString &slug, const QString &name, bool showsSlug, bool isLastUsed)
{
    return {{u"slug"_s, slug}, {u"name"_s, name}, {u"showsSlug"_s, showsSlug}, {u"isLastUsed"_s, isLastUsed}};
}

} // namespace

// Holds the sign-in screen's state to its rules: when Sign In is enabled, what a sign-in shows,
// the picker's rows and hand-over, the start server and the fall-back when a domain goes away.
class TstLoginViewModel : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    // Holds the library and the memory that the models work on. init() replaces it, so a workspace
    // or server remembered by one test cannot reach the next.
    std::unique_ptr<AppTest::SignInStores> m_stores;
    // Shared with the models, so that a test can script the next answer and read the attempts
    // after a model has been built.
    std::shared_ptr<ScriptedSignInSession> m_session;

    // Each call gives a new model over the same session and stores. A test can therefore change
    // the stores first and see what a fresh model makes of them.
    [[nodiscard]] std::unique_ptr<LoginViewModel> makeModel()
    {
        return std::make_unique<LoginViewModel>(m_session, m_stores->library, m_stores->memory);
    }

    // Fills both fields, because canSubmit() is false while either of them is empty.
    static void typeCredentials(LoginViewModel &model)
    {
        model.setEmail(u"mira@harbor.test"_s);
        model.setPassword(u"secret"_s);
    }

    //! Runs the event loop until the model's sign-in has ended.
    static void waitUntilDone(LoginViewModel &model) { QTRY_VERIFY(!model.isSubmitting()); }

private slots:
    // Messages are compared in English. Qt Test runs none of the test functions when this check
    // fails.
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    // Runs before each test function and again before each data row, so every row starts with
    // empty attempts and fresh stores.
    void init()
    {
        m_stores = std::make_unique<AppTest::SignInStores>();
        QVERIFY(m_stores->folder.isValid());
        m_session = std::make_shared<ScriptedSignInSession>();
    }

    // The e-mail and the password follow different rules. Spaces and tabs alone count as no
    // e-mail, while a line break counts as one; a password is taken as it is, so a single space is
    // enough.
    void signInIsEnabledByTheFieldsAlone_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both filled") << u"a@b.c"_s << u"pw"_s << true;
        QTest::newRow("e-mail of spaces and tabs") << u" \t "_s << u"pw"_s << false;
        QTest::newRow("e-mail of a line break") << u"\n"_s << u"pw"_s << true;
        QTest::newRow("password of one space") << u"a@b.c"_s << u" "_s << true;
        QTest::newRow("no password") << u"a@b.c"_s << QString() << false;
        QTest::newRow("no e-mail") << QString() << u"pw"_s << false;
    }

    // No answer is scripted, because canSubmit() is read without a sign-in being started.
    void signInIsEnabledByTheFieldsAlone()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(bool, enabled);
        auto model = makeModel();
        model->setEmail(email);
        model->setPassword(password);
        QCOMPARE(model->canSubmit(), enabled);
    }

    void aFailedSignInShowsItsMessageUntilTheNextAttempt()
    {
        auto model = makeModel();
        typeCredentials(*model);
        // The expected text further down is made from an equal error, so the test follows the
        // wording and the wait of 120 without spelling them out.
        m_session->fail(QuorvelError(QuorvelError::AccountLocked{120}));
        model->submit();
        // submit() returns while the attempt is still running, which lets the state in between be
        // checked before the event loop goes on.
        QVERIFY(model->isSubmitting());
        QVERIFY(!model->canSubmit()); // a second submit cannot start
        waitUntilDone(*model);
        QCOMPARE(model->errorMessage(), Kestrio::userFacingMessage(QuorvelError(QuorvelError::AccountLocked{120})));
        QCOMPARE(model->email(), u"mira@harbor.test"_s);

        // The old message is still showing here. The empty text is checked twice: right after
        // submit() for the clearing, and after the end to see that the cancellation sets no new
        // one.
        m_session->fail(QuorvelError::cancelled());
        model->submit();
        QCOMPARE(model->errorMessage(), QString()); // cleared at once
        waitUntilDone(*model);
        QCOMPARE(model->errorMessage(), QString()); // a cancellation shows nothing
        QCOMPARE(m_session->attempts().size(), 2);
    }

    // The message and its "Set a Password" stay while the agent edits the fields, so that the
    // advice can be followed; the next attempt clears them.
    void aFailureStaysWhileTheFieldsAreEdited_data()
    {
        QTest::addColumn<bool>("editsEmail");
        QTest::newRow("e-mail") << true;
        QTest::newRow("password") << false;
    }

    // Takes one failure through three stages: shown, kept during an edit, and gone with the next
    // attempt. This failure is used because it sets both the message and the password offer.
    void aFailureStaysWhileTheFieldsAreEdited()
    {
        QFETCH(bool, editsEmail);
        auto model = makeModel();
        typeCredentials(*model);
        m_session->fail(QuorvelError(QuorvelError::PasswordLoginUnavailable{}));
        model->submit();
        waitUntilDone(*model);
        // Kept as a copy from before the edit, so that the comparison afterwards shows the text
        // itself did not change.
        const QString message = model->errorMessage();
        QVERIFY(!message.isEmpty());
        QVERIFY(model->offersPasswordSetup());

        // The conditional is used for its effect: each data row edits just one field, so a field
        // that clears the failure is found by its row's name.
        editsEmail ? model->setEmail(u"changed@harbor.test"_s) : model->setPassword(u"changed"_s);
        QCOMPARE(model->errorMessage(), message);
        QVERIFY(model->offersPasswordSetup());

        // A success brings no message of its own, so the empty text below can only come from the
        // clearing.
        m_session->succeed(u"harbor"_s);
        model->submit();
        QCOMPARE(model->errorMessage(), QString());
        waitUntilDone(*model);
        QCOMPARE(model->errorMessage(), QString());
        QVERIFY(!model->offersPasswordSetup());
    }

    void theWorkspaceIdFieldAsksWithItsMessage()
    {
        auto model = makeModel();
        typeCredentials(*model);
        m_session->fail(QuorvelError(QuorvelError::WorkspaceAmbiguous{}));
        model->submit();
        waitUntilDone(*model);
        QVERIFY(model->needsWorkspaceSlug());
        // Only the beginning is compared here; the workflow's own tests hold the full sentence.
        QVERIFY(model->errorMessage().startsWith(
            u"This email belongs to more than one workspace. Enter the workspace ID"_s));
        // The spaces and the capital are there on purpose: " Lumen " has to reach the session as
        // "lumen".
        model->setWorkspaceSlug(u" Lumen "_s);
        m_session->succeed(u"lumen"_s);
        model->submit();
        waitUntilDone(*model);
        QCOMPARE(m_session->attempts().last().workspaceSlug, std::optional(u"lumen"_s));
        QCOMPARE(model->errorMessage(), QString());
    }

    void thePickerHandsTheChoiceToTheWorkflow()
    {
        auto model = makeModel();
        typeCredentials(*model);
        m_session->fail(WorkspaceSelectionRequired({{u"harbor"_s, u"Harbor"_s}, {u"lumen"_s, u"Lumen Books"_s}}));
        // The spy has to exist before submit(), or the one change that opens the picker would be
        // missed.
        QSignalSpy pickers(model.get(), &LoginViewModel::pickerChanged);
        model->submit();
        waitUntilDone(*model);
        QCOMPARE(pickers.count(), 1);
        const QString pickerId = model->pickerId();
        QVERIFY(!pickerId.isEmpty());
        QCOMPARE(model->pickerRows().size(), 2);
        QCOMPARE(model->errorMessage(), QString());

        model->selectWorkspace(u"nowhere"_s); // not offered: ignored
        QCOMPARE(model->pickerId(), pickerId);

        // The answer for the second attempt has to be ready first, because selectWorkspace()
        // starts that attempt itself.
        m_session->succeed(u"lumen"_s);
        model->selectWorkspace(u"lumen"_s);
        QCOMPARE(model->pickerId(), QString()); // the sheet closes at once
        QVERIFY(model->isSubmitting());
        // The sheet reports its closing after the choice was made. By then the request is gone,
        // and the late report must not disturb the running attempt.
        model->pickerClosed(pickerId);
        waitUntilDone(*model);
        const auto &attempt = m_session->attempts().last();
        QCOMPARE(attempt.workspaceSlug, std::optional(u"lumen"_s));
        QCOMPARE(attempt.workspaceName, std::optional(u"Lumen Books"_s));
        // The chosen name is remembered with the slug.
        QCOMPARE(m_stores->memory.current(), (WorkspaceChoice{u"lumen"_s, u"Lumen Books"_s}));
    }

    // Both requests offer the same choice, so only their ids tell them apart. A late close that
    // names the first id must leave the second picker open; a close with the current id drops the
    // picker and the credentials waiting with it.
    void closingAnOldPickerKeepsANewerRequest()
    {
        auto model = makeModel();
        typeCredentials(*model);
        const WorkspaceSelectionRequired choice({{u"harbor"_s, u"Harbor"_s}});
        m_session->fail(choice);
        model->submit();
        waitUntilDone(*model);
        const QString first = model->pickerId();
        m_session->fail(choice);
        model->submit();
        waitUntilDone(*model);
        QVERIFY(model->pickerId() != first);
        model->pickerClosed(first);
        QVERIFY(!model->pickerId().isEmpty());
        model->pickerClosed(model->pickerId());
        QCOMPARE(model->pickerId(), QString());
        QCOMPARE(model->flow().takePendingCredentials(), std::nullopt);
    }

    // Two comparisons with different strictness meet in these rows. showsSlug is true when the
    // name differs from the slug at all, even in letter case: "acme" with "ACME" shows it.
    // isLastUsed ignores letter case, so "ACME" marks "Acme", but it does not trim, so "acme "
    // marks nothing.
    void pickerRowsMarkTheLastUsedWorkspace_data()
    {
        QTest::addColumn<QList<WorkspaceChoice>>("choices");
        QTest::addColumn<std::optional<QString>>("lastUsed");
        QTest::addColumn<QVariantList>("rows");
        QTest::newRow("none remembered") << QList<WorkspaceChoice>{{u"acme"_s, u"acme"_s}} << std::optional<QString>()
                                         << QVariantList{row(u"acme"_s, u"acme"_s, false, false)};
        QTest::newRow("remembered in another letter case")
            << QList<WorkspaceChoice>{{u"Acme"_s, u"Acme Inc"_s}, {u"beta"_s, u"Beta"_s}} << std::optional(u"ACME"_s)
            << QVariantList{row(u"Acme"_s, u"Acme Inc"_s, true, true), row(u"beta"_s, u"Beta"_s, true, false)};
        QTest::newRow("name differs only in case")
            << QList<WorkspaceChoice>{{u"acme"_s, u"ACME"_s}} << std::optional(u"acme "_s)
            << QVariantList{row(u"acme"_s, u"ACME"_s, true, false)};
        QTest::newRow("no choices") << QList<WorkspaceChoice>{} << std::optional(u"acme"_s) << QVariantList{};
    }

    void pickerRowsMarkTheLastUsedWorkspace()
    {
        QFETCH(QList<WorkspaceChoice>, choices);
        QFETCH(std::optional<QString>, lastUsed);
        QFETCH(QVariantList, rows);
        // The id is random because the rows do not depend on it; the choices and the last used
        // slug decide them.
        QCOMPARE(LoginViewModel::pickerRows({QUuid::createUuid(), choices, lastUsed}), rows);
    }

    void startsOnTheLastServerWhileItIsConnected()
    {
        // The profile returned by connect() is the one whose id the library knows, so it is used
        // from here on.
        const ServerProfile stored = m_stores->library.connect(helpServer());
        m_stores->memory.remember(u"harbor"_s, std::nullopt, stored);
        QCOMPARE(makeModel()->flow().server().id(), stored.id());

        // The memory still names the removed server. A new model has to check the library as well
        // and start on the built-in one.
        m_stores->library.remove(stored.id());
        QVERIFY(makeModel()->flow().server().isKestrio());
    }

    void aRemovedDomainFallsBackToTheBuiltInServer()
    {
        const ServerProfile stored = m_stores->library.connect(helpServer());
        auto model = makeModel();
        model->serverPicker()->select(stored.id());
        QCOMPARE(model->flow().server().id(), stored.id());
        typeCredentials(*model);
        // Brings up the workspace ID field and a message, so that the fall-back below has
        // something to reset.
        m_session->fail(QuorvelError(QuorvelError::WorkspaceAmbiguous{}));
        model->submit();
        waitUntilDone(*model);
        model->setWorkspaceSlug(u"harbor"_s);
        QVERIFY(!model->errorMessage().isEmpty());

        // The checks follow without running the event loop, so the model has to react to the
        // removal before remove() returns.
        m_stores->library.remove(stored.id());
        QVERIFY(model->flow().server().isKestrio());
        QVERIFY(!model->needsWorkspaceSlug());
        QCOMPARE(model->workspaceSlug(), QString());
        QCOMPARE(model->errorMessage(), QString());
    }

    // A refused prefill is not used up: the first model keeps its typed address, and the second
    // one still receives the stored address. Taking it consumes it, so a third model gets nothing.
    void theSignOutPrefillIsTakenOnlyByAnEmptyField()
    {
        m_stores->memory.setLoginEmailPrefill(u"mira@harbor.test"_s);
        auto filled = makeModel();
        filled->setEmail(u"typed@harbor.test"_s);
        QVERIFY(!filled->takeEmailPrefill());
        QCOMPARE(filled->email(), u"typed@harbor.test"_s);

        auto empty = makeModel();
        QVERIFY(empty->takeEmailPrefill());
        QCOMPARE(empty->email(), u"mira@harbor.test"_s);
        QVERIFY(!makeModel()->takeEmailPrefill()); // once
    }
};

// Nothing in this file reads the object; it is there for what its constructor does during static
// initialisation.
static const Kestrio::Testing::Registration<TstLoginViewModel> registeredLoginViewModel{"LoginViewModel"};
#include "tst_LoginViewModel.moc"
