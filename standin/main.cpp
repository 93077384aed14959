/*
 * Runs the server as a command-line process: it reads the options, starts the server, prints where
 * to reach it and then stays in the event loop until a signal ends it. It returns 2 for an invalid
 * port and 1 when the server cannot start. The server is created after the application object, so
 * it is destroyed before it.
 */
#include "StandInServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrio-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A stand-in help-desk server for trying and testing Kestrio."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port on 127.0.0.1 (0 picks a free one)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("JSON seed file with the data set."),
                                        QStringLiteral("file"));
    const QCommandLineOption stateOption(QStringLiteral("state-dir"),
                                         QStringLiteral("Private folder for the throw-away CA (default: a new one)."),
                                         QStringLiteral("folder"));
    parser.addOptions({portOption, seedOption, stateOption});
    parser.process(app);

    StandIn::StandInServer::Options options;
    bool portValid = false;
    const uint port = parser.value(portOption).toUInt(&portValid);
    // Text that is no unsigned number fails the first test, 70000 the second. Without the limit
    // the cast below would turn 65536 into 0, which asks for any free port.
    if (!portValid || port > 65535) {
        std::fprintf(stderr, "kestrio-standin: invalid port\n");
        return 2;
    }
    options.port = static_cast<quint16>(port);
    if (parser.isSet(seedOption))
        options.seedPath = parser.value(seedOption);
    options.stateDirectory = parser.value(stateOption);

    StandIn::StandInServer server;
    QString error;
    if (!server.start(options, error)) {
        std::fprintf(stderr, "kestrio-standin: %s\n", qPrintable(error));
        return 1;
    }
    // Lines read by scripts that start the stand-in: keep their form.
    std::printf("port: %u\nca: %s\n", server.port(), qPrintable(server.caCertificatePath()));
    // Output to a pipe is buffered, and exec() does not return until the end, so a waiting script
    // would otherwise not see these lines.
    std::fflush(stdout);

    // SIGINT/SIGTERM reach the event loop through a pipe (the only safe thing a handler can do is write),
    // so the server stops cleanly and its private folder is removed.
    static int quitPipe[2] = {-1, -1};
    if (::pipe(quitPipe) == 0) {
        for (const int signalNumber : {SIGINT, SIGTERM})
            std::signal(signalNumber, [](int) { [[maybe_unused]] auto written = ::write(quitPipe[1], "q", 1); });
        auto *notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    }
    return QCoreApplication::exec();
}
