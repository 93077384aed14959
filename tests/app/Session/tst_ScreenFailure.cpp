/*
 * Checks which failures a screen reports and which it passes over in silence. Each row pairs a
 * thrown error with the expected text, where an empty optional means that nothing is shown. The
 * errors travel as std::exception_ptr, so one column can hold unrelated types, and each row is
 * judged against a session built for it alone.
 */
#include "KitTestValues.h"
#include "ScriptedHTTPTransport.h"
#include "SessionFixture.h"
#include "TestRegistry.h"

#include "QuorvelKit/Async/CancellationError.h"
#include "Session/ScreenFailure.h"
#include "Session/UserFacingMessage.h"

#include <QTest>

#include <stdexcept>

using Quorvel::QuorvelError;

class TstScreenFailure : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void showsNothingForACancellationAndTheMessageForTheRest_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<std::optional<QString>>("expected");

        QTest::newRow("cancelled") << std::make_exception_ptr(Quorvel::CancellationError()) << std::optional<QString>();
        // A cancelled request arrives as a transport error rather than a CancellationError, so
        // silence has to be checked for it separately.
        const QuorvelError cancelledTransport(QuorvelError::Transport{Quorvel::URLErrorCode::cancelled, {}});
        QTest::newRow("cancelled request") << std::make_exception_ptr(cancelledTransport) << std::optional<QString>();
        const QuorvelError notFound(QuorvelError::NotFound{});
        // The expected text is computed, not spelled out, so the row ties the two functions
        // together and survives a change of wording.
        QTest::newRow("refused") << std::make_exception_ptr(notFound)
                                 << std::optional(Kestrio::userFacingMessage(notFound));
        QTest::newRow("sign-in ended") << std::make_exception_ptr(QuorvelError(QuorvelError::Unauthorized{}))
                                       << std::optional(
                                              Kestrio::userFacingMessage(QuorvelError(QuorvelError::Unauthorized{})));
        QTest::newRow("anything else") << std::make_exception_ptr(std::runtime_error("boom"))
                                       << std::optional(Kestrio::genericErrorText());
    }
    void showsNothingForACancellationAndTheMessageForTheRest()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(std::optional<QString>, expected);
        AppTest::SessionFixture fixture(std::make_shared<Kestrio::Testing::ScriptedHTTPTransport>());
        // Comparing optionals keeps "no message" apart from an empty message.
        QCOMPARE(Kestrio::screenFailureMessage(*fixture.session, error), expected);
    }
};

static const Kestrio::Testing::Registration<TstScreenFailure> registeredScreenFailure{"ScreenFailure"};
#include "tst_ScreenFailure.moc"
