#pragma once

#include "QuorvelKit/Networking/JSONCoder.h"

#include <QJsonObject>

#include <optional>

namespace Quorvel {

//! Builds one JSON object member by member; an absent optional leaves its key out (never null).
class JSONWriter {
public:
    template<typename T>
    JSONWriter &set(QStringView key, const T &value)
    {
        m_object.insert(key, JSONCoder<T>::encode(value));
        return *this;
    }

    template<typename T>
    JSONWriter &set(QStringView key, const std::optional<T> &value)
    {
        if (value)
            set(key, *value);
        return *this;
    }

    [[nodiscard]] const QJsonObject &object() const noexcept { return m_object; }

private:
    QJsonObject m_object;
};

} // namespace Quorvel
