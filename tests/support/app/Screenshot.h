#pragma once

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QString>

namespace AppTest {

//! Grabs the window and writes it as a test artifact (where KESTRIO_TEST_ARTIFACTS points, else the
//! build tree's test-artifacts folder) for a person to look at; whether the picture was taken and written.
//! Never the current folder: a test binary started from the repository's root would litter it.
[[nodiscard]] inline bool saveScreenshot(QQuickWindow &window, const QString &file)
{
    const QImage screenshot = window.grabWindow();
    const QString folder
        = qEnvironmentVariable("KESTRIO_TEST_ARTIFACTS", QStringLiteral(KESTRIO_TEST_ARTIFACTS_DEFAULT));
    return !screenshot.isNull() && QDir().mkpath(folder) && screenshot.save(QDir(folder).filePath(file));
}

} // namespace AppTest
