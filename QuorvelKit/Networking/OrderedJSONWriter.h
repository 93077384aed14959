#pragma once

#include "QuorvelKit/Networking/JSONCoder.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QJsonValue>
#include <QList>

#include <optional>

namespace Quorvel {

//! A type that writes itself as compact JSON text with its members in its own order.
template<typename T>
concept OrderedJSONObject = requires(const T &item)
{
    item.toOrderedJson();
};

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

    //! A list of objects that write themselves in their own member order.
    template<OrderedJSONObject T>
    OrderedJSONWriter &set(QStringView key, const QList<T> &objects)
    {
        QByteArrayList items;
        items.reserve(objects.size());
        for (const T &object : objects)
            items.append(object.toOrderedJson());
        appendWritten(key, '[' + items.join(',') + ']');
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
    //! A member whose value is already JSON text.
    void appendWritten(QStringView key, const QByteArray &json);

    QByteArray m_members;
};

} // namespace Quorvel
