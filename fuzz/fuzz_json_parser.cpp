#include "QuorvelKit/Models/ConversationDetail.h"
#include "QuorvelKit/Models/ConversationListPage.h"
#include "QuorvelKit/Networking/JSONValue.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

using namespace Quorvel;

namespace {

// What reading gave: the value, or the error's words.
template<typename T>
struct Outcome {
    std::optional<T> value;
    QString error;
    bool operator==(const Outcome &) const = default;
};

template<typename T, typename Read>
Outcome<T> outcomeOf(Read read)
{
    try {
        return {.value = read(), .error = {}};
    } catch (const DecodingError &error) {
        return {.value = std::nullopt, .error = error.description()};
    }
}

// Writing shows what equality does not: whether a number stayed an integer, the sign of a zero.
QByteArray written(const QJsonValue &value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson() : QJsonDocument(value.toObject()).toJson();
}

// Decoding through the parser must give exactly what decoding QJsonDocument's value gives.
template<typename T>
void compareDecoding(const QByteArray &text, JSONParser &parser)
{
    const Outcome<T> parsed = outcomeOf<T>([&] { return QuorvelJSON::decode<T>(text, parser); });
    const Outcome<T> reference = outcomeOf<T>([&] { return JSONCoder<T>::decode(QuorvelJSON::parse(text), {}); });
    if (!(parsed == reference))
        std::abort();
}

} // namespace

// Any text: the parser takes only what QJsonDocument reads to the same values, and every model
// decodes from it to the same value or the same error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    JSONParser parser;
    if (const std::optional<JSONNode> root = parser.parse(text)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError)
            std::abort();
        const QJsonValue expected = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        const QJsonValue actual = root->toJsonValue();
        if (actual != expected || written(actual) != written(expected))
            std::abort();
    }
    compareDecoding<ConversationListPage>(text, parser);
    compareDecoding<ConversationDetailResponse>(text, parser);
    compareDecoding<QList<JSONValue>>(text, parser);
    return 0;
}
