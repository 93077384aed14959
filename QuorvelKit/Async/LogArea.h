#pragma once

#include <QLoggingCategory>
#include <QString>

namespace Quorvel {

//! One area of the console log: a logging category (so QT_LOGGING_RULES can filter it) and the
//! tag every line of the area begins with ("[Kestrio]", "[Kestrio][push]"; none for the kit's own
//! lines). Lines are written as given: never pass a token, password or socket URL.
class LogArea {
public:
    constexpr LogArea(QMessageLogger::CategoryFunction category, const char *tag) : m_category(category), m_tag(tag) { }

    void info(const QString &text) const;
    void warning(const QString &text) const;

    //! The line as the console shows it: the tag, a space, the text; the text alone without a tag.
    [[nodiscard]] QString line(const QString &text) const;

private:
    QMessageLogger::CategoryFunction m_category;
    const char *m_tag;
};

Q_DECLARE_LOGGING_CATEGORY(lcQuorvelAsync)
Q_DECLARE_LOGGING_CATEGORY(lcQuorvelNetworking)

//! Detached tasks.
inline constexpr LogArea asyncLog{&lcQuorvelAsync, ""};
//! Requests and the operations around them.
inline constexpr LogArea networkingLog{&lcQuorvelNetworking, ""};

} // namespace Quorvel
