#pragma once

// QtTest column types and failure printing for the kit's values.

#include "QuorvelKit/Networking/QuorvelError.h"

#include <QMetaType>
#include <QtTest/qtestcase.h>

#include <exception>
#include <optional>

Q_DECLARE_METATYPE(Quorvel::QuorvelError)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::exception_ptr)

namespace Quorvel {

inline char *toString(const QuorvelError &error)
{
    return qstrdup(error.what());
}

} // namespace Quorvel

template<>
inline char *QTest::toString(const std::optional<double> &value)
{
    return value ? QTest::toString(*value) : qstrdup("none");
}
