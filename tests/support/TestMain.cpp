#include "TestRegistry.h"

#ifdef KESTRIO_TEST_GUI
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <vector>

// Usage: <layer>-tests [TestName] [QtTest options]
int main(int argc, char **argv)
{
    TestApplication app(argc, argv);
    QString name;
    std::vector<char *> testArgs{argv[0]};
    int first = 1;
    if (argc > 1 && argv[1][0] != '-') {
        name = QString::fromLocal8Bit(argv[1]);
        first = 2;
        // Tests run side by side, one process each: the program's own folders (the drafts file,
        // the downloaded attachments, which the program clears when it starts) are each test's own.
        TestApplication::setApplicationName(TestApplication::applicationName() + QLatin1Char('-') + name);
    }
    for (int i = first; i < argc; ++i)
        testArgs.push_back(argv[i]);
    return Kestrio::Testing::runTests(name, static_cast<int>(testArgs.size()), testArgs.data());
}
