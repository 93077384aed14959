// Language switch benchmark: the program's window signed in to the stand-in with Settings open, then
// a language chosen in Settings, as the Language page chooses it. Prints the time from the choice to
// the first frame that shows Settings again in the new language (the target: within 500 ms), as the
// median of 10 switches between French and English. Run it from a Release build with
// QT_QPA_PLATFORM=offscreen.

#include "SessionFixture.h"
#include "StandInFixture.h"
#include "WaitForTask.h"

#include "Controls/CommandCenter.h"
#include "KestrioQmlModules.h"
#include "QuorvelKit/Localization/AppLanguageStore.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Settings/AppLanguageModel.h"
#include "Shell/LanguageSwitcher.h"
#include "Shell/QuickStyle.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

//! Whether a Settings sheet of the rebuilt window is open (the old one goes at the next turn).
bool settingsShown(QQuickWindow &window)
{
    const auto sheets = window.findChildren<QObject *>(u"settingsScreen"_s);
    return std::any_of(sheets.cbegin(), sheets.cend(),
                       [](const QObject *sheet) { return sheet->property("opened").toBool(); });
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    Kestrio::chooseQuickStyle();
    Kestrio::Testing::StandInFixture standIn;
    if (!standIn.start())
        return 1;
    QNetworkAccessManager network;
    AppTest::SessionFixture fixture(std::make_shared<Quorvel::URLSessionTransport>(network));
    Kestrio::Testing::waitForTask(fixture.session->restore());
    fixture.signInToHarbor(standIn.baseUrl());

    QTemporaryDir folder;
    QSettings settings(folder.filePath(u"settings.conf"_s), QSettings::IniFormat);
    QQmlApplicationEngine engine;
    Kestrio::LanguageSwitcher switcher(engine, Quorvel::AppLanguageStore(settings));
    Kestrio::AppLanguageSwitch::setShared(&switcher);
    engine.load(Kestrio::mainWindowUrl());
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window || !QTest::qWaitForWindowExposed(window)
        || !QTest::qWaitFor([] { return Kestrio::CommandCenter::shared().hasSettings(); }, 20000))
        return 1;
    Kestrio::CommandCenter::shared().openSettings();
    if (!QTest::qWaitFor([window] { return settingsShown(*window); }, 20000))
        return 1;

    std::vector<double> milliseconds;
    bool frameSwapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frameSwapped] { frameSwapped = true; });
    for (int run = 0; run < 10; ++run) {
        QTest::qWait(200);
        QElapsedTimer timer;
        timer.start();
        Kestrio::AppLanguageModel::shared().select(run % 2 == 0 ? u"fr"_s : u"en"_s, true);
        if (!QTest::qWaitFor([window] { return settingsShown(*window); }, 20000))
            return 1;
        // The frame that draws it.
        frameSwapped = false;
        if (!QTest::qWaitFor([&frameSwapped] { return frameSwapped; }, 20000))
            return 1;
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("language switch from Settings: Settings back on screen in %.1f ms (median of 10; target < 500 ms)\n",
                milliseconds.at(milliseconds.size() / 2));
    Kestrio::AppLanguageSwitch::setShared(nullptr);
    return 0;
}
