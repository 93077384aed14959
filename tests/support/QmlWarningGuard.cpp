#include "QmlWarningGuard.h"

#include <QQmlEngine>

namespace Kestrio::Testing {

QmlWarningGuard::QmlWarningGuard(QQmlEngine &engine)
{
    // Warnings reach this signal instead of the message handler, so they cannot slip by unnoticed.
    engine.setOutputWarningsToStandardError(false);
    connect(&engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &errors) {
        for (const auto &error : errors)
            m_warnings.append(error.toString());
    });
}

} // namespace Kestrio::Testing
