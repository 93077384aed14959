/*
 * Judges a finished soak run from the observations gathered during it. Each check reads the same
 * observations, changes nothing and returns its own SoakCheck, so checks can run alone or in any
 * order. A breach is a broken rule; a finding is worth reporting but breaks none. Where a
 * measurement or a screen is absent, the check reports that as a breach, so that a run which
 * observed too little does not pass.
 */
#include "SoakInvariants.h"

#include <QSet>

#include <algorithm>

namespace Kestrio::Soak::SoakInvariants {

namespace {

//! Rows listed one by one before the rest are only counted, so that one shifted row does not
//! bury the summary.
constexpr qsizetype listedRows = 10;

// Conversation "c7" with status "open", two unread and a pin reads "c7 (open, 2 unread, pinned)".
QString describe(const InboxRow &row)
{
    return QStringLiteral("%1 (%2, %3 unread%4)")
        .arg(row.conversationId, row.status)
        .arg(row.unreadCount)
        .arg(row.pinned ? QStringLiteral(", pinned") : QString());
}

//! The store keeps no draft of white space alone: such a text reads back as none.
QString normalisedDraft(const QString &text)
{
    // Trimming only decides whether the text is blank; other text comes back with its outer
    // spaces, so losing those still counts as a difference.
    return text.trimmed().isEmpty() ? QString() : text;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

//! Why a reply with no copy on the stand-in is a breach; empty when it is not one.
QString whyMissing(const SentReply &reply)
{
    // A failure or an uncertain outcome that was shown is no breach, as the agent was told. There
    // is no default case, so a compiler can point out a new outcome; "sending" leaves the switch
    // for the last line.
    switch (reply.outcome) {
    case SentReply::Outcome::failedShown:
    case SentReply::Outcome::uncertainShown:
        return {};
    case SentReply::Outcome::interrupted:
        return reply.keptAfterRestart ? QString()
                                      : QStringLiteral("cut short by a teardown and neither on the stand-in nor back "
                                                       "in the composer after the restart");
    case SentReply::Outcome::delivered:
        return QStringLiteral("the composer let go of it as sent, but the stand-in does not have it");
    case SentReply::Outcome::failedUnseen:
        return QStringLiteral("not on the stand-in, and the composer showed no failure");
    case SentReply::Outcome::sending:
        break;
    }
    return QStringLiteral("still sending at the end, and not on the stand-in");
}

} // namespace

// Tests each reply on its own against several rules, so one reply can add several breaches.
SoakCheck replies(const SoakObservations &observations)
{
    SoakCheck check{QStringLiteral("replies"), {}, {}};
    for (const SentReply &reply : observations.replies) {
        // A marker the server side never saw gets a default-made ServerCopies, so its reply is
        // still judged instead of skipped.
        const ServerCopies copies = observations.server.value(reply.marker);
        const QString name = reply.marker + QStringLiteral(" in ") + reply.conversationId + QStringLiteral(": ");
        if (copies.elsewhere > 0)
            check.breaches.append(name + QStringLiteral("in %1 other conversation(s)").arg(copies.elsewhere));
        if (copies.sends > 1)
            check.breaches.append(name + QStringLiteral("sent by %1 requests; only the agent sends").arg(copies.sends));
        if (copies.inConversation > 1)
            check.breaches.append(name + QStringLiteral("on the stand-in %1 times").arg(copies.inConversation));
        // Tests for exactly one copy because the other cases are reported elsewhere: several
        // copies by the rule above, none by whyMissing().
        if (copies.inConversation == 1 && reply.outcome == SentReply::Outcome::sending)
            check.breaches.append(name
                                  + QStringLiteral("on the stand-in, but the composer was still sending at the end"));
        // Only a finding: the reply is not lost, though the composer was wrong about it. An
        // uncertain outcome with a copy adds nothing, since uncertain allows for either result.
        if (copies.inConversation >= 1 && reply.outcome == SentReply::Outcome::failedShown)
            check.findings.append(name
                                  + QStringLiteral("stored on the stand-in, but the composer showed it as failed"));
        if (copies.inConversation == 0) {
            if (const QString why = whyMissing(reply); !why.isEmpty())
                check.breaches.append(name + why);
        }
    }
    return check;
}

// A draft passes if it reads back as any one of its acceptable texts, blank ones counting as
// empty: "" read back matches an acceptable "  ".
SoakCheck drafts(const SoakObservations &observations)
{
    SoakCheck check{QStringLiteral("drafts"), {}, {}};
    for (const DraftAcrossRestart &draft : observations.drafts) {
        const QString restored = normalisedDraft(draft.restored);
        const bool kept = std::any_of(draft.acceptable.cbegin(), draft.acceptable.cend(),
                                      [&](const QString &text) { return normalisedDraft(text) == restored; });
        if (!kept) {
            // Names only the first acceptable text. With an empty list nothing can match, so the
            // draft is a breach and value(0) gives an empty string.
            check.breaches.append(QStringLiteral("restart %1, %2: read back %3, but %4 was typed 0.5 s before")
                                      .arg(draft.restart)
                                      .arg(draft.conversationId, quoted(restored), quoted(draft.acceptable.value(0))));
        }
    }
    return check;
}

SoakCheck restarts(const SoakObservations &observations)
{
    return {QStringLiteral("restarts"), observations.restartFailures, {}};
}

// Compares rows by position, so order counts too. One row missing at the top of 31 distinct rows
// shifts the other 30: the result is a size breach, ten listed rows, "20 more rows differ" and row
// 30 as missing.
SoakCheck inbox(const SoakObservations &observations)
{
    SoakCheck check{QStringLiteral("inbox"), {}, {}};
    const QList<InboxRow> &shown = observations.shownInbox;
    const QList<InboxRow> &expected = observations.expectedInbox;
    if (!observations.inboxLoadedToEnd)
        check.breaches.append(QStringLiteral("was not loaded to its end"));
    if (shown.size() != expected.size())
        check.breaches.append(
            QStringLiteral("holds %1 rows; the stand-in has %2").arg(shown.size()).arg(expected.size()));
    qsizetype differing = 0;
    for (qsizetype row = 0; row < std::min(shown.size(), expected.size()); ++row) {
        if (shown.at(row) == expected.at(row))
            continue;
        // The count goes up for every differing row, listed or not, because the remainder below is
        // worked out from it: 13 differing rows give ten lines and "3 more rows differ".
        if (++differing <= listedRows) {
            check.breaches.append(QStringLiteral("row %1 shows %2; the stand-in has %3")
                                      .arg(row)
                                      .arg(describe(shown.at(row)), describe(expected.at(row))));
        }
    }
    if (differing > listedRows)
        check.breaches.append(QStringLiteral("%1 more rows differ").arg(differing - listedRows));
    // At most one of this loop and the next runs, depending on which list is longer. With 25 rows
    // shown and 12 expected, rows 12 to 21 are listed; the size breach above tells of the rest.
    for (qsizetype row = expected.size(); row < shown.size() && row < expected.size() + listedRows; ++row)
        check.breaches.append(
            QStringLiteral("row %1 shows %2 past the stand-in's last").arg(row).arg(describe(shown.at(row))));
    for (qsizetype row = shown.size(); row < expected.size() && row < shown.size() + listedRows; ++row)
        check.breaches.append(QStringLiteral("row %1, %2, is missing").arg(row).arg(describe(expected.at(row))));
    if (observations.shownUnreadTotal != observations.expectedUnreadTotal) {
        check.breaches.append(QStringLiteral("shows %1 unread conversations; the stand-in has %2")
                                  .arg(observations.shownUnreadTotal)
                                  .arg(observations.expectedUnreadTotal));
    }
    return check;
}

SoakCheck openConversation(const SoakObservations &observations)
{
    SoakCheck check{QStringLiteral("open conversation"), {}, {}};
    // Nothing below can be judged without a conversation, so this ends the check.
    if (!observations.openConversation) {
        check.breaches.append(QStringLiteral("none was open at the end"));
        return check;
    }
    const OpenConversation &open = *observations.openConversation;
    const QString name = open.conversationId + QStringLiteral(": ");
    if (!open.loadedToBeginning)
        check.breaches.append(name + QStringLiteral("was not paged back to its beginning"));
    QSet<QString> seen;
    // Adds a breach per repeat: an id shown three times gives two.
    for (const QString &id : open.shownIds) {
        if (seen.contains(id))
            check.breaches.append(name + id + QStringLiteral(" is shown more than once"));
        seen.insert(id);
    }
    const QStringList &expected = open.serverIds;
    // Equal means the same ids in the same order. This comes after the search for repeats, so
    // those are reported either way.
    if (open.shownIds == expected)
        return check;
    const QSet<QString> shown(open.shownIds.cbegin(), open.shownIds.cend());
    const QSet<QString> wanted(expected.cbegin(), expected.cend());
    QStringList missing;
    // Walks the list, not the set, so that the ids in the message keep the server's order; the
    // extra ones below keep the screen's.
    for (const QString &id : expected) {
        if (!shown.contains(id))
            missing.append(id);
    }
    QStringList extra;
    for (const QString &id : open.shownIds) {
        if (!wanted.contains(id))
            extra.append(id);
    }
    if (!missing.isEmpty())
        check.breaches.append(name + QStringLiteral("misses %1").arg(missing.join(QStringLiteral(", "))));
    if (!extra.isEmpty())
        check.breaches.append(name
                              + QStringLiteral("shows %1, not on the stand-in").arg(extra.join(QStringLiteral(", "))));
    // With nothing missing, nothing extra and no repeats, only the order can differ, as with a, c,
    // b shown for a, b, c. When an id is repeated, that alone explains the mismatch and order is
    // not blamed.
    if (missing.isEmpty() && extra.isEmpty() && seen.size() == open.shownIds.size())
        check.breaches.append(name + QStringLiteral("shows the messages out of order"));
    return check;
}

SoakCheck warnings(const SoakObservations &observations)
{
    return {QStringLiteral("Qt and program warnings"), observations.warnings, {}};
}

// Compares two heap readings, the first taken after a minute so that the growth of starting up is
// left out.
SoakCheck memory(const SoakObservations &observations)
{
    SoakCheck check{QStringLiteral("memory"), {}, {}};
    const std::optional<qint64> &first = observations.programHeapAfterFirstMinuteKb;
    const std::optional<qint64> &last = observations.programHeapAtEndKb;
    // A reading of zero or less counts as none; this also keeps the percentage below from dividing
    // by zero.
    if (!first || !last || *first <= 0 || *last <= 0) {
        check.breaches.append(QStringLiteral("the program's heap was not measured"));
        return check;
    }
    // The larger of a fixed floor and a share of the first reading, so a small heap is not failed
    // for a small absolute rise. Were the floor 1000 kB and the share 0.1, a first reading of 5000
    // kB would allow 1000 and one of 20000 would allow 2000.
    const qint64 allowed
        = std::max(allowedHeapGrowthFloorKb, static_cast<qint64>(static_cast<double>(*first) * allowedHeapGrowth));
    // Growth of exactly the allowed amount is already a breach.
    if (*last - *first >= allowed) {
        check.breaches.append(
            QStringLiteral("the program's heap grew by %1% from %2 kB after the first minute to %3 kB")
                .arg(static_cast<double>(*last - *first) * 100 / static_cast<double>(*first), 0, 'f', 1)
                .arg(*first)
                .arg(*last));
    }
    return check;
}

SoakCheck quietRequests(const SoakObservations &observations)
{
    SoakCheck check{QStringLiteral("quiet requests"), {}, {}};
    // Without this, a window of zero seconds would divide by zero below.
    if (observations.quietSeconds <= 0) {
        check.breaches.append(QStringLiteral("no quiet window was measured"));
        return check;
    }
    // Scaled to a minute so that windows of different lengths share one limit: 3 requests in 90 s
    // make 2 a minute. A rate equal to the limit passes.
    const double perMinute = observations.quietRequests * 60.0 / observations.quietSeconds;
    if (perMinute > observations.allowedRequestsPerMinute) {
        check.breaches.append(QStringLiteral("%1 requests in %2 s of quiet: %3 a minute, above the %4 allowed")
                                  .arg(observations.quietRequests)
                                  .arg(observations.quietSeconds, 0, 'f', 0)
                                  .arg(perMinute, 0, 'f', 1)
                                  .arg(observations.allowedRequestsPerMinute, 0, 'f', 1));
    }
    return check;
}

// Every check runs whatever the others found, so one run shows all its breaches together. A new
// check has to be added to this list to take part.
QList<SoakCheck> all(const SoakObservations &observations)
{
    return {replies(observations), drafts(observations),           restarts(observations),
            inbox(observations),   openConversation(observations), warnings(observations),
            memory(observations),  quietRequests(observations)};
}

} // namespace Kestrio::Soak::SoakInvariants
