/*
 * Pins down how an InboxFilter behaves as a value: what it turns into for a list request, when two
 * filters are equal and hash alike, which one is the default, and how tapping a status chip gives
 * a changed copy. The labels, identifiers and unread count shown in the filter bar are checked
 * beside it. Where a method has a partner ending in _data, the partner fills a table and the
 * method runs once per row, fetching the columns by name. Rows set just the fields they are about,
 * and the others keep their defaults.
 */
#include "EnglishTexts.h"
#include "TestRegistry.h"

#include "Inbox/InboxFilter.h"
#include "Inbox/InboxFilterTexts.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::InboxFilter;
using Quorvel::ConversationAssignmentFilter;
using Quorvel::ConversationStatus;
using Status = std::optional<ConversationStatus>;
namespace Texts = Kestrio::InboxFilterTexts;

// These let the types travel through the test tables as QVariants. They have to stand outside any
// namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Kestrio::InboxFilter)
Q_DECLARE_METATYPE(Kestrio::InboxFilter::ListArguments)
Q_DECLARE_METATYPE(std::optional<ConversationStatus>)
Q_DECLARE_METATYPE(Quorvel::ConversationAssignmentFilter)

namespace {

// Wraps a known value in a full ConversationStatus, the type that can also be built from a raw
// text.
ConversationStatus status(ConversationStatus::Known known)
{
    return ConversationStatus(known);
}

} // namespace

