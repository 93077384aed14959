#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

//! An X server in memory (Xvfb) that a benchmark starts for its children, on a display number the
//! server picks itself so that it never meets a display already in use; stopped with the object.
class VirtualDisplay {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;
    ~VirtualDisplay()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }

    //! Whether Xvfb is on the PATH at all.
    [[nodiscard]] static bool available() { return !QStandardPaths::findExecutable(program()).isEmpty(); }

    //! Starts the server with one screen of the size and depth given ("1920x1200x24"); false when it
    //! did not come up and say its display.
    [[nodiscard]] bool start(const QString &screen)
    {
        // With -displayfd the server writes its display number there once it takes connections.
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(program(),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!QTest::qWaitFor([this] { return m_server.canReadLine() || m_server.state() == QProcess::NotRunning; },
                             20'000))
            return false;
        bool isNumber = false;
        const int number = m_server.readLine().trimmed().toInt(&isNumber);
        if (!isNumber)
            return false;
        m_display = QStringLiteral(":%1").arg(number);
        return true;
    }

    //! The value of DISPLAY that reaches the server, as ":99".
    [[nodiscard]] QString display() const { return m_display; }

private:
    static QString program() { return QStringLiteral("Xvfb"); }

    QProcess m_server;
    QString m_display;
};
