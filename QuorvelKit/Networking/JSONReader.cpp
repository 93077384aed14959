#include "QuorvelKit/Networking/JSONReader.h"

#include <QAnyStringView>

#include <algorithm>
#include <type_traits>

namespace Quorvel {

namespace {

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar unit) { return unit.unicode() < 0x80; });
}

// Whether a key as written (UTF-8) is the given one. The decoders' keys are ASCII, which is the
// same length and the same code units in both encodings; any other key is compared as text.
bool sameKey(QByteArrayView written, QStringView key, bool keyIsAscii)
{
    if (!keyIsAscii)
        return QAnyStringView::equal(QUtf8StringView(written), key);
    if (written.size() != key.size())
        return false;
    for (qsizetype index = 0; index < key.size(); ++index) {
        if (static_cast<char16_t>(static_cast<unsigned char>(written[index])) != key[index].unicode())
            return false;
    }
    return true;
}

} // namespace

JSONReader::JSONReader(const JSONNode &object, const JSONPath &path)
    : m_path(path), m_node(object), m_members(object.members())
{
}

const JSONNode *JSONReader::findMember(QStringView key) const
{
    const bool keyIsAscii = isAscii(key);
    for (auto member = m_members.crbegin(); member != m_members.crend(); ++member) {
        if (sameKey(member->key, key, keyIsAscii))
            return &member->value;
    }
    return nullptr;
}

QJsonValue JSONReader::value(QStringView key) const
{
    return withMember(key, [](const auto *value) -> QJsonValue {
        if (!value)
            return QJsonValue(QJsonValue::Undefined);
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*value)>, JSONNode>)
            return value->toJsonValue();
        else
            return *value;
    });
}

const QJsonObject &JSONReader::object() const
{
    if (m_node && !m_objectMade) {
        m_object = m_node->toJsonValue().toObject();
        m_objectMade = true;
    }
    return m_object;
}

} // namespace Quorvel
