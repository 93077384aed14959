#pragma once

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QString>

namespace AppTest {

//! Grabs the window and writes it as a test artifact (where KESTRIO_TEST_ARTIFACTS points, else the
//! current folder) for a person to look at; whether the picture was taken and written.
[[nodiscard]] inline bool saveScreenshot(QQuickWindow &window, const QString &file)
{
    const QImage screenshot = window.grabWindow();
    const QString folder = qEnvironmentVariable("KESTRIO_TEST_ARTIFACTS", QDir::currentPath());
    return !screenshot.isNull() && QDir().mkpath(folder) && screenshot.save(QDir(folder).filePath(file));
}

} // namespace AppTest
