#pragma once

#include <QString>
#include <QStringView>

namespace Quorvel {

//! Where a value sits in a JSON text ("conversation.messages[2].createdAt"), made into text only
//! when an error names it: decoding a large body builds no path for the values that read well.
//! A member or element path borrows its parent and the member's key, so it lives only within the
//! call that reads the parent; a path made from text owns it.
class JSONPath {
public:
    //! The top level.
    JSONPath() = default;
    //! A path given as text, such as the key path of a reader made by hand.
    //! Implicit, so that a caller that has its path as text passes it as before.
    JSONPath(QString text) : m_text(std::move(text)) { }

    //! The path of a member of the object at this path.
    [[nodiscard]] JSONPath member(QStringView key) const { return JSONPath(this, key, -1); }
    //! The path of an element of the array at this path.
    [[nodiscard]] JSONPath element(qsizetype index) const { return JSONPath(this, {}, index); }

    //! "a.b[2].c"; members of the top level have no leading dot.
    [[nodiscard]] QString toString() const;
    //! Implicit, so that error texts and coders that take the path as text get it.
    operator QString() const { return toString(); }

private:
    JSONPath(const JSONPath *parent, QStringView key, qsizetype index)
        : m_parent(parent), m_key(key), m_index(index) { }

    const JSONPath *m_parent = nullptr;
    QStringView m_key;
    qsizetype m_index = -1;
    QString m_text;
};

} // namespace Quorvel
