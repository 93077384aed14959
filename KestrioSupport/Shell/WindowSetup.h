#pragma once

#include <QObject>
#include <QSettings>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Kestrio {

//! The window's size: 1200 × 800 the first time the program runs, the size the agent left it at
//! afterwards, never below 900 × 600.
class WindowSetup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minimumWidth READ minimumWidth CONSTANT)
    Q_PROPERTY(int minimumHeight READ minimumHeight CONSTANT)

public:
    static constexpr QSize defaultSize{1200, 800};
    static constexpr QSize smallestSize{900, 600};

    //! Over the application's settings.
    explicit WindowSetup(QObject *parent = nullptr);
    //! Over the given settings, which must outlive it.
    explicit WindowSetup(QSettings &settings, QObject *parent = nullptr);

    [[nodiscard]] static int minimumWidth() { return smallestSize.width(); }
    [[nodiscard]] static int minimumHeight() { return smallestSize.height(); }

    //! The size to open at; the first call of an installation gives the default size and marks it used.
    Q_INVOKABLE QSize initialSize();
    //! Keeps the window's size for the next start.
    Q_INVOKABLE void remember(const QSize &size);

private:
    std::unique_ptr<QSettings> m_ownSettings;
    QSettings *m_settings;
};

} // namespace Kestrio
