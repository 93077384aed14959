// Decoding benchmark of the domain models: a 1 MB inbox page and a 2,000-message conversation
// detail, generated here. Each round times QJsonDocument::fromJson alone, then the kit's whole decoding
// from the bytes into the models (QuorvelJSON::decode, which parses with simdjson), then
// QJsonDocument::fromJson + reading every string, one after the other on the same bytes, and every
// result is used; rounds repeat for about two seconds. Prints, for each body, the best time of each
// with its throughput, and the median of the rounds' decode-to-parse ratios (the target: at most 1.5),
// which the machine's load moves far less than a ratio of separate runs. Parsing plus nothing but
// reading every string into a QString is the least any decoder over QJsonDocument pays. Run it from a
// Release build.

#include "Median.h"
#include "QuorvelKit/Models/ConversationDetail.h"
#include "QuorvelKit/Models/ConversationListPage.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// A fixed instant in UTC, not the current time: every date generated below is an offset from it,
// so the bodies hold the same dates on every run and in every time zone.
const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());

// Offsets count forward from `start`: 61 gives 09:01:01 UTC on 2 March 2026.
QString isoDate(int offsetSeconds)
{
    return QuorvelJSON::formatISO8601(start.addSecs(offsetSeconds));
}

// Draws once for the count and once more per word from the caller's generator, so a change to the
// ranges, or to the order of the calls, shifts every later draw and with it the rest of the body.
QString words(QRandomGenerator &random, int minimum, int maximum)
{
    static const QStringList vocabulary{u"order"_s,   u"refund"_s,  u"the"_s,     u"payment"_s,  u"please"_s,
                                        u"thanks"_s,  u"invoice"_s, u"account"_s, u"delivery"_s, u"a"_s,
                                        u"package"_s, u"address"_s, u"today"_s,   u"could"_s,    u"check"_s};
    // The upper bound of `bounded` is exclusive, hence the + 1: words(random, 3, 12) can return 12
    // words.
    const int count = static_cast<int>(random.bounded(minimum, maximum + 1));
    QStringList picked;
    for (int index = 0; index < count; ++index)
        picked.append(vocabulary.at(static_cast<qsizetype>(random.bounded(vocabulary.size()))));
    return picked.join(u' ');
}

QJsonObject contact(QRandomGenerator &random, int index)
{
    QJsonObject object{{u"id"_s, u"ct_%1"_s.arg(index)},
                       {u"name"_s, u"Visitor %1"_s.arg(index)},
                       {u"email"_s, u"visitor%1@example.test"_s.arg(index)},
                       {u"platform"_s, index % 3 == 0 ? u"ios"_s : u"web"_s},
                       {u"country"_s, u"ES"_s},
                       {u"online"_s, random.bounded(2) == 0},
                       {u"lastSeenAt"_s, isoDate(index * 37)}};
    // Only every fifth contact carries this key, so the decoder meets objects with it and objects
    // without it.
    if (index % 5 == 0)
        object.insert(u"blocked"_s, false);
    return object;
}

// The index alone decides the status, the flags, the dates and which optional keys appear; the
// generator fills in the preview, the unread count and the contact's online flag. Index 28 gets
// both a rating and a title, index 1 neither.
QJsonObject summary(QRandomGenerator &random, int index)
{
    static const QStringList statuses{u"OPEN"_s, u"PENDING"_s, u"RESOLVED"_s, u"SNOOZED"_s};
    QJsonObject object{{u"id"_s, u"conv_%1"_s.arg(index)},
                       {u"status"_s, statuses.at(index % statuses.size())},
                       {u"priority"_s, u"NORMAL"_s},
                       {u"aiHandling"_s, index % 2 == 0},
                       {u"lastMessageAt"_s, isoDate(index * 61)},
                       {u"lastMessagePreview"_s, words(random, 4, 18)},
                       {u"unreadCount"_s, static_cast<int>(random.bounded(6))},
                       {u"tags"_s, QJsonArray{u"billing"_s, u"vip"_s}},
                       {u"contact"_s, contact(random, index)}};
    if (index % 4 == 0) {
        object.insert(u"rating"_s,
                      QJsonObject{{u"status"_s, u"RATED"_s},
                                  {u"score"_s, 4},
                                  {u"ratedParty"_s, u"AI"_s},
                                  {u"source"_s, u"AUTO_CARD"_s},
                                  {u"respondedAt"_s, isoDate(index)}});
    }
    if (index % 7 == 0)
        object.insert(u"title"_s, u"Case %1"_s.arg(index));
    return object;
}

