/*
 * Picks the fullest of three badge lines that fits the room a row has, by adding up piece widths
 * and trying the lines from the fullest down. It keeps no state, so the same widths always give
 * the same variant.
 */
#include "Inbox/ConversationBadgeRowFit.h"

#include <QJSEngine>

#include <initializer_list>

namespace Kestrio {

namespace {

//! The width of a line of these pieces, a piece of width 0 being absent.
double lineWidth(std::initializer_list<double> pieces, double spacing)
{
    double width = 0;
    int count = 0;
    for (const double piece : pieces) {
        if (piece <= 0)
            continue;
        width += piece;
        ++count;
    }
    // Spacing goes only between pieces that are there: widths 40, 0 and 60 with spacing 6 make 40
    // + 60 + 6 = 106, while one piece alone adds none.
    return count > 1 ? width + spacing * (count - 1) : width;
}

} // namespace

ConversationBadgeRowFit::ConversationBadgeRowFit(QObject *parent) : QObject(parent)
{
}

ConversationBadgeRowFit *ConversationBadgeRowFit::create(QQmlEngine *, QJSEngine *)
{
    return new ConversationBadgeRowFit(nullptr); // the engine owns it
}

ConversationBadgeRowFit::Variant ConversationBadgeRowFit::choose(const Widths &widths, double available)
{
    // A line exactly as wide as the room still fits.
    if (lineWidth({widths.platform, widths.country, widths.others}, widths.spacing) <= available)
        return AllTags;
    if (lineWidth({widths.country, widths.others}, widths.spacing) <= available)
        return CountryOnly;
    return NoTags;
}

ConversationBadgeRowFit::Variant ConversationBadgeRowFit::variantFor(double available, double platform, double country,
                                                                     double others, double spacing)
{
    return choose({.platform = platform, .country = country, .others = others, .spacing = spacing}, available);
}

} // namespace Kestrio
