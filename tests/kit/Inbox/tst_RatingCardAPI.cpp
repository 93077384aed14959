/*
 * Checks how the rating card request turns server answers into results and typed errors. Refusals
 * are told apart by the reason text in the error body, and what has no known reason is wrapped
 * together with the general error. A success must contain both ids of the card, whatever its ok
 * field says, or it is reported as a wrapped decoding error. The tests queue one answer and then
 * wait for the call to finish or fail.
 */
#include "Inbox/ScriptedInboxClient.h"
#include "KitTestValues.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "QuorvelKit/Inbox/RatingCardAPI.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using namespace InboxTest;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;

// Lets the expected error travel through a data column; the macro needs the complete type at
// global scope.
Q_DECLARE_METATYPE(RatingCardError)

namespace QTest {

// Gives QCOMPARE a readable text for mismatches. QtTest releases the returned string with
// delete[], so it has to come from qstrdup and not point into the error.
template<>
char *toString(const RatingCardError &error)
{
    return qstrdup(error.what());
}

} // namespace QTest

namespace {

QByteArray refusalBody(const QString &reason)
{
    // Code and message are the same for every reason, so in the rows below only the nested
    // details.reason and the status can steer the mapping.
    return QJsonDocument(QJsonObject{{u"error"_s,
                                      QJsonObject{{u"code"_s, u"rating_refused"_s},
                                                  {u"message"_s, u"Refused."_s},
                                                  {u"details"_s, QJsonObject{{u"reason"_s, reason}}}}}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

class TstRatingCardAPI : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<ScriptedHTTPTransport> m_transport;

    [[nodiscard]] RatingCardAPI api() const { return RatingCardAPI(scriptedClient(m_transport)); }

private slots:
    void init() { m_transport = std::make_shared<ScriptedHTTPTransport>(); }

    void mapsRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<RatingCardError>("thrown");

        // Builds the expected fallback with the kit's own response conversion, so these rows check
        // that the error is passed on whole, not how it is worded.
        const auto other = [](int status, const QByteArray &body) {
            return RatingCardError(RatingCardError::Other{
                QuorvelError::fromResponse(HTTPResponse{.statusCode = status, .headers = {}, .body = body})});
        };
        QTest::newRow("platform-disabled")
            << 403 << refusalBody(u"platform-disabled"_s) << RatingCardError(RatingCardError::PlatformDisabled{});
        QTest::newRow("plan-missing-feature")
            << 403 << refusalBody(u"plan-missing-feature"_s) << RatingCardError(RatingCardError::PlanMissingFeature{});
        QTest::newRow("tenant-disabled") << 403 << refusalBody(u"tenant-disabled"_s)
                                         << RatingCardError(RatingCardError::TenantDisabled{});
        QTest::newRow("agent-card-not-allowed") << 403 << refusalBody(u"agent-card-not-allowed"_s)
                                                << RatingCardError(RatingCardError::AgentCardNotAllowed{});
        QTest::newRow("already-requested")
            << 409 << refusalBody(u"already-requested"_s) << RatingCardError(RatingCardError::AlreadyRequested{});
        // The reason is matched without regard to case, and underscores count as hyphens:
        // ALREADY_RATED maps like already-rated.
        QTest::newRow("ALREADY_RATED, capitals and underscores")
            << 409 << refusalBody(u"ALREADY_RATED"_s) << RatingCardError(RatingCardError::AlreadyRated{});
        QTest::newRow("already-ended") << 409 << refusalBody(u"already-ended"_s)
                                       << RatingCardError(RatingCardError::AlreadyEnded{});
        // The same kind of mapping on a 400: the reason decides, not the status.
        QTest::newRow("conversation-resolved on a 400") << 400 << refusalBody(u"conversation-resolved"_s)
                                                        << RatingCardError(RatingCardError::ConversationResolved{});
        QTest::newRow("a known reason wins on a 500")
            << 500 << refusalBody(u"already-rated"_s) << RatingCardError(RatingCardError::AlreadyRated{});
        // Without a body there is no reason to read, so even a 403 falls back to the wrapped
        // general error.
        QTest::newRow("403 without a body") << 403 << QByteArray() << other(403, {});
        // A well-formed reason that is not among the known ones also falls back, with its status
        // and body kept.
        QTest::newRow("422 with another reason")
            << 422 << refusalBody(u"too-early"_s) << other(422, refusalBody(u"too-early"_s));
    }
    void mapsRefusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(RatingCardError, thrown);
        m_transport->enqueue(answer(status, body));
        // The expected value is wrapped in an optional as well, so a call that wrongly succeeds
        // yields an empty one and fails the comparison.
        QCOMPARE(failureOf<RatingCardError>(api().requestRatingCard(u"c1"_s)), std::optional(thrown));
    }

    void readsTheCardWhateverOkSays_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The three bodies differ only in ok, which may be true, false or absent; the card in data
        // must be read the same way each time.
        QTest::newRow("ok true") << QByteArray(R"({"ok":true,"data":{"messageId":"m5","ratingId":"r1"}})");
        QTest::newRow("ok false") << QByteArray(R"({"ok":false,"data":{"messageId":"m5","ratingId":"r1"}})");
        QTest::newRow("no ok") << QByteArray(R"({"data":{"messageId":"m5","ratingId":"r1"}})");
    }
    void readsTheCardWhateverOkSays()
    {
        QFETCH(QByteArray, body);
        m_transport->enqueue(answer(200, body));
        // Parentheses around the braced value keep its comma from being taken as a macro argument
        // separator.
        QCOMPARE(waitForTask(api().requestRatingCard(u"c1"_s)), (RatingCardResult{u"m5"_s, u"r1"_s}));
    }

    void reportsAnAnswerWithoutTheCard_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no data") << QByteArray(R"({"ok":true})");
        // ratingId is missing. Half a card counts as no card, just like a missing data object.
        QTest::newRow("incomplete card") << QByteArray(R"({"ok":true,"data":{"messageId":"m5"}})");
    }
    void reportsAnAnswerWithoutTheCard()
    {
        QFETCH(QByteArray, body);
        m_transport->enqueue(answer(200, body));
        const std::optional<RatingCardError> error = failureOf<RatingCardError>(api().requestRatingCard(u"c1"_s));
        QVERIFY(error);
        // The decoding failure arrives inside a RatingCardError, so it has to be unwrapped before
        // its kind and message can be checked.
        const std::optional<QuorvelError> wrapped = error->wrappedError();
        QVERIFY(wrapped && wrapped->as<QuorvelError::Decoding>());
        QVERIFY2(wrapped->as<QuorvelError::Decoding>()->message.startsWith(u"解析 rating-card 的响应失败: "_s),
                 error->what());
    }
};

static const Kestrio::Testing::Registration<TstRatingCardAPI> registeredRatingCardAPI{"RatingCardAPI"};
#include "tst_RatingCardAPI.moc"
