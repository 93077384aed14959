#include "Rating/ConversationRatingViewModel.h"

#include "Controls/LanguageChange.h"

#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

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

//! The sections as QML reads them. A section's rows come in the order of their kinds (status line
//! or score, comment, details), so each kind is its own list and is drawn by its own component.
QVariantList sectionsForQml(const QList<RatingSection> &sections)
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

} // namespace

ConversationRatingViewModel::ConversationRatingViewModel(QObject *parent) : QObject(parent)
{
    LanguageChange::notify(this, &ConversationRatingViewModel::badgeLabelChanged,
                           &ConversationRatingViewModel::sectionsChanged);
}

void ConversationRatingViewModel::setRating(const std::optional<Quorvel::ConversationRating> &rating)
{
    if (m_rating == rating)
        return;
    m_rating = rating;
    emit ratingChanged();
    emit badgeLabelChanged();
    emit sectionsChanged();
}

void ConversationRatingViewModel::setContactName(const QString &name)
{
    if (m_contactName == name)
        return;
    m_contactName = name;
    emit sectionsChanged();
}

std::optional<RatingBadge> ConversationRatingViewModel::badge() const
{
    if (!m_rating)
        return std::nullopt;
    return RatingBadge::forRating(*m_rating);
}

QString ConversationRatingViewModel::badgeStar() const
{
    const std::optional<RatingBadge> shown = badge();
    return shown && shown->symbol == RatingBadge::Symbol::starFill ? u"★"_s : u"☆"_s;
}

bool ConversationRatingViewModel::badgeSlashed() const
{
    const std::optional<RatingBadge> shown = badge();
    return shown && shown->symbol == RatingBadge::Symbol::starSlash;
}

QString ConversationRatingViewModel::badgeScore() const
{
    const std::optional<RatingBadge> shown = badge();
    return shown && shown->score ? QString::number(*shown->score) : QString();
}

bool ConversationRatingViewModel::badgeRated() const
{
    const std::optional<RatingBadge> shown = badge();
    return shown && shown->isRated;
}

QString ConversationRatingViewModel::badgeLabel() const
{
    const std::optional<RatingBadge> shown = badge();
    return shown ? shown->accessibleLabel : QString();
}

QVariantList ConversationRatingViewModel::sections() const
{
    if (!m_rating)
        return {};
    return sectionsForQml(ratingSections(*m_rating, m_contactName, false));
}

} // namespace Kestrio
