#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace Kestrio::Testing {

//! The QtTest classes linked into one test executable, found by name from the command line.
using TestFactory = std::function<std::unique_ptr<QObject>()>;

void registerTest(const QString &name, TestFactory factory);

//! Runs the named test class (or all of them when name is empty) with QtTest's arguments.
int runTests(const QString &name, int argc, char **argv);

//! Declared once at the end of a test file: `static const Registration<TstFoo> registeredFoo{"Foo"};`,
//! named after the class so that test files compiled together in a unity build do not collide.
template<typename TestClass>
struct Registration {
    explicit Registration(const char *name)
    {
        registerTest(QString::fromUtf8(name), [] { return std::make_unique<TestClass>(); });
    }
};

} // namespace Kestrio::Testing
