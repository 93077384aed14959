#pragma once

#include "QuorvelKit/Networking/JSONNode.h"

#include <simdjson.h>

#include <bit>
#include <type_traits>

namespace Quorvel {

//! Between the parser's own values and JSONNode; only the files that call the parser include it.
struct JSONNodeAccess {
    using Handle = decltype(JSONNode::m_handle);
    static_assert(sizeof(simdjson::dom::element) == sizeof(Handle)
                  && alignof(simdjson::dom::element) <= alignof(JSONNode)
                  && std::is_trivially_copyable_v<simdjson::dom::element>);

    [[nodiscard]] static JSONNode wrap(const simdjson::dom::element &element)
    {
        JSONNode node;
        node.m_handle = std::bit_cast<Handle>(element);
        return node;
    }

    [[nodiscard]] static simdjson::dom::element unwrap(const JSONNode &node)
    {
        return std::bit_cast<simdjson::dom::element>(node.m_handle);
    }
};

} // namespace Quorvel
