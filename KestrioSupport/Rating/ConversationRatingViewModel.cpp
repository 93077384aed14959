/*
 * Turns a loaded rating and the visitor's name into values QML can bind to. No derived value is
 * stored: getters compute theirs on each read, through badge() for the toolbar and
 * ratingSections() for the sheet. The setters' signals therefore tell bindings when to read again.
 */
#include "Rating/ConversationRatingViewModel.h"

#include "Controls/LanguageChange.h"

using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

ConversationRatingViewModel::ConversationRatingViewModel(QObject *parent) : QObject(parent)
{
    // Only the label and the sections hold translated text; star, slash, score and colour stay the
    // same in every language.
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
    // The name appears only as the sections' header, so the badge needs no signal.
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
    // A slashed badge gets the outlined star too; badgeSlashed() tells the two apart.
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
    // False asks for separate sections instead of the single compact one.
    return ratingSectionsForQml(ratingSections(*m_rating, m_contactName, false));
}

} // namespace Kestrio
