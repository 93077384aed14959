/*
 * Turns a contact's raw platform and country into display tags. The constructors drop blank values
 * first and pass the rest to the two label functions, which trim again because they can also be
 * called directly.
 */
#include "QuorvelKit/Models/ContactOriginTags.h"

#include "QuorvelKit/Models/Contact.h"
#include "QuorvelKit/Models/TrimmedText.h"

#include <array>

namespace Quorvel {

namespace {

// One label with the codes that lead to it. Keys must be in lower case, since the code is lowered
// before the comparison; five is the longest row, and shorter ones are padded with empty views.
struct PlatformRow {
    std::array<QStringView, 5> keys;
    QStringView label;
};

// Rows are tried in order; the first whose keys hold the lower-cased code gives the label.
constexpr std::array<PlatformRow, 6> platformRows{{
    {{u"ios", u"ipad", u"ipados", u"iphone"}, u"iOS"},
    {{u"macos_appstore", u"mas", u"macappstore", u"macos-appstore", u"macos_mas"}, u"Mac App Store"},
    {{u"macos", u"mac", u"osx", u"mac os"}, u"macOS"},
    {{u"android"}, u"Android"},
    {{u"windows", u"win"}, u"Windows"},
    {{u"web"}, u"Web"},
}};

} // namespace

ContactOriginTags::ContactOriginTags(const std::optional<QString> &platform, const std::optional<QString> &country)
{
    if (const auto name = trimmedNonEmpty(country))
        m_country = countryLabel(*name);
    if (const auto code = trimmedNonEmpty(platform))
        m_platform = platformLabel(*code);
}

ContactOriginTags::ContactOriginTags(const Contact &contact) : ContactOriginTags(contact.platform, contact.country)
{
}

QString ContactOriginTags::countryLabel(QStringView country)
{
    const QStringView trimmed = country.trimmed();
    const auto asciiLetter = [](QChar character) {
        return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z');
    };
    // Only two ASCII letters count as a code: "de" becomes "DE", while "Peru" or a two-character
    // name in another script is returned as written.
    if (trimmed.size() == 2 && asciiLetter(trimmed.at(0)) && asciiLetter(trimmed.at(1)))
        return trimmed.toString().toUpper();
    return trimmed.toString();
}

QString ContactOriginTags::platformLabel(QStringView platform)
{
    const QStringView trimmed = platform.trimmed();
    // "iPadOS" is looked up as "ipados" and gives "iOS"; "linux" matches no row and comes back as
    // "LINUX".
    const QString key = trimmed.toString().toLower();
    for (const PlatformRow &row : platformRows) {
        // Rows with fewer keys are padded with empty views, which must not match an empty code.
        for (const QStringView candidate : row.keys) {
            if (!candidate.isEmpty() && candidate == key)
                return row.label.toString();
        }
    }
    return trimmed.toString().toUpper();
}

ContactOriginTags ContactOriginTags::withoutPlatform() const
{
    // Works on a copy, so the tags it is called on keep their platform.
    ContactOriginTags copy = *this;
    copy.m_platform.reset();
    return copy;
}

} // namespace Quorvel
