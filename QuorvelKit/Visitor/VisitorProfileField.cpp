/*
 * Gives a profile field's value as text where it has one, and names its kind.
 */
#include "QuorvelKit/Visitor/VisitorProfileField.h"

#include <array>

namespace Quorvel {

std::optional<QString> VisitorProfileField::textValue() const
{
    if (const auto *text = std::get_if<Text>(&value))
        return text->text;
    if (const auto *webView = std::get_if<WebView>(&value))
        return webView->engine;
    return std::nullopt;
}

QString rawValue(VisitorProfileField::Kind kind)
{
    // Indexed by the enumerator's number, so the order must follow Kind: deviceModel is 4 and
    // takes the fifth entry. Inserting a kind means inserting its name at the same place.
    static const std::array<const char16_t *, 14> names{
        u"email",  u"contactId", u"platform",    u"appVersion", u"deviceModel", u"os",        u"browser",
        u"source", u"ip",        u"countryCity", u"region",     u"timezone",    u"firstSeen", u"lastSeen",
    };
    return QString::fromUtf16(names.at(static_cast<std::size_t>(kind)));
}

} // namespace Quorvel
