#pragma once

#include "QuorvelKit/Networking/JSONCoder.h"

#include <QByteArray>
#include <QJsonValue>

#include <optional>

namespace Quorvel {

//! Writes one compact JSON object with its members in the order they are set, for request bodies
//! whose field order the server relies on (QJsonObject sorts its keys); an absent optional leaves
//! its key out.
class OrderedJSONWriter {
public:
    template<typename T>
    OrderedJSONWriter &set(QStringView key, const T &value)
    {
        append(key, JSONCoder<T>::encode(value));
        return *this;
    }

    template<typename T>
    OrderedJSONWriter &set(QStringView key, const std::optional<T> &value)
    {
        if (value)
            set(key, *value);
        return *this;
    }

    //! The object's text, as QJsonDocument's compact form writes it but in the order set.
    [[nodiscard]] QByteArray toJson() const;

private:
    void append(QStringView key, const QJsonValue &value);

    QByteArray m_members;
};

} // namespace Quorvel
