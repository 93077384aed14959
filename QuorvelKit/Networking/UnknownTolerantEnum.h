#pragma once

#include "QuorvelKit/Networking/JSONCoder.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <string_view>

namespace Quorvel {

//! A server enumeration that keeps values this client does not know yet instead of failing: any
//! string builds a value, a known text gives its case, and every value keeps its raw text, which
//! is what equality, hashing and encoding use ("open" is not "OPEN": no trimming, no case folding).
//! `Values` declares `enum Known` (its cases, in order) and `rawValues` (their texts, same order);
//! the cases are reached through the type: `ConversationStatus(ConversationStatus::open)`.
template<typename Values>
class UnknownTolerantEnum : public Values {
public:
    using Known = typename Values::Known;

    explicit UnknownTolerantEnum(Known known) : m_rawValue(knownTexts().at(static_cast<qsizetype>(known))) { }
    explicit UnknownTolerantEnum(QString rawValue) : m_rawValue(sharedText(std::move(rawValue))) { }

    [[nodiscard]] const QString &rawValue() const noexcept { return m_rawValue; }

    //! The case the raw text names; none for a value this client does not know.
    [[nodiscard]] std::optional<Known> known() const
    {
        for (std::size_t index = 0; index < Values::rawValues.size(); ++index) {
            if (m_rawValue == rawText(static_cast<Known>(index)))
                return static_cast<Known>(index);
        }
        return std::nullopt;
    }

    //! Every known case, in declaration order.
    [[nodiscard]] static QList<UnknownTolerantEnum> knownCases()
    {
        QList<UnknownTolerantEnum> cases;
        for (std::size_t index = 0; index < Values::rawValues.size(); ++index)
            cases.append(UnknownTolerantEnum(static_cast<Known>(index)));
        return cases;
    }

    [[nodiscard]] bool operator==(const UnknownTolerantEnum &other) const { return m_rawValue == other.m_rawValue; }
    [[nodiscard]] bool operator==(Known known) const { return m_rawValue == rawText(known); }

    friend size_t qHash(const UnknownTolerantEnum &value, size_t seed = 0) { return qHash(value.m_rawValue, seed); }

private:
    //! The known texts, one copy each.
    static const QList<QString> &knownTexts()
    {
        static const QList<QString> texts = [] {
            QList<QString> made;
            for (std::size_t index = 0; index < Values::rawValues.size(); ++index)
                made.append(rawText(static_cast<Known>(index)));
            return made;
        }();
        return texts;
    }

    //! A known text as the one copy every value of it shares: thousands of decoded rows then hold
    //! their few statuses once, not once a row.
    static QString sharedText(QString rawValue)
    {
        for (const QString &text : knownTexts()) {
            if (rawValue == text)
                return text;
        }
        return rawValue;
    }

    static QLatin1String rawText(Known known)
    {
        const std::string_view text = Values::rawValues.at(static_cast<std::size_t>(known));
        return QLatin1String(text.data(), static_cast<qsizetype>(text.size()));
    }

    QString m_rawValue;
};

//! Read from and written as one JSON string; any string reads, null and other types do not.
template<typename Values>
struct JSONCoder<UnknownTolerantEnum<Values>> {
    //! From a QJsonValue or a JSONNode, as the string coder reads them.
    template<typename Value>
    [[nodiscard]] static UnknownTolerantEnum<Values> decode(const Value &value, const JSONPath &path)
    {
        return UnknownTolerantEnum<Values>(JSONCoder<QString>::decode(value, path));
    }
    [[nodiscard]] static QJsonValue encode(const UnknownTolerantEnum<Values> &value) { return value.rawValue(); }
};

} // namespace Quorvel
