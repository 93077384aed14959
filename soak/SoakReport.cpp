/*
 * Turns what a soak run counted and observed into a plain-text summary, and writes the evidence of
 * a failed run to disk. The summary is built line by line from the tally, the observations and the
 * finished checks; nothing is judged here, since each check already carries its breaches and
 * findings. Helpers format counts by kind, reply outcomes and memory sizes. Keeping a run takes
 * the finished summary text, so the file holds the same words that were printed.
 */
#include "SoakReport.h"

#include "RequestLog.h"

#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace Kestrio::Soak::SoakReport {

namespace {

//! "12 (a 3, b 9)": the total, then each kind, by name.
QString counted(const QHash<QString, int> &counts)
{
    // A hash gives its keys in no fixed order; sorting them makes two runs with equal counts print
    // equal lines.
    QStringList kinds = counts.keys();
    std::sort(kinds.begin(), kinds.end());
    QStringList parts;
    int total = 0;
    for (const QString &kind : std::as_const(kinds)) {
        parts.append(QStringLiteral("%1 %2").arg(kind).arg(counts.value(kind)));
        total += counts.value(kind);
    }
    // An empty hash gives a bare 0, without brackets.
    return parts.isEmpty() ? QStringLiteral("0") : QStringLiteral("%1 (%2)").arg(total).arg(parts.join(u", "));
}

// Each reply lands in exactly one bucket, so the total equals the number of replies. Three
// delivered and one interrupted but kept give "4 (cut short, kept 1, delivered 3)".
QString outcomes(const QList<SentReply> &replies)
{
    QHash<QString, int> counts;
    for (const SentReply &reply : replies) {
        switch (reply.outcome) {
        case SentReply::Outcome::sending:
            ++counts[QStringLiteral("still sending")];
            break;
        case SentReply::Outcome::delivered:
            ++counts[QStringLiteral("delivered")];
            break;
        case SentReply::Outcome::failedShown:
            ++counts[QStringLiteral("failed, shown")];
            break;
        case SentReply::Outcome::uncertainShown:
            ++counts[QStringLiteral("may have gone, shown")];
            break;
        case SentReply::Outcome::failedUnseen:
            ++counts[QStringLiteral("failed, not shown")];
            break;
        case SentReply::Outcome::interrupted:
            ++counts[reply.keptAfterRestart ? QStringLiteral("cut short, kept") : QStringLiteral("cut short")];
            break;
        }
    }
    return counted(counts);
}

QString megabytes(const std::optional<qint64> &kilobytes)
{
    return kilobytes ? QStringLiteral("%1 MiB").arg(static_cast<double>(*kilobytes) / 1024.0, 0, 'f', 1)
                     : QStringLiteral("not measured");
}

bool write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed open
    // or a short write leaves an earlier file of that name as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

QString summary(const SoakTally &tally, const SoakObservations &observations, const QList<SoakCheck> &checks)
{
    QStringList lines;
    lines << QStringLiteral("soak: seed %1, %2 min, %3 conversations")
                 .arg(tally.seed)
                 .arg(tally.minutes)
                 .arg(tally.conversations);
    lines << QStringLiteral("visitor events: ") + counted(tally.events);
    lines << QStringLiteral("faults: ") + counted(tally.faults);
    lines << QStringLiteral("agent: ") + counted(tally.actions);
    lines << QStringLiteral("replies and notes sent: ") + outcomes(observations.replies);
    lines << QStringLiteral("restarts: %1 (drafts compared: %2)").arg(tally.restarts).arg(observations.drafts.size());
    lines << QStringLiteral("memory after the first minute and at the end: program heap %1 and %2; process heap "
                            "(stand-in included) %3 and %4; PSS (sanitizers included) %5 and %6")
                 .arg(megabytes(observations.programHeapAfterFirstMinuteKb), megabytes(observations.programHeapAtEndKb),
                      megabytes(observations.heapAfterFirstMinuteKb), megabytes(observations.heapAtEndKb),
                      megabytes(observations.pssAfterFirstMinuteKb), megabytes(observations.pssAtEndKb));
    lines << QStringLiteral("quiet: %1 requests in %2 s; allowed: %3")
                 .arg(observations.quietRequests)
                 .arg(observations.quietSeconds, 0, 'f', 0)
                 .arg(tally.quietRule);
    lines << QStringLiteral("program warnings: ") + counted(tally.programWarnings);
    lines << QStringLiteral("checks:");
    for (const SoakCheck &check : checks) {
        // Both values go in through one arg call, so a percent sign in a check's name is not taken
        // for a placeholder. Findings are listed even under a check that says ok, because held()
        // looks at breaches alone.
        lines << QStringLiteral("  %1: %2")
                     .arg(check.name, check.held() ? QStringLiteral("ok") : QStringLiteral("FAILED"));
        for (const QString &breach : check.breaches)
            lines << QStringLiteral("    - ") + breach;
        for (const QString &finding : check.findings)
            lines << QStringLiteral("    ~ ") + finding;
    }
    return lines.join(u'\n') + u'\n';
}

bool keep(const QDir &folder, const QString &summary, std::uint64_t seed, const StandIn::RequestLog &requests)
{
    QByteArray log;
    // One entry per request: method, path and body, parted by spaces. The body is added as it
    // came, so one with line breaks takes several lines.
    for (const StandIn::RequestLog::Entry &entry : requests.all())
        log += entry.method.toUtf8() + ' ' + entry.path.toUtf8() + ' ' + entry.body + '\n';
    // The writes stop at the first that fails, and files written before it stay. The folder must
    // exist already, since QSaveFile creates none.
    return write(folder.filePath(QStringLiteral("summary.txt")), summary.toUtf8())
        && write(folder.filePath(QStringLiteral("seed.txt")), QByteArray::number(seed) + '\n')
        && write(folder.filePath(QStringLiteral("requests.log")), log);
}

} // namespace Kestrio::Soak::SoakReport
