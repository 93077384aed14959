#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Kestrio::Soak {

//! Takes every message of the process while it lives: warnings of Qt and of the program's own log
//! ("kestrio…", "quorvel…") are kept for the checks, the program's also counted by category (its
//! failures under a bad network are information, not warnings). Everything still reaches the
//! previous handler. One at a time.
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
