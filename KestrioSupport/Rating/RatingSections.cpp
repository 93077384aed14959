#include "Rating/RatingSections.h"

#include "Controls/DisplayTexts.h"
#include "Controls/NonEmptyTrimmed.h"

#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;
using Quorvel::ConversationRating;
using Status = Quorvel::ConversationRating::Status;
using RatedParty = Quorvel::ConversationRating::RatedParty;
using Source = Quorvel::ConversationRating::Source;

namespace Kestrio {

namespace {

const QString emDash = QStringLiteral("\u2014");

RatingRow row(RatingRow::Kind kind, const QString &title, const QString &text)
{
    RatingRow result;
    result.kind = kind;
    result.title = title;
    result.text = text;
    return result;
}

RatingRow statusLine(RatingRow::Symbol symbol, const QString &title, const QString &detail)
{
    RatingRow line = row(RatingRow::Kind::status, title, detail);
    line.symbol = symbol;
    return line;
}

RatingSection section(const std::optional<QString> &header, const QList<RatingRow> &rows,
                      const std::optional<QString> &footer = std::nullopt)
{
    RatingSection result;
    result.header = header;
    result.rows = rows;
    result.footer = footer;
    return result;
}

QString notRatedText()
{
    //: Rating status line title when the visitor gave no rating
    //% "Not rated"
    return qtTrId("Not rated");
}

//! The status line of every status but rated, or the score block of a rated conversation.
RatingRow firstRow(const ConversationRating &rating)
{
    const std::optional<Status::Known> status = rating.status.known();
    if (!status) {
        //: Rating status the app does not know. %1 = raw status from the server
        //% "Rating status: %1"
        const QString title = qtTrId("Rating status: %1").arg(rating.status.rawValue());
        return statusLine(RatingRow::Symbol::questionmarkCircle, title, QString());
    }
    switch (*status) {
    case Status::requested: {
        //: Rating status line title: the card was sent and is awaited
        //% "Rating card sent"
        const QString title = qtTrId("Rating card sent");
        //: Detail under "Rating card sent"
        //% "Waiting for the visitor to respond."
        return statusLine(RatingRow::Symbol::paperplane, title, qtTrId("Waiting for the visitor to respond."));
    }
    case Status::endedWithoutRating:
        //: Detail under "Not rated" when the visitor ended the chat
        //% "The visitor ended the conversation without rating it."
        return statusLine(RatingRow::Symbol::xmarkCircle, notRatedText(),
                          qtTrId("The visitor ended the conversation without rating it."));
    case Status::dismissed:
        //: Detail under "Not rated" when the visitor dismissed the card
        //% "The visitor chose to keep chatting instead of rating."
        return statusLine(RatingRow::Symbol::bubbles, notRatedText(),
                          qtTrId("The visitor chose to keep chatting instead of rating."));
    case Status::expired: {
        //: Rating status line title
        //% "Rating card expired"
        const QString title = qtTrId("Rating card expired");
        //: Detail under "Rating card expired"
        //% "The visitor didn’t respond before the card expired."
        return statusLine(RatingRow::Symbol::clockBadgeXmark, title,
                          qtTrId("The visitor didn’t respond before the card expired."));
    }
    case Status::rated:
        break;
    }
    RatingRow score = row(RatingRow::Kind::score, QString(), QString());
    score.score = rating.score;
    if (rating.score) {
        //: The visitor's score under the stars. %1 = score
        //% "%1 out of 5"
        score.title = qtTrId("%1 out of 5").arg(*rating.score);
        //: Screen-reader label of the star row. %1 = score
        //% "%1 out of 5 stars"
        score.starsLabel = qtTrId("%1 out of 5 stars").arg(*rating.score);
    } else {
        //: Shown instead of the stars when the score is missing
        //% "Rated, but the score couldn’t be read."
        score.title = qtTrId("Rated, but the score couldn’t be read.");
        score.isPlaceholder = true;
    }
    return score;
}

RatingRow detailRow(const QString &title, const QString &value)
{
    return row(RatingRow::Kind::detail, title, value);
}

QString ratedPartyText(const ConversationRating &rating)
{
    const std::optional<QString> name = nonEmptyTrimmed(rating.ratedAgentName.value_or(QString()));
    if (!rating.ratedParty)
        return name.value_or(emDash);
    const std::optional<RatedParty::Known> party = rating.ratedParty->known();
    if (!party)
        return DisplayTexts::serverWordText(rating.ratedParty->rawValue());
    switch (*party) {
    case RatedParty::agent:
        //: Rated party: an agent whose name is unknown
        //% "An agent"
        return name.value_or(qtTrId("rating.sheet.ratedAgentFallback"));
    case RatedParty::ai:
        //: Sender label on AI messages
        //% "AI Assistant"
        return qtTrId("message.sender.ai");
    case RatedParty::none:
        //: Rated party: nobody handled the conversation
        //% "No one (no agent handled it)"
        return qtTrId("rating.sheet.ratedNoOne");
    }
    return rating.ratedParty->rawValue();
}

QString sourceText(const ConversationRating &rating)
{
    if (!rating.source)
        return emDash;
    const std::optional<Source::Known> source = rating.source->known();
    if (!source)
        return rating.source->rawValue();
    switch (*source) {
    case Source::visitorSelf:
        //: Rating source: the visitor ended the chat and rated
        //% "Visitor ended the chat"
        return qtTrId("rating.sheet.sourceVisitor");
    case Source::agentCard:
        //: Rating source
        //% "Rating card sent by an agent"
        return qtTrId("rating.sheet.sourceAgentCard");
    case Source::autoCard:
        //: Rating source
        //% "Automatic rating card"
        return qtTrId("rating.sheet.sourceAutoCard");
    }
    return rating.source->rawValue();
}

//! The comment block, then who was rated and where the rating came from.
QList<RatingRow> ratedBlock(const ConversationRating &rating)
{
    //: Label above the visitor's rating comment
    //% "Comment"
    RatingRow comment = row(RatingRow::Kind::comment, qtTrId("Comment"), QString());
    if (const std::optional<QString> text = nonEmptyTrimmed(rating.comment.value_or(QString()))) {
        comment.text = *text;
    } else {
        //: The visitor left no comment with the rating
        //% "No comment left"
        comment.text = qtTrId("No comment left");
        comment.isPlaceholder = true;
    }
    //: Row title: who was rated (an agent, the AI, nobody)
    //% "Rated"
    const RatingRow rated = detailRow(qtTrId("Rated"), ratedPartyText(rating));
    //: Row title: how the rating was asked for
    //% "Source"
    return {comment, rated, detailRow(qtTrId("Source"), sourceText(rating))};
}

QList<RatingRow> timeRows(const ConversationRating &rating, const QTimeZone &timeZone)
{
    QList<RatingRow> rows;
    if (rating.requestedAt) {
        //: Row title: when the rating was asked for
        //% "Requested"
        rows.append(detailRow(qtTrId("Requested"), DisplayTexts::absoluteTimestampText(*rating.requestedAt, timeZone)));
    }
    if (rating.respondedAt) {
        //: Row title: when the visitor answered
        //% "Responded"
        rows.append(detailRow(qtTrId("Responded"), DisplayTexts::absoluteTimestampText(*rating.respondedAt, timeZone)));
    }
    return rows;
}

} // namespace

QList<RatingSection> ratingSections(const ConversationRating &rating, const QString &headerTitle, bool compact,
                                    const QTimeZone &timeZone)
{
    // Only a rated conversation has a comment, a rated party and a source worth showing, even when
    // the data carry them for another status.
    const bool isRated = rating.status == Status::rated;
    const QList<RatingRow> times = timeRows(rating, timeZone);
    if (compact) {
        RatingSection only = section(headerTitle, {firstRow(rating)});
        if (isRated)
            only.rows.append(ratedBlock(rating));
        only.rows.append(times);
        return {only};
    }
    QList<RatingSection> sections{section(headerTitle, {firstRow(rating)})};
    if (isRated)
        sections.append(section(std::nullopt, ratedBlock(rating)));
    if (!times.isEmpty()) {
        //: Footer under the rating times
        //% "Times are shown in your local time zone."
        sections.append(section(std::nullopt, times, qtTrId("Times are shown in your local time zone.")));
    }
    return sections;
}

namespace {

QString kindName(RatingRow::Kind kind)
{
    switch (kind) {
    case RatingRow::Kind::status:
        return u"status"_s;
    case RatingRow::Kind::score:
        return u"score"_s;
    case RatingRow::Kind::comment:
        return u"comment"_s;
    case RatingRow::Kind::detail:
        break;
    }
    return u"detail"_s;
}

//! The bundled glyph that stands for the symbol.
QString glyph(RatingRow::Symbol symbol)
{
    switch (symbol) {
    case RatingRow::Symbol::paperplane:
        return u"➤"_s;
    case RatingRow::Symbol::xmarkCircle:
        return u"⊗"_s;
    case RatingRow::Symbol::bubbles:
        return u"❞"_s;
    case RatingRow::Symbol::clockBadgeXmark:
        return u"⌛"_s;
    case RatingRow::Symbol::questionmarkCircle:
        return u"?"_s;
    case RatingRow::Symbol::none:
        break;
    }
    return {};
}

QVariantMap rowForQml(const RatingRow &row)
{
    return QVariantMap{
        {u"symbol"_s, glyph(row.symbol)},
        {u"title"_s, row.title},
        {u"text"_s, row.text},
        {u"hasScore"_s, row.score.has_value()},
        {u"score"_s, row.score.value_or(0)},
        {u"starsLabel"_s, row.starsLabel},
        {u"isPlaceholder"_s, row.isPlaceholder},
    };
}

} // namespace

// A section's rows come in the order of their kinds (status line or score, comment, details), so
// each kind is its own list and is drawn by its own component.
QVariantList ratingSectionsForQml(const QList<RatingSection> &sections)
{
    QVariantList list;
    list.reserve(sections.size());
    for (const RatingSection &section : sections) {
        QVariantMap rowsByKind{{u"status"_s, QVariantList()},
                               {u"score"_s, QVariantList()},
                               {u"comment"_s, QVariantList()},
                               {u"detail"_s, QVariantList()}};
        for (const RatingRow &row : section.rows) {
            QVariantList rows = rowsByKind.value(kindName(row.kind)).toList();
            rows.append(rowForQml(row));
            rowsByKind.insert(kindName(row.kind), rows);
        }
        list.append(QVariantMap{
            {u"header"_s, section.header.value_or(QString())},
            {u"hasHeader"_s, section.header.has_value()},
            {u"footer"_s, section.footer.value_or(QString())},
            {u"hasFooter"_s, section.footer.has_value()},
            {u"rows"_s, rowsByKind},
        });
    }
    return list;
}

} // namespace Kestrio
