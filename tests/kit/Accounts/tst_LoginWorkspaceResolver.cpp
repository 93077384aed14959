/*
 * Covers a login whose account belongs to several workspaces, from the server's answer to the next
 * step shown. The resolver first reads the choices from an error body, then turns the answer into
 * either a WorkspaceSelectionRequired or a plain QuorvelError, and finally picks a step from that
 * error, the slug already typed and the slug last used. The tests follow the same path, and the
 * later ones build the errors directly instead of going through a response.
 */
#include "AuthTestSupport.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Networking/LoginWorkspaceResolver.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

using Choices = QList<WorkspaceChoice>;
// Lets the type be a column of a test table; it has to stand outside any namespace and before the
// first use in addColumn.
Q_DECLARE_METATYPE(std::optional<Choices>)

namespace {

// Pastes the workspaces text in unchanged, so it must be a JSON array. Just details.reason varies
// with the second argument; the code stays fixed, which lets a row test the reason alone.
QByteArray ambiguous(const char *workspaces, const char *reason = "workspace_ambiguous")
{
    return QByteArray(R"({"error":{"code":"workspace_ambiguous","message":"Choose","details":{"reason":")") + reason
        + R"(","workspaces":)" + workspaces + "}}}";
}

using AuthTest::answer;

// Takes the error by its own type, so that the pointer holds that exact class and nextStep can
// tell the kinds apart.
template<typename Error>
std::exception_ptr pointerTo(Error error)
{
    return std::make_exception_ptr(std::move(error));
}

} // namespace

class TstLoginWorkspaceResolver : public QObject {
    Q_OBJECT

private slots:
    void readsChoices_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<Choices>>("expected");

