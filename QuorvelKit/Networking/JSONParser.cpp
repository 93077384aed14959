#include "QuorvelKit/Networking/JSONParser.h"

#include "QuorvelKit/Networking/JSONNodeAccess.h"

#include <algorithm>
#include <string_view>

namespace Quorvel {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// QJsonDocument refuses a text nested deeper than 1024; simdjson refuses it no later, so nothing
// that QJsonDocument refuses for its depth is taken.
static_assert(simdjson::DEFAULT_MAX_DEPTH <= 1024);

// Whether a number written with a fraction or an exponent came out zero anywhere in the value:
// "0.0" reads well in QJsonDocument, but "1e-400" is refused there, and the two look the same here.
bool holdsZeroFraction(const element &value)
{
    switch (value.type()) {
    case element_type::DOUBLE:
        return double(value) == 0;
    case element_type::ARRAY: {
        const simdjson::dom::array array(value);
        return std::any_of(array.begin(), array.end(), [](const element child) { return holdsZeroFraction(child); });
    }
    case element_type::OBJECT: {
        const simdjson::dom::object object(value);
        return std::any_of(object.begin(), object.end(),
                           [](const simdjson::dom::key_value_pair member) { return holdsZeroFraction(member.value); });
    }
    default:
        return false;
    }
}

// Looked for with the standard library, whose search skips ahead to the mark's first byte, which
// JSON texts rarely hold; Qt's search of a 1 MB body took as long as a fifth of its parse.
bool holdsByteOrderMark(QByteArrayView text)
{
    const std::string_view bytes(text.data(), static_cast<std::size_t>(text.size()));
    return bytes.find("\xef\xbb\xbf") != std::string_view::npos;
}

} // namespace

JSONParser::JSONParser() : m_parser(std::make_unique<simdjson::dom::parser>())
{
}

JSONParser::JSONParser(JSONParser &&) noexcept = default;
JSONParser &JSONParser::operator=(JSONParser &&) noexcept = default;
JSONParser::~JSONParser() = default;

std::optional<JSONNode> JSONParser::parse(QByteArrayView text)
{
    // An empty text is no JSON; and simdjson would copy from its null data. QJsonDocument drops a
    // byte-order mark written raw at the start of a string, where simdjson keeps it; such a mark
    // anywhere is rare enough to leave the whole text to QJsonDocument.
    if (text.isEmpty() || holdsByteOrderMark(text))
        return std::nullopt;
    element root;
    if (m_parser->parse(text.data(), static_cast<std::size_t>(text.size())).get(root) != simdjson::SUCCESS)
        return std::nullopt;
    if ((root.type() != element_type::OBJECT && root.type() != element_type::ARRAY) || holdsZeroFraction(root))
        return std::nullopt;
    return JSONNodeAccess::wrap(root);
}

} // namespace Quorvel
