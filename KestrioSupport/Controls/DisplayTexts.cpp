#include "Controls/DisplayTexts.h"

#include "Controls/SystemEventLine.h"

#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Models/LocalizedDateText.h"
#include "QuorvelKit/Models/SystemEvent.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <unicode/udatpg.h>

#include <algorithm>
#include <memory>

using Quorvel::ConversationStatus;
using Quorvel::SystemEvent;
namespace LocalizedDateText = Quorvel::LocalizedDateText;

namespace Kestrio::DisplayTexts {

namespace {

// How the locale joins a date and a time into one stamp ("{1}, {0}" in English, "{1} {0}" in
// Japanese, "{0} {1}" in Vietnamese), from ICU's locale data. Looked up once per locale.
QString dateTimeJoin(const QLocale &locale)
{
    static QMutex mutex;
    static QHash<QString, QString> joins;
    const QMutexLocker lock(&mutex);
    const QString name = locale.name();
    if (const auto known = joins.constFind(name); known != joins.cend())
        return *known;
    QString join = QStringLiteral("{1} {0}");
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UDateTimePatternGenerator, decltype(&udatpg_close)> generator(
        udatpg_open(name.toUtf8().constData(), &status), &udatpg_close);
    if (U_SUCCESS(status)) {
        int32_t length = 0;
        const UChar *pattern = udatpg_getDateTimeFormat(generator.get(), &length);
        if (pattern && length > 0)
            join = QString::fromUtf16(reinterpret_cast<const char16_t *>(pattern), length);
    }
    joins.insert(name, join);
    return join;
}

// The join with the date for {1} and the time for {0}; quoted literals lose their quotes.
QString joined(const QString &join, const QString &date, const QString &time)
{
    QString result;
    bool quoted = false;
    for (qsizetype index = 0; index < join.size(); ++index) {
        const QChar character = join.at(index);
        if (character == u'\'') {
            if (index + 1 < join.size() && join.at(index + 1) == u'\'') {
                result += character;
                ++index;
            } else {
                quoted = !quoted;
            }
        } else if (!quoted && character == u'{' && index + 2 < join.size() && join.at(index + 2) == u'}'
                   && (join.at(index + 1) == u'0' || join.at(index + 1) == u'1')) {
            result += join.at(index + 1) == u'1' ? date : time;
            index += 2;
        } else {
            result += character;
        }
    }
    return result;
}

} // namespace

QString conversationStatusLabel(const ConversationStatus &status)
{
    const auto known = status.known();
    if (!known)
        return status.rawValue();
    switch (*known) {
    case ConversationStatus::open:
        //: Conversation status
        //% "Open"
        return qtTrId("status.open");
    case ConversationStatus::pending:
        //: Conversation status
        //% "Pending"
        return qtTrId("status.pending");
    case ConversationStatus::resolved:
        //: Conversation status
        //% "Resolved"
        return qtTrId("status.resolved");
    case ConversationStatus::snoozed:
        //: Conversation status
        //% "Snoozed"
        return qtTrId("status.snoozed");
    }
    return status.rawValue();
}

QString savedMessageStatusLabel(const Quorvel::SavedMessageStatus &status)
{
    const auto known = status.known();
    if (!known)
        return status.rawValue();
    switch (*known) {
    case Quorvel::SavedMessageStatus::open:
        //: Status of a flagged message (follow-up to-do), not a conversation status
        //% "To do"
        return qtTrId("saved.status.todo");
    case Quorvel::SavedMessageStatus::done:
        //: Status of a flagged message: follow-up completed
        //% "Done"
        return qtTrId("saved.status.done");
    }
    return status.rawValue();
}

std::optional<QString> systemEventText(const Quorvel::Message &message)
{
    if (message.contentType != Quorvel::MessageContentType::systemEvent)
        return std::nullopt;
    //: Fallback text for a system event the app can't read
    //% "Conversation updated"
    const QString fallback = qtTrId("systemEvent.updated");
    const auto event = message.systemEvent();
    if (!event)
        return fallback;
    const QString name = event->agentName.value_or(QString()).trimmed();
    if (event->kind == SystemEvent::Kind::agentJoined) {
        if (name.isEmpty()) {
            //: System event without agent name
            //% "An agent joined the conversation"
            return qtTrId("systemEvent.agentJoinedAnonymous");
        }
        //: System event. %1 = agent name
        //% "%1 joined the conversation"
        return qtTrId("systemEvent.agentJoined").arg(name);
    }
    if (event->kind == SystemEvent::Kind::agentTransferred) {
        if (name.isEmpty()) {
            //: System event without agent name
            //% "Conversation transferred to another agent"
            return qtTrId("systemEvent.agentTransferredAnonymous");
        }
        //: System event. %1 = agent name
        //% "Conversation transferred to %1"
        return qtTrId("systemEvent.agentTransferred").arg(name);
    }
    // The rating events read as the conversation timeline words them.
    const auto line = SystemEventLine::of(*event);
    return line ? line->fullText() : fallback;
}

QString serverWordText(const QString &raw)
{
    const auto identifierCharacter = [](QChar character) {
        return (character >= u'A' && character <= u'Z') || (character >= u'0' && character <= u'9')
            || character == u'_';
    };
    const bool identifier = !raw.isEmpty() && raw.front() >= u'A' && raw.front() <= u'Z'
        && std::all_of(raw.cbegin(), raw.cend(), identifierCharacter);
    if (!identifier)
        return raw;
    QString word = raw.toLower().replace(u'_', u' ').simplified();
    word[0] = word.at(0).toUpper();
    return word;
}

QString anonymousVisitorText()
{
    //: Fallback name for a visitor without name or email
    //% "Anonymous Visitor"
    return qtTrId("conversation.anonymousVisitor");
}

QString yesterdayText()
{
    //: Inbox timestamp for a message from yesterday
    //% "Yesterday"
    return qtTrId("time.yesterday");
}

QString relativeTimestampText(const std::optional<QDateTime> &date, const QDateTime &now, const QTimeZone &timeZone)
{
    if (!date || !date->isValid())
        return {};
    const auto locale = Quorvel::AppLocalization::locale();
    const QDate day = date->toTimeZone(timeZone).date();
    const QDate today = now.toTimeZone(timeZone).date();
    if (day == today)
        return LocalizedDateText::clockTime(*date, timeZone, locale);
    if (day == today.addDays(-1))
        return yesterdayText();
    if (day.year() == today.year())
        return LocalizedDateText::numericMonthDay(*date, timeZone, locale);
    return LocalizedDateText::numericDate(*date, timeZone, locale);
}

QString absoluteTimestampText(const QDateTime &date, const QTimeZone &timeZone)
{
    const auto locale = Quorvel::AppLocalization::locale();
    return joined(dateTimeJoin(locale.locale), LocalizedDateText::numericDate(date, timeZone, locale),
                  LocalizedDateText::clockTime(date, timeZone, locale));
}

} // namespace Kestrio::DisplayTexts