        // The first slug is trimmed to "Harbor", keeps its capital and also serves as the blank
        // name. "harbor" is then a duplicate and is dropped, and entries with a missing or blank
        // slug are skipped.
        QTest::newRow("blank, duplicate and differently cased slugs")
            << ambiguous(R"([{"slug":"  Harbor ","name":""},{"slug":"harbor","name":"Other"},{"name":"No slug"},)"
                         R"({"slug":"   ","name":"Blank"},{"slug":"lumen","name":"  Lumen Books "}])")
            << std::optional(Choices{{u"Harbor"_s, u"Harbor"_s}, {u"lumen"_s, u"Lumen Books"_s}});
        QTest::newRow("missing name") << ambiguous(R"([{"slug":"harbor"}])")
                                      << std::optional(Choices{{u"harbor"_s, u"harbor"_s}});
        // An empty list is still a readable answer, unlike the missing list two rows below, which
        // gives nullopt.
        QTest::newRow("empty list") << ambiguous("[]") << std::optional(Choices{});
        QTest::newRow("reason in other case")
            << ambiguous(R"([{"slug":"a"}])", "Workspace_Ambiguous") << std::optional<Choices>();
        QTest::newRow("no workspaces") << QByteArray(R"({"error":{"details":{"reason":"workspace_ambiguous"}}})")
                                       << std::optional<Choices>();
        QTest::newRow("no details") << QByteArray(R"({"error":{"code":"conflict","message":"x"}})")
                                    << std::optional<Choices>();
        // A missing slug skips one entry, but a slug of the wrong type makes the whole answer
        // unreadable.
        QTest::newRow("slug of the wrong type") << ambiguous(R"([{"slug":7}])") << std::optional<Choices>();
        QTest::newRow("not JSON") << QByteArray("<html>") << std::optional<Choices>();
    }
    void readsChoices()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<Choices>, expected);
        QCOMPARE(LoginWorkspaceResolver::workspaceChoices(body), expected);
    }

    void asksForAChoiceOnlyFor409WithChoices()
    {
        const QByteArray two = ambiguous(R"([{"slug":"a","name":"A"},{"slug":"b","name":"B"}])");
        const auto choice = LoginWorkspaceResolver::selectionRequired(answer(409, two));
        // std::get throws if the variant holds the other type, so this line also checks which kind
        // of error was chosen.
        QCOMPARE(std::get<WorkspaceSelectionRequired>(choice).workspaces(),
                 (Choices{{u"a"_s, u"A"_s}, {u"b"_s, u"B"_s}}));

        // Status and list must both fit: the same two choices under 400, or an empty list under
        // 409, fall back to the plain ambiguous error.
        const auto otherStatus = LoginWorkspaceResolver::selectionRequired(answer(400, two));
        QCOMPARE(std::get<QuorvelError>(otherStatus), QuorvelError(QuorvelError::WorkspaceAmbiguous{}));
        const auto emptyList = LoginWorkspaceResolver::selectionRequired(answer(409, ambiguous("[]")));
        QCOMPARE(std::get<QuorvelError>(emptyList), QuorvelError(QuorvelError::WorkspaceAmbiguous{}));
    }

    void decidesTheNextStep()
    {
        using namespace LoginNextSteps;
        const Choices choices{{u"a"_s, u"A"_s}, {u"Harbor"_s, u"Harbor"_s}};
        const std::exception_ptr selection = pointerTo(WorkspaceSelectionRequired(choices));
        const std::exception_ptr ambiguousError = pointerTo(QuorvelError(QuorvelError::WorkspaceAmbiguous{}));

        // " HARBOR " is matched after trimming and without regard to case, so the step carries the
        // choices already reordered, with Harbor first.
        QCOMPARE(LoginWorkspaceResolver::nextStep(selection, std::nullopt, u" HARBOR "_s),
                 LoginNextStep(ChooseWorkspace{{{u"Harbor"_s, u"Harbor"_s}, {u"a"_s, u"A"_s}}}));
        // Without a list there is nothing to pick from, so the user is asked to type the slug.
        QCOMPARE(LoginWorkspaceResolver::nextStep(ambiguousError, std::nullopt, std::nullopt),
                 LoginNextStep(EnterWorkspaceSlug{}));
        // Once a slug was typed, every failure is shown.
        QCOMPARE(LoginWorkspaceResolver::nextStep(selection, u"a"_s, std::nullopt), LoginNextStep(ShowError{}));
        QCOMPARE(LoginWorkspaceResolver::nextStep(ambiguousError, u"a"_s, std::nullopt), LoginNextStep(ShowError{}));
        QCOMPARE(LoginWorkspaceResolver::nextStep(pointerTo(QuorvelError(QuorvelError::InvalidCredentials{})),
                                                  std::nullopt, std::nullopt),
                 LoginNextStep(ShowError{}));
        // A selection error with no choices is shown as an error, since a chooser would have
        // nothing to offer.
        QCOMPARE(
            LoginWorkspaceResolver::nextStep(pointerTo(WorkspaceSelectionRequired({})), std::nullopt, std::nullopt),
            LoginNextStep(ShowError{}));
    }

    void putsTheLastUsedWorkspaceFirst()
    {
        const Choices choices{{u"a"_s, u"A"_s}, {u"b"_s, u"B"_s}, {u"Cee"_s, u"C"_s}};
        // The match moves to the front, and the rest keep their order: a, b, Cee becomes Cee, a,
        // b.
        QCOMPARE(LoginWorkspaceResolver::orderedChoices(choices, u" cee\n"_s),
                 (Choices{{u"Cee"_s, u"C"_s}, {u"a"_s, u"A"_s}, {u"b"_s, u"B"_s}}));
        QCOMPARE(LoginWorkspaceResolver::orderedChoices(choices, u"zed"_s), choices);
        QCOMPARE(LoginWorkspaceResolver::orderedChoices(choices, u"  "_s), choices);
        QCOMPARE(LoginWorkspaceResolver::orderedChoices(choices, std::nullopt), choices);
        QCOMPARE(LoginWorkspaceResolver::normalizedSlug(u" Harbor-2 \n"_s), u"harbor-2"_s);
        // Blank text normalizes to nullopt, so a blank last-used slug acts like none and leaves
        // the order alone.
        QCOMPARE(LoginWorkspaceResolver::normalizedSlug(u"   "_s), std::nullopt);
    }

    void readsAndWritesChoices()
    {
        const WorkspaceChoice choice{u"harbor"_s, u"Harbor Outfitters"_s};
        QCOMPARE(QuorvelJSON::decode<WorkspaceChoice>(QuorvelJSON::encode(choice)), choice);
        // The decoder insists on a name, although workspaceChoices fills a missing one in from the
        // slug.
        QVERIFY_THROWS_EXCEPTION(DecodingError, QuorvelJSON::decode<WorkspaceChoice>(R"({"slug":"harbor"})"));
    }
};

static const Kestrio::Testing::Registration<TstLoginWorkspaceResolver> registeredLoginWorkspaceResolver{
    "LoginWorkspaceResolver"};
#include "tst_LoginWorkspaceResolver.moc"
