#pragma once

// QtTest column types and failure printing for the kit's values.

#include <QMetaType>
#include <QtTest/qtestcase.h>

#include <optional>

Q_DECLARE_METATYPE(std::optional<double>)

template<>
inline char *QTest::toString(const std::optional<double> &value)
{
    return value ? QTest::toString(*value) : qstrdup("none");
}
