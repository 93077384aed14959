#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Kestrio::Soak {

//! Takes every message of the process while it lives: warnings of Qt and QML are kept for the
//! checks; the program's own log lines ("kestrio…", "quorvel…"), which a bad network is expected
//! to fill, are only counted. Everything still reaches the previous handler. One at a time.
class WarningWatch {
public:
    WarningWatch();
    ~WarningWatch();
    WarningWatch(const WarningWatch &) = delete;
    WarningWatch &operator=(const WarningWatch &) = delete;

    [[nodiscard]] const QStringList &warnings() const { return m_warnings; }
    //! The program's own warnings, by category.
    [[nodiscard]] const QHash<QString, int> &programWarnings() const { return m_programWarnings; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler m_previous = nullptr;
    QStringList m_warnings;
    QHash<QString, int> m_programWarnings;
};

} // namespace Kestrio::Soak