// Returns at least `targetBytes` of compact JSON, usually somewhat more, because the size is only
// known when the page is serialised and that happens once per 200 rows.
QByteArray inboxPage(int targetBytes)
{
    // A fixed seed yields the same sequence each time, so two builds are timed on identical bytes.
    QRandomGenerator random(7);
    QJsonArray rows;
    QJsonArray pinned;
    QJsonArray pinnedIds;
    QByteArray body;
    for (int index = 0; body.size() < targetBytes; ++index) {
        rows.append(summary(random, index));
        // Two pinned rows per 200 ordinary ones. Their indices start at 100000 to keep their ids
        // apart from those of the ordinary rows, and the same index goes into `pinnedIds` so that
        // the two lists agree.
        if (index % 100 == 0) {
            pinned.append(summary(random, 100000 + index));
            pinnedIds.append(u"conv_%1"_s.arg(100000 + index));
        }
        // `body` stays empty, and the loop goes on, until index 199 serialises the first 200 rows.
        // Each later pass serialises the whole page again from its first row; doing so for every
        // row would make building the page far slower.
        if (index % 200 == 199) {
            body = QJsonDocument(QJsonObject{{u"conversations"_s, rows},
                                             {u"nextCursor"_s, u"cursor_abc"_s},
                                             {u"pinnedConversations"_s, pinned},
                                             {u"pinnedIds"_s, pinnedIds}})
                       .toJson(QJsonDocument::Compact);
        }
    }
    return body;
}

// The sender follows the index in a cycle of five, with CONTACT in it twice: 0 and 3 are CONTACT,
// 1 AGENT, 2 AI, 4 SYSTEM. The other conditions use different divisors, so the optional keys fall
// on differing senders.
QJsonObject message(QRandomGenerator &random, int index)
{
    static const QStringList senders{u"CONTACT"_s, u"AGENT"_s, u"AI"_s, u"CONTACT"_s, u"SYSTEM"_s};
    const QString &sender = senders.at(index % senders.size());
    QJsonObject object{{u"id"_s, u"msg_%1"_s.arg(index)},
                       {u"senderType"_s, sender},
                       {u"contentType"_s, sender == u"SYSTEM" ? u"SYSTEM_EVENT"_s : u"TEXT"_s},
                       {u"isInternal"_s, index % 11 == 0},
                       {u"createdAt"_s, isoDate(index * 45)}};
    // The content of a system event is itself JSON held in a string, so its quotes are escaped in
    // the body and a decoder has to unescape them.
    if (sender == u"SYSTEM")
        object.insert(u"content"_s, uR"({"kind":"agent_joined","agentName":"Mira"})"_s);
    else
        object.insert(u"content"_s, words(random, 3, 40));
    if (sender != u"CONTACT")
        object.insert(u"senderId"_s, u"ag_5"_s);
    if (index % 3 == 0)
        object.insert(u"readAt"_s, isoDate(index * 45 + 20));
    if (index % 13 == 0) {
        object.insert(u"attachments"_s,
                      QJsonArray{QJsonObject{{u"fileId"_s, u"f%1"_s.arg(index)},
                                             {u"url"_s, u"/files/f%1/voice.m4a"_s.arg(index)},
                                             {u"name"_s, u"voice.m4a"_s},
                                             {u"mimeType"_s, u"audio/mp4"_s},
                                             {u"size"_s, 90112}}});
        object.insert(u"transcripts"_s,
                      QJsonObject{{u"0"_s, QJsonObject{{u"status"_s, u"DONE"_s}, {u"text"_s, words(random, 5, 20)}}}});
    } else {
        // The attachments key is present in every message, if only as an empty array, while
        // transcripts and quotedMessage are left out where they don't apply.
        object.insert(u"attachments"_s, QJsonArray());
    }
    if (index % 17 == 0) {
        object.insert(u"quotedMessage"_s,
                      QJsonObject{{u"id"_s, u"msg_%1"_s.arg(index - 1)},
                                  {u"senderType"_s, u"CONTACT"_s},
                                  {u"content"_s, words(random, 3, 12)}});
    }
    // AI messages are those with index % 5 == 2, odd and even in turn, so both kinds occur: 2
    // gives KEYWORD, 7 gives FAQ.
    if (sender == u"AI") {
        object.insert(u"autoKind"_s, index % 2 == 0 ? u"KEYWORD"_s : u"FAQ"_s);
        object.insert(u"metadata"_s,
                      QJsonObject{{u"aiTrace"_s, QJsonObject{{u"v"_s, 1}, {u"steps"_s, QJsonArray{u"kb_search"_s}}}}});
    }
    return object;
}

