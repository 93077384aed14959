/*
 * Runs one table of rating statuses and scores through RatingBadge::forRating and compares the
 * symbol, the rated flag, the score and the spoken label. showsTheStatus_data fills the rows, and
 * Qt Test calls showsTheStatus once for each of them. The labels are compared word for word, so
 * the English texts must be installed before the first row runs.
 */
#include "EnglishTexts.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "Rating/RatingBadge.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::RatingBadge;
using Quorvel::ConversationRating;
using Score = std::optional<qint64>;

// Lets the enum travel through the data table, where addColumn and QFETCH handle values by their
// meta type.
Q_DECLARE_METATYPE(RatingBadge::Symbol)

// The toolbar badge by status and score: which star, whether amber, the number, and what a screen
// reader says in their place.
class TstRatingBadge : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    // A failure here keeps Qt Test from running the rows, which would otherwise fail on wording
    // alone.
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void showsTheStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<Score>("score");
        QTest::addColumn<RatingBadge::Symbol>("symbol");
        QTest::addColumn<bool>("rated");
        QTest::addColumn<QString>("label");

        using Symbol = RatingBadge::Symbol;
        QTest::newRow("rated 4") << u"RATED"_s << Score(4) << Symbol::starFill << true
                                 << u"Rated 4 out of 5. Show rating details."_s;
        QTest::newRow("rated without score")
            << u"RATED"_s << Score() << Symbol::starFill << true << u"Rated. Show rating details."_s;
        // The flag follows the status, not the score: a 3 is there, yet the badge isn't rated.
        QTest::newRow("requested, with a score")
            << u"REQUESTED"_s << Score(3) << Symbol::star << false << u"Rating card sent, waiting for the visitor."_s;
        QTest::newRow("ended without rating") << u"ENDED_WITHOUT_RATING"_s << Score() << Symbol::starSlash << false
                                              << u"Visitor ended the conversation without rating."_s;
        QTest::newRow("dismissed") << u"DISMISSED"_s << Score() << Symbol::starSlash << false
                                   << u"Visitor chose to keep chatting without rating."_s;
        QTest::newRow("expired") << u"EXPIRED"_s << Score() << Symbol::starSlash << false << u"Rating card expired."_s;
        QTest::newRow("unknown status, told as sent")
            << u"ESCALATED"_s << Score() << Symbol::star << false << u"Rating status ESCALATED."_s;
        // The status has to come out literally; filling in a further argument after it was
        // inserted would replace its own %1.
        QTest::newRow("unknown status that looks like a placeholder")
            << u"%1 %2"_s << Score() << Symbol::star << false << u"Rating status %1 %2."_s;
    }
    void showsTheStatus()
    {
        QFETCH(QString, status);
        QFETCH(Score, score);
        QFETCH(RatingBadge::Symbol, symbol);
        QFETCH(bool, rated);
        QFETCH(QString, label);

        ConversationRating rating;
        // Built from the raw text, so a row can also carry a status such as ESCALATED.
        rating.status = ConversationRating::Status(status);
        rating.score = score;
        const RatingBadge badge = RatingBadge::forRating(rating);
        QCOMPARE(badge.symbol, symbol);
        QCOMPARE(badge.isRated, rated);
        // The number shows for any status that carries one.
        QCOMPARE(badge.score, score);
        QCOMPARE(badge.accessibleLabel, label);
    }
};

static const Kestrio::Testing::Registration<TstRatingBadge> registeredRatingBadge{"RatingBadge"};
#include "tst_RatingBadge.moc"