// The inbox filter: what each list request sends, which filters are the same, and what the filter
// bar says.
class TstInboxFilter : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void becomesTheListRequestsArguments_data()
    {
        QTest::addColumn<InboxFilter>("filter");
        QTest::addColumn<InboxFilter::ListArguments>("expected");

        // The assignment is sent even when it is the default, all; the other arguments stay as
        // ListArguments leaves them.
        QTest::newRow("default sends the assignment only")
            << InboxFilter() << InboxFilter::ListArguments{.assignment = ConversationAssignmentFilter::all};
        QTest::newRow("every field") << InboxFilter{.status = status(ConversationStatus::pending),
                                                    .assignment = ConversationAssignmentFilter::unassigned,
                                                    .unreadOnly = true,
                                                    .query = u"refund"_s}
                                     << InboxFilter::ListArguments{.status = status(ConversationStatus::pending),
                                                                   .assignment
                                                                   = ConversationAssignmentFilter::unassigned,
                                                                   .query = u"refund"_s,
                                                                   .unread = true};
        // The spaces at both ends and the plus sign come through unchanged, neither trimmed nor
        // encoded at this step.
        QTest::newRow("search text sent as it is")
            << InboxFilter{.assignment = ConversationAssignmentFilter::me, .query = u" a+b "_s}
            << InboxFilter::ListArguments{.assignment = ConversationAssignmentFilter::me, .query = u" a+b "_s};
        QTest::newRow("unknown status sent back verbatim")
            << InboxFilter{.status = ConversationStatus(u"ARCHIVED"_s)}
            << InboxFilter::ListArguments{.status = ConversationStatus(u"ARCHIVED"_s),
                                          .assignment = ConversationAssignmentFilter::all};
    }
    void becomesTheListRequestsArguments()
    {
        QFETCH(InboxFilter, filter);
        QFETCH(InboxFilter::ListArguments, expected);
        QVERIFY(filter.listArguments() == expected);
    }

    void comparesAndHashesByValue_data()
    {
        QTest::addColumn<InboxFilter>("a");
        QTest::addColumn<InboxFilter>("b");
        QTest::addColumn<bool>("equal");

        QTest::newRow("defaults") << InboxFilter() << InboxFilter() << true;
        // How a status was made does not matter: the text RESOLVED and the known value resolved
        // give equal filters with equal hashes.
        QTest::newRow("unknown status with a known one's text")
            << InboxFilter{.status = ConversationStatus(u"RESOLVED"_s)}
            << InboxFilter{.status = status(ConversationStatus::resolved)} << true;
        QTest::newRow("a trailing space in the query")
            << InboxFilter{.query = u"refund"_s} << InboxFilter{.query = u"refund "_s} << false;
        // No status means all statuses, which is a different filter from one that asks for the
        // open ones.
        QTest::newRow("all statuses is not open")
            << InboxFilter() << InboxFilter{.status = status(ConversationStatus::open)} << false;
        QTest::newRow("assignment") << InboxFilter() << InboxFilter{.assignment = ConversationAssignmentFilter::me}
                                    << false;
        QTest::newRow("unread only") << InboxFilter() << InboxFilter{.unreadOnly = true} << false;
    }
    void comparesAndHashesByValue()
    {
        QFETCH(InboxFilter, a);
        QFETCH(InboxFilter, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        // Hashes are compared for equal filters alone, since different values may share a hash.
        // The seed can be any number, but must be the same on both sides.
        if (equal)
            QCOMPARE(qHash(a, 7), qHash(b, 7));
        // Uses equality and hash together, as a real container does: equal filters collapse into
        // one element, others stay two.
        QCOMPARE(QSet<InboxFilter>({a, b}).size(), equal ? 1 : 2);
    }

    void onlyTheUntouchedFilterIsDefault()
    {
        QVERIFY(InboxFilter().isDefault());
        // Each line changes a single field, so a field that isDefault() forgot would fail on its
        // own line.
        QVERIFY(!InboxFilter{.query = u"x"_s}.isDefault());
        QVERIFY(!InboxFilter{.unreadOnly = true}.isDefault());
        QVERIFY(!InboxFilter{.assignment = ConversationAssignmentFilter::unassigned}.isDefault());
        QVERIFY(!InboxFilter{.status = status(ConversationStatus::snoozed)}.isDefault());
    }

    void statusChipTapsToggleTheStatus()
    {
        // Two other fields are set to values that are not their defaults, so the last comparison
        // would show if a tap lost them.
        const InboxFilter start{.unreadOnly = true, .query = u"q"_s};
        const Status resolved = status(ConversationStatus::resolved);

        const InboxFilter selected = start.withStatusChipTapped(resolved);
        QCOMPARE(selected.status, resolved);
        // A second tap on the selected status clears it, which brings back all statuses.
        const InboxFilter backToAll = selected.withStatusChipTapped(resolved);
        QCOMPARE(backToAll.status, std::nullopt);
        // Tapping a different status replaces the selected one in a single step.
        QCOMPARE(selected.withStatusChipTapped(status(ConversationStatus::pending)).status,
                 status(ConversationStatus::pending));
        // No status stands for the All chip. It clears a selection, and on a filter without one,
        // as in the next line, it changes nothing.
        QCOMPARE(selected.withStatusChipTapped(std::nullopt).status, std::nullopt);
        QCOMPARE(start.withStatusChipTapped(std::nullopt).status, std::nullopt);
        // The other fields stay.
        QVERIFY(backToAll == start);
    }

    void statusChipsAreAllThenEveryKnownStatus_data()
    {
        QTest::addColumn<Status>("option");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("identifier");

        const QList<Status> options = InboxFilter::statusOptions();
        // Checked before the loop, because the labels are read with the options' index. As the two
        // lists are paired by position, this fixes the order of the chips as well.
        QCOMPARE(options.size(), 5);
        const QStringList labels{u"All"_s, u"Open"_s, u"Pending"_s, u"Resolved"_s, u"Snoozed"_s};
        for (qsizetype index = 0; index < options.size(); ++index) {
            QTest::newRow(qPrintable(labels.at(index)))
                << options.at(index) << labels.at(index) << u"filterChip."_s + labels.at(index);
        }
        // An unknown status is labelled with its raw text. Its identifier keeps the first letter
        // and lowers the rest, so ON_HOLD gives filterChip.On_hold.
        QTest::newRow("unknown status") << Status(ConversationStatus(u"ON_HOLD"_s)) << u"ON_HOLD"_s
                                        << u"filterChip.On_hold"_s;
    }
    void statusChipsAreAllThenEveryKnownStatus()
    {
        QFETCH(Status, option);
        QFETCH(QString, label);
        QFETCH(QString, identifier);
        // The labels are compared in English, so the texts must be in place before the first one
        // is asked for.
        QVERIFY(m_texts.isInstalled());
        QCOMPARE(Texts::statusChipLabel(option), label);
        QCOMPARE(Texts::statusChipIdentifier(option), identifier);
    }

    void assignmentLabels_data()
    {
        QTest::addColumn<ConversationAssignmentFilter>("assignment");
        QTest::addColumn<QString>("label");
        QTest::newRow("all") << ConversationAssignmentFilter::all << u"Everyone"_s;
        QTest::newRow("me") << ConversationAssignmentFilter::me << u"Assigned to me"_s;
        QTest::newRow("unassigned") << ConversationAssignmentFilter::unassigned << u"Unassigned"_s;
    }
    void assignmentLabels()
    {
        QFETCH(ConversationAssignmentFilter, assignment);
        QFETCH(QString, label);
        QCOMPARE(Texts::assignmentLabel(assignment), label);
    }

    // Zero and below give an empty text, whatever the capped flag says. Above that the number is
    // shown, and the flag alone adds the plus: 100 reads 100, or 100+ when capped.
    void unreadCount_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<bool>("capped");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(0) << false << QString();
        QTest::newRow("none, capped flag aside") << qint64(0) << true << QString();
        QTest::newRow("below zero") << qint64(-2) << false << QString();
        QTest::newRow("seven") << qint64(7) << false << u"7"_s;
        QTest::newRow("exactly a hundred") << qint64(100) << false << u"100"_s;
        QTest::newRow("capped") << qint64(100) << true << u"100+"_s;
    }
    void unreadCount()
    {
        QFETCH(qint64, count);
        QFETCH(bool, capped);
        QFETCH(QString, text);
        QCOMPARE(Texts::unreadCountText(count, capped), text);
    }
};

static const Kestrio::Testing::Registration<TstInboxFilter> registeredInboxFilter{"InboxFilter"};
#include "tst_InboxFilter.moc"
