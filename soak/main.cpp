// The soak run: "an hour of a bad network" for the program's session, inbox, open conversation and
// composer, against the stand-in in this process. Run it through scripts/soak, which builds it with
// the sanitizers and gives it a Secret Service and no display.

#include "SoakRun.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdio>
#include <random>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The program's shared stores keep their files away from the user's own.
    QStandardPaths::setTestModeEnabled(true);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Drives the program against the stand-in under faults, "
                                                    "restarts it abruptly, then checks what it shows."));
    parser.addHelpOption();
    const QCommandLineOption minutes(QStringLiteral("minutes"), QStringLiteral("How long the load lasts."),
                                     QStringLiteral("minutes"), QStringLiteral("10"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("The seed of every random choice."),
                                  QStringLiteral("seed"));
    const QCommandLineOption folder(QStringLiteral("out"),
                                    QStringLiteral("Where the program's files live and a failed run is kept."),
                                    QStringLiteral("folder"));
    parser.addOptions({minutes, seed, folder});
    parser.process(app);

    bool valid = true;
    const int runMinutes = parser.value(minutes).toInt(&valid);
    if (!valid || runMinutes < 1) {
        std::fputs("soak: --minutes takes a whole number of at least 1\n", stderr);
        return 2;
    }
    std::uint64_t runSeed = std::random_device()();
    if (parser.isSet(seed)) {
        runSeed = parser.value(seed).toULongLong(&valid);
        if (!valid) {
            std::fputs("soak: --seed takes a whole number\n", stderr);
            return 2;
        }
    }
    const QString out = parser.isSet(folder)
        ? parser.value(folder)
        : QStringLiteral("soak-%1-%2").arg(QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss")).arg(runSeed);

    Kestrio::Soak::SoakRun run({.minutes = runMinutes, .seed = runSeed, .folder = QDir(out)});
    return run.run();
}
