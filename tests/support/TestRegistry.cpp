/*
 * Keeps a name-to-factory map that registrations fill before main, from which runTests builds and
 * runs one test object or all in name order.
 */
#include "TestRegistry.h"

#include <QTest>

#include <map>

namespace Kestrio::Testing {

namespace {
std::map<QString, TestFactory> &registry()
{
    // Built on first use, so registrations from static initializers in other source files work in
    // any order.
    static std::map<QString, TestFactory> tests;
    return tests;
}
} // namespace

void registerTest(const QString &name, TestFactory factory)
{
    registry().emplace(name, std::move(factory));
}

int runTests(const QString &name, int argc, char **argv)
{
    if (!name.isEmpty()) {
        const auto found = registry().find(name);
        if (found == registry().end()) {
            qCritical("no test class named %s", qPrintable(name));
            return 2;
        }
        const auto test = found->second();
        return QTest::qExec(test.get(), argc, argv);
    }
    int failures = 0;
    for (const auto &[testName, factory] : registry()) {
        const auto test = factory();
        // Sums the classes' results: 1, 0 and 2 failures return 3.
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures;
}

} // namespace Kestrio::Testing
