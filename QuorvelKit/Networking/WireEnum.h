#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace Quorvel {

//! The texts of a closed enumeration on the wire or in storage: one table of {case, text} pairs
//! read both ways, so the two directions cannot drift apart. Texts match exactly (letter case
//! counts, no trimming); every case has one entry.
template<typename E, std::size_t N>
class WireEnum {
public:
    struct Entry {
        E value;
        QStringView text;
    };

    constexpr explicit WireEnum(const Entry (&entries)[N]) { std::copy(entries, entries + N, m_entries.begin()); }

    //! The case's text.
    [[nodiscard]] QString toWire(E value) const
    {
        for (const Entry &entry : m_entries) {
            if (entry.value == value)
                return entry.text.toString();
        }
        Q_UNREACHABLE();
        return {};
    }

    //! The case whose text this is; none for any other text.
    [[nodiscard]] std::optional<E> fromWire(QStringView text) const
    {
        for (const Entry &entry : m_entries) {
            if (entry.text == text)
                return entry.value;
        }
        return std::nullopt;
    }

private:
    std::array<Entry, N> m_entries{};
};

} // namespace Quorvel
