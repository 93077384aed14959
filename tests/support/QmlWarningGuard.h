#pragma once

#include <QObject>
#include <QQmlError>
#include <QStringList>

class QQmlEngine;

namespace Kestrio::Testing {

//! Collects every warning a QML engine reports, so a test can fail on any of them.
class QmlWarningGuard : public QObject {
    Q_OBJECT

public:
    explicit QmlWarningGuard(QQmlEngine &engine);

    [[nodiscard]] const QStringList &warnings() const { return m_warnings; }

private:
    QStringList m_warnings;
};

} // namespace Kestrio::Testing
