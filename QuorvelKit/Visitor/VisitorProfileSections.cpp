/*
 * Turns a visitor record into the profile's sections of typed fields: identity, device, location
 * and timestamps. build() first derives the location hints, then appends fields in display order,
 * skipping blank texts and dates before the presence floor. Whether the chat is embedded in an app
 * shapes several fields at once: the browser becomes a web view, the source becomes an app embed,
 * and the time zone's own origin becomes the device.
 */
#include "QuorvelKit/Visitor/VisitorProfileSections.h"

#include "QuorvelKit/Models/ContactOriginTags.h"
#include "QuorvelKit/Visitor/VisitorPresence.h"

namespace Quorvel {

namespace {

using Field = VisitorProfileField;
using Kind = VisitorProfileField::Kind;

//! The trimmed text, when something is left of it.
std::optional<QString> counted(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

void appendText(QList<Field> &fields, Kind kind, const std::optional<QString> &text)
{
    // The trimmed text is what gets stored, so " 1.2 " is shown as "1.2" and a blank text adds no
    // field.
    if (const auto value = counted(text))
        fields.append({kind, Field::Text{*value}, std::nullopt});
}

//! A date field, only for a date not earlier than the presence floor.
void appendDate(QList<Field> &fields, Kind kind, const std::optional<QDateTime> &date)
{
    if (date && *date >= VisitorPresence::lastSeenFloor())
        fields.append({kind, Field::Date{*date}, std::nullopt});
}

} // namespace

VisitorLocationHints VisitorLocationHints::of(const Visitor &visitor)
{
    return of(visitor.country, visitor.city, visitor.region, visitor.timezone, visitor.timezoneSource,
              visitor.timezoneCountryConflict);
}

VisitorLocationHints VisitorLocationHints::of(const std::optional<QString> &country, const std::optional<QString> &city,
                                              const std::optional<QString> &region,
                                              const std::optional<QString> &timezone,
                                              std::optional<VisitorTimezoneSource> timezoneSource,
                                              std::optional<bool> timezoneCountryConflict)
{
    VisitorLocationHints hints;
    // Set before the source and the conflict hint, which both depend on whether a usable time zone
    // is left.
    hints.timezone = counted(timezone);
    // A source without a usable time zone says nothing.
    hints.timezoneSource = hints.timezone ? timezoneSource : std::nullopt;
    const bool hasLocation = counted(country) || counted(city) || counted(region);
    // The flag's presence counts, not its value: a city with a conflict flag of false still shows
    // the hint, while an absent flag hides it.
    hints.showsIpApproximate = hasLocation && timezoneCountryConflict.has_value();
    // Needs a conflict of true and the browser as source. An empty source never equals `browser`,
    // so a blank time zone suppresses the conflict as well.
    hints.showsTimezoneConflict
        = timezoneCountryConflict.value_or(false) && hints.timezoneSource == VisitorTimezoneSource::browser;
    return hints;
}

VisitorProfileSections VisitorProfileSections::build(const Visitor &visitor, bool includeDomain)
{
    const VisitorLocationHints hints = VisitorLocationHints::of(visitor);
    const bool appEmbed = visitor.isAppEmbed.value_or(false);
    VisitorProfileSections sections;

    // The verified mark hangs on the email field, so without a usable address it is not shown,
    // whatever emailVerified says.
    if (const auto email = counted(visitor.email)) {
        sections.identity.append({Kind::email, Field::Text{*email},
                                  visitor.emailVerified.value_or(false)
                                      ? std::optional<Field::Detail>(Field::EmailVerified{})
                                      : std::nullopt});
    }
    appendText(sections.identity, Kind::contactId, visitor.id);

    // counted() only picks here: a blank label falls back to the raw platform, and appendText
    // trims whichever was chosen.
    appendText(sections.device, Kind::platform,
               counted(visitor.platformLabel) ? visitor.platformLabel : visitor.platform);
    appendText(sections.device, Kind::appVersion, visitor.appVersion);
    // The code decides whether there is a field at all; a friendly name without a code adds
    // nothing. Name "Tablet Mini" with code "TM-4" shows the name with the code as detail, while
    // an equal or blank name leaves the code alone.
    if (const auto code = counted(visitor.deviceModel)) {
        const auto name = counted(visitor.deviceModelName);
        if (name && *name != *code)
            sections.device.append({Kind::deviceModel, Field::Text{*name}, Field::ModelCode{*code}});
        else
            sections.device.append({Kind::deviceModel, Field::Text{*code}, std::nullopt});
    }
    appendText(sections.device, Kind::os, visitor.os);
    if (const auto browser = counted(visitor.browser)) {
        if (appEmbed)
            sections.device.append({Kind::browser, Field::WebView{*browser}, std::nullopt});
        else
            sections.device.append({Kind::browser, Field::Text{*browser}, std::nullopt});
    }

    const auto domain = includeDomain ? counted(visitor.domain) : std::nullopt;
    // An app embed gets its source field even without a domain, which is then only a detail.
    // Outside an app the domain is the value itself, and without one there is no source field.
    if (appEmbed) {
        sections.location.append({Kind::source, Field::AppEmbed{},
                                  domain ? std::optional<Field::Detail>(Field::Via{*domain}) : std::nullopt});
    } else if (domain) {
        sections.location.append({Kind::source, Field::Text{*domain}, std::nullopt});
    }
    appendText(sections.location, Kind::ip, visitor.ip);
    QStringList place;
    const std::optional<QString> country = counted(visitor.country);
    // Keeps the country before the city and skips what is blank, so the separator appears only
    // when both are present: a label "France" and "Lyon" give "France / Lyon", the city alone
    // "Lyon".
    for (const auto &part :
         {country ? std::optional(ContactOriginTags::countryLabel(*country)) : std::nullopt, counted(visitor.city)}) {
        if (part)
            place.append(*part);
    }
    if (!place.isEmpty())
        sections.location.append({Kind::countryCity, Field::Text{place.join(u" / ")}, std::nullopt});
    appendText(sections.location, Kind::region, visitor.region);
    // What the device reports in an app is the device's own time zone, not a browser's.
    const VisitorTimezoneOrigin ownOrigin = appEmbed ? VisitorTimezoneOrigin::device : VisitorTimezoneOrigin::browser;
    if (hints.timezone) {
        std::optional<Field::Detail> origin;
        // A time zone of unknown source is still listed, just without an origin note.
        if (hints.timezoneSource) {
            origin = Field::TimezoneOriginNote{
                *hints.timezoneSource == VisitorTimezoneSource::ip ? VisitorTimezoneOrigin::ip : ownOrigin};
        }
        sections.location.append({Kind::timezone, Field::Text{*hints.timezone}, origin});
    }

    sections.showsIpApproximate = hints.showsIpApproximate;
    // Holds ownOrigin and not the hint's source: the hint requires a browser source, but in an
    // embedded app the conflict is attributed to the device.
    if (hints.showsTimezoneConflict)
        sections.timezoneConflict = ownOrigin;
    sections.customAttributeRows = visitor.customAttributeRows;

    // The section stays empty when both dates are absent or lie before the floor.
    appendDate(sections.timestamps, Kind::firstSeen, visitor.firstSeenAt);
    appendDate(sections.timestamps, Kind::lastSeen, visitor.lastSeenAt);
    return sections;
}

} // namespace Quorvel