// The messages are generated before the summary, and both draw from one generator, so swapping the
// two steps would change the bytes.
QByteArray conversationDetail(int messageCount)
{
    QRandomGenerator random(11);
    QJsonArray messages;
    for (int index = 0; index < messageCount; ++index)
        messages.append(message(random, index));
    // A summary serves as the base: the two last-message keys are taken out and the detail's own
    // keys added. Index 1 gives it no rating and no title.
    QJsonObject conversation = summary(random, 1);
    conversation.remove(u"lastMessageAt"_s);
    conversation.remove(u"lastMessagePreview"_s);
    conversation.insert(u"createdAt"_s, isoDate(0));
    conversation.insert(u"assignedAgentId"_s, u"ag_5"_s);
    conversation.insert(u"messages"_s, messages);
    conversation.insert(u"hasMoreMessages"_s, true);
    return QJsonDocument(QJsonObject{{u"conversation"_s, conversation}}).toJson(QJsonDocument::Compact);
}

// Seconds taken by the work.
double secondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// Reads every string of a value into a QString, as any decoder into QString fields must.
qsizetype readEveryString(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().size();
    // Numbers, booleans and nulls count as 0, and object keys are not counted. The sum gives the
    // caller a result to check.
    qsizetype characters = 0;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto member = object.constBegin(); member != object.constEnd(); ++member)
            characters += readEveryString(member.value());
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValueConstRef element : array)
            characters += readEveryString(element);
    }
    return characters;
}

// `T` must be the model that matches the body's outermost object, and must have an equality
// operator.
template<typename T>
void measure(const char *name, const QByteArray &body)
{
    // Every result is used, so that none of the work is optimised away.
    const auto parse = [&body] {
        if (QJsonDocument::fromJson(body).isNull())
            std::abort();
    };
    // One parser for every round, as the API client keeps one for every reply it reads.
    JSONParser parser;
    // The time of this step also covers comparing the value with itself and destroying it, since
    // both happen before the lambda returns.
    const auto decode = [&body, &parser] {
        const T value = QuorvelJSON::decode<T>(body, parser);
        if (!(value == value))
            std::abort();
    };
    // Parses the bytes again, so its time is parsing plus reading and compares directly with
    // `parse`. A body whose root is not an object yields no characters and aborts.
    const auto strings = [&body] {
        if (readEveryString(QJsonDocument::fromJson(body).object()) == 0)
            std::abort();
    };
    std::vector<double> parses;
    std::vector<double> decodes;
    std::vector<double> stringReads;
    std::vector<double> ratios;
    QElapsedTimer total;
    total.start();
    // Runs at least 5 rounds however slow they are, then stops at 2 seconds or 200 rounds,
    // whichever comes first. Rounds of 5 ms end at 200 after about one second; rounds of one
    // second end after 5.
    while (ratios.size() < 5 || (total.elapsed() < 2000 && ratios.size() < 200)) {
        parses.push_back(secondsOf(parse));
        decodes.push_back(secondsOf(decode));
        stringReads.push_back(secondsOf(strings));
        // Both times come from the same round, so a slow spell of the machine tends to weigh on
        // both and largely cancels out.
        ratios.push_back(decodes.back() / parses.back());
    }
    // Other load on the machine can only lengthen a run, so the shortest is the closest to the
    // work's own cost. At least 5 rounds have run, so the vectors are not empty here.
    const double bestParse = *std::min_element(parses.begin(), parses.end());
    const double bestDecode = *std::min_element(decodes.begin(), decodes.end());
    const double bestStrings = *std::min_element(stringReads.begin(), stringReads.end());
    // Not the quotient of the two best times printed beside it, so the figures on the line need
    // not agree exactly. A ratio of 1.35 prints as "decode adds 35%".
    const double ratio = median(ratios);
    // Decimal megabytes: 1,000,000 bytes parsed in 4 ms print as 250 MB/s.
    const double megabytes = static_cast<double>(body.size()) / 1e6;
    std::printf("%-28s %8.3f MB   fromJson %8.2f ms %7.1f MB/s   parse+decode %8.2f ms %7.1f MB/s   ratio %.2f "
                "(decode adds %.0f%%; median of %zu rounds)\n",
                name, megabytes, bestParse * 1e3, megabytes / bestParse, bestDecode * 1e3, megabytes / bestDecode,
                ratio, (ratio - 1) * 100, ratios.size());
    std::printf("%-28s %8s      fromJson + every string read as QString %8.2f ms, ratio %.2f\n", "", "",
                bestStrings * 1e3, bestStrings / bestParse);
}

} // namespace

// Both bodies are built before the first measurement, so generating them is in no figure. The
// ratio is printed but not checked against the target: the exit code is 0 even when it is missed.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray page = inboxPage(1000 * 1000);
    const QByteArray detail = conversationDetail(2000);
    std::printf("Model decoding (parse, decode and string reads alternating)\n");
    measure<ConversationListPage>("inbox page", page);
    measure<ConversationDetailResponse>("detail, 2000 messages", detail);
    return 0;
}
