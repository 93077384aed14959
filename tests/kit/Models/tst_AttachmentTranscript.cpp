/*
 * Checks attachment transcripts from the raw status text up to what is displayed. Statuses are
 * normalised first, then transcripts are gathered into a map keyed by attachment index, from
 * either a JSON object or an array. The map is lenient about single entries but strict about its
 * container, while a transcript decoded by itself fails on a bad status. Display is a separate
 * step that trims the text and may show nothing.
 */
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Models/AttachmentTranscript.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

using Status = AttachmentTranscript::Status;

class TstAttachmentTranscript : public QObject {
    Q_OBJECT

private slots:
    void statusParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rawValue");
        QTest::addColumn<bool>("known");
        // Known statuses ignore case and are stored in lower case. "processing" is folded into
        // pending, so encoding does not give back the word that was received.
        QTest::newRow("PENDING") << u"PENDING"_s << u"pending"_s << true;
        QTest::newRow("processing") << u"processing"_s << u"pending"_s << true;
        QTest::newRow("Processing") << u"Processing"_s << u"pending"_s << true;
        QTest::newRow("DONE") << u"DONE"_s << u"done"_s << true;
        QTest::newRow("failed") << u"failed"_s << u"failed"_s << true;
        QTest::newRow("Skipped") << u"Skipped"_s << u"skipped"_s << true;
        // There is no trimming: the leading space makes the status unknown, and unknown text is
        // kept and encoded exactly as received.
        QTest::newRow("padded") << u" DONE"_s << u" DONE"_s << false;
        QTest::newRow("unknown") << u"Queued"_s << u"Queued"_s << false;
        QTest::newRow("empty") << QString() << QString() << false;
    }
    void statusParse()
    {
        QFETCH(QString, text);
        QFETCH(QString, rawValue);
        QFETCH(bool, known);
        const Status status(text);
        QCOMPARE(status.rawValue(), rawValue);
        QCOMPARE(status.known().has_value(), known);
        QCOMPARE(JSONCoder<Status>::encode(status), QJsonValue(rawValue));
    }

    void settledStatuses()
    {
        QVERIFY(Status(Status::done).isSettled());
        QVERIFY(Status(Status::failed).isSettled());
        QVERIFY(Status(Status::skipped).isSettled());
        QVERIFY(!Status(Status::pending).isSettled());
        // An unknown status counts as not settled, the same as pending.
        QVERIFY(!Status(u"Queued"_s).isSettled());
    }

    void transcriptsFromAnObject()
    {
        // Entries are dropped one by one without failing the map: "word" is no number, "-1" is
        // negative, "3" has no status, "4" is no object, and the last key overflows. "+2" is read
        // as 2, and its numeric text is dropped while the entry stays. That leaves the keys 0 and
        // 2.
        const auto transcripts = decoded<MessageTranscripts>(R"({"0": {"status": "DONE", "text": " hi\n"},
            "word": {"status": "DONE"}, "-1": {"status": "DONE"}, "+2": {"status": "failed", "text": 3},
            "3": {"text": "no status"}, "4": "done", "99999999999999999999": {"status": "DONE"}})");
        QCOMPARE(transcripts.byAttachmentIndex.keys(), (QList<qint64>{0, 2}));
        QCOMPARE(transcripts.transcript(0)->text, u" hi\n"_s); // kept as received
        QCOMPARE(transcripts.transcript(2)->text, std::nullopt);
        QVERIFY(transcripts.transcript(2)->status == Status::failed);
        QCOMPARE(transcripts.transcript(3), std::nullopt);
    }

    void transcriptsFromAnArrayKeepPositions()
    {
        // The null and the 7 are skipped but still use up their positions, so the two transcripts
        // get the indexes 1 and 3 rather than 0 and 1.
        const auto transcripts
            = decoded<MessageTranscripts>(R"([null, {"status": "failed"}, 7, {"status": "Processing"}])");
        QCOMPARE(transcripts.byAttachmentIndex.keys(), (QList<qint64>{1, 3}));
        QVERIFY(transcripts.transcript(3)->status == Status::pending);
        // Encoding writes an object keyed by index even when the input was an array, which keeps
        // the gaps.
        QCOMPARE(JSONCoder<MessageTranscripts>::encode(transcripts),
                 QJsonValue(jsonObject(R"({"1": {"status": "failed"}, "3": {"status": "pending"}})")));
    }

    void emptyContainersGiveAnEmptyMap()
    {
        QCOMPARE(decoded<MessageTranscripts>("{}").byAttachmentIndex.size(), 0);
        QCOMPARE(decoded<MessageTranscripts>("[]").byAttachmentIndex.size(), 0);
    }

    void transcriptsThatAreNoContainerFail()
    {
        // The path passed to decode has to come back in the error. QFAIL returns from the test, so
        // reaching it means that nothing was thrown.
        try {
            (void)JSONCoder<MessageTranscripts>::decode(QJsonValue(u"done"_s), u"transcripts"_s);
            QFAIL("decoded");
        } catch (const DecodingError &error) {
            QCOMPARE(error.path(), u"transcripts"_s);
            QCOMPARE(error.reason(), u"transcripts 既不是物件也不是数组"_s);
        }
    }

    void indexKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("index"); // min: none
        // The lowest qint64 stands for no index, so no row may use it as a real expected value.
        const qint64 none = std::numeric_limits<qint64>::min();
        // The cast is needed because a plain 0 is an int, which does not match the qint64 column.
        QTest::newRow("0") << u"0"_s << qint64(0);
        QTest::newRow("leading zero") << u"007"_s << qint64(7);
        QTest::newRow("plus") << u"+2"_s << qint64(2);
        // Parsing accepts negative numbers; it is the map that leaves them out, as with "-1"
        // above.
        QTest::newRow("minus") << u"-3"_s << qint64(-3);
        QTest::newRow("max") << u"9223372036854775807"_s << std::numeric_limits<qint64>::max();
        // One more than the maximum gives no index instead of wrapping round.
        QTest::newRow("over max") << u"9223372036854775808"_s << none;
        QTest::newRow("sign only") << u"-"_s << none;
        QTest::newRow("empty") << QString() << none;
        QTest::newRow("space") << u" 1"_s << none;
        // A digit outside ASCII is refused, although it is a digit in Unicode.
        QTest::newRow("other digits") << u"٣"_s << none;
        QTest::newRow("fraction") << u"1.0"_s << none;
    }
    void indexKeys()
    {
        QFETCH(QString, key);
        QFETCH(qint64, index);
        const std::optional<qint64> parsed = MessageTranscripts::indexOfKey(key);
        QCOMPARE(parsed.value_or(std::numeric_limits<qint64>::min()), index);
    }

    void display_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("kind"); // -1: nothing shown
        QTest::addColumn<QString>("text");
        const int text = int(TranscriptDisplay::Kind::text);
        const int transcribing = int(TranscriptDisplay::Kind::transcribing);
        // Trimming belongs to the display: the transcript itself keeps its padding, as the object
        // test above shows.
        QTest::newRow("done, padded") << uR"({"status": "done", "text": "  hello\n"})"_s << text << u"hello"_s;
        QTest::newRow("done, blank") << uR"({"status": "done", "text": " \n "})"_s << -1 << QString();
        QTest::newRow("done, no text") << uR"({"status": "done"})"_s << -1 << QString();
        QTest::newRow("processing") << uR"({"status": "pRoCeSsInG"})"_s << transcribing << QString();
        // Text alone is not enough. With a failed or unknown status it stays hidden, even when it
        // is not blank.
        QTest::newRow("failed") << uR"({"status": "failed", "text": "x"})"_s << -1 << QString();
        QTest::newRow("skipped") << uR"({"status": "skipped"})"_s << -1 << QString();
        QTest::newRow("unknown") << uR"({"status": "queued", "text": "x"})"_s << -1 << QString();
    }
    void display()
    {
        QFETCH(QString, json);
        QFETCH(int, kind);
        QFETCH(QString, text);
        // The temporary from toUtf8 lives until the end of the full expression, so the pointer
        // stays valid throughout decoding.
        const std::optional<TranscriptDisplay> shown
            = TranscriptDisplay::of(decoded<AttachmentTranscript>(json.toUtf8().constData()));
        QCOMPARE(shown ? int(shown->kind()) : -1, kind);
        if (shown)
            QCOMPARE(shown->text(), text);
    }

    void encodesStatusAndTextOnlyWhenPresent()
    {
        // A null text is read as absent and is then left out of the output, not written as null.
        QCOMPARE(decoded<AttachmentTranscript>(R"({"status": "Queued", "text": null})").toJson(),
                 jsonObject(R"({"status": "Queued"})"));
        QCOMPARE(decodingFailure<AttachmentTranscript>(R"({"status": 1})"), u"status"_s);
    }
};

static const Kestrio::Testing::Registration<TstAttachmentTranscript> registeredAttachmentTranscript{
    "AttachmentTranscript"};
#include "tst_AttachmentTranscript.moc"
