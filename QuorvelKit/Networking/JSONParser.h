#pragma once

#include "QuorvelKit/Networking/JSONNode.h"

#include <QByteArrayView>

#include <memory>
#include <optional>

namespace simdjson::dom {
class parser;
} // namespace simdjson::dom

namespace Quorvel {

//! Parses JSON texts with simdjson, from which decoding a large body takes about as long as
//! QJsonDocument takes to parse it alone. It keeps its buffers from one text to the next: a large
//! body parsed into fresh memory pays for every page it touches, which costs more than the parse.
//! Only a text that QJsonDocument reads to the very same values is taken.
class JSONParser {
public:
    JSONParser();
    JSONParser(JSONParser &&) noexcept;
    JSONParser &operator=(JSONParser &&) noexcept;
    ~JSONParser();

    //! The top-level object or array, valid until the next parse. None for anything else, and for
    //! a text that QJsonDocument reads otherwise or refuses: the caller then reads it with
    //! QJsonDocument, which also words the error. Left to it are what simdjson refuses (numbers
    //! beyond 64 bits, unpaired surrogates, raw control characters), numbers written with a
    //! fraction or an exponent that come out zero, which QJsonDocument refuses when they are too
    //! small to hold, and a byte-order mark written raw, which it drops at the start of a string.
    [[nodiscard]] std::optional<JSONNode> parse(QByteArrayView text);

private:
    std::unique_ptr<simdjson::dom::parser> m_parser;
};

} // namespace Quorvel
