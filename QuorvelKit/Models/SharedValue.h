#pragma once

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QSharedData>

#include <utility>

namespace Quorvel {

//! A value that never changes once made, kept on the heap once for all its copies: a copy is one
//! pointer and a count. For the rows of long lists that are copied whole when the list changes (a
//! list of thousands of large rows then copies pointers, not rows). Compares by value, the same
//! value first. Read it as a pointer.
template<typename T>
class SharedValue {
public:
    SharedValue(T value) // NOLINT(google-explicit-constructor): a value read as a shared one
        : m_node(new Node(std::move(value)))
    {
    }

    [[nodiscard]] const T &operator*() const noexcept { return m_node->value; }
    [[nodiscard]] const T *operator->() const noexcept { return &m_node->value; }

    //! Whether both are the very same value, not equal copies.
    [[nodiscard]] bool isSameAs(const SharedValue &other) const noexcept { return m_node == other.m_node; }

    friend bool operator==(const SharedValue &left, const SharedValue &right)
    {
        return left.isSameAs(right) || *left == *right;
    }

private:
    struct Node : QSharedData {
        explicit Node(T made) : value(std::move(made)) { }
        const T value;
    };

    QExplicitlySharedDataPointer<const Node> m_node;
};

//! A shared copy of each value, in their order.
template<typename T>
[[nodiscard]] QList<SharedValue<T>> sharedValues(const QList<T> &values)
{
    QList<SharedValue<T>> shared;
    shared.reserve(values.size());
    for (const T &value : values)
        shared.append(value);
    return shared;
}

} // namespace Quorvel
