#pragma once

#include <QStringView>

#include <algorithm>
#include <iterator>
#include <utility>

namespace Quorvel {

//! The Unicode scalars (code points) of a text in order, decoded from UTF-16 as they are read, so a
//! rule that stops at its first deciding scalar reads no further. A lone surrogate reads as U+FFFD.
class UnicodeScalars {
public:
    explicit UnicodeScalars(QStringView text) : m_text(text) { }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = char32_t;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = char32_t;

        Iterator() = default;
        Iterator(QStringView text, qsizetype position) : m_text(text), m_position(position) { }

        [[nodiscard]] char32_t operator*() const
        {
            const QChar unit = m_text[m_position];
            if (unit.isHighSurrogate() && m_position + 1 < m_text.size() && m_text[m_position + 1].isLowSurrogate())
                return QChar::surrogateToUcs4(unit, m_text[m_position + 1]);
            return unit.isSurrogate() ? char32_t(QChar::ReplacementCharacter) : char32_t(unit.unicode());
        }

        Iterator &operator++()
        {
            m_position += operator*() > 0xFFFF ? 2 : 1;
            return *this;
        }

        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }

        bool operator==(const Iterator &other) const { return m_position == other.m_position; }

    private:
        QStringView m_text;
        qsizetype m_position = 0;
    };

    [[nodiscard]] Iterator begin() const { return Iterator(m_text, 0); }
    [[nodiscard]] Iterator end() const { return Iterator(m_text, m_text.size()); }

private:
    QStringView m_text;
};

//! An inclusive range of scalars, such as a Unicode block.
using ScalarRange = std::pair<char32_t, char32_t>;

//! Whether the scalar lies in any of the ranges.
template<typename Ranges>
[[nodiscard]] bool isInAnyRange(char32_t scalar, const Ranges &ranges)
{
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [scalar](const ScalarRange &range) { return scalar >= range.first && scalar <= range.second; });
}

} // namespace Quorvel
