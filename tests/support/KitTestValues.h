/*
 * Registers the kit's types with Qt's meta-type system, so that they can be columns of data-driven
 * tests, and gives two of them a text form for failed comparisons.
 */
#pragma once

// QtTest column types and failure printing for the kit's values.

#include "QuorvelKit/Localization/AppLanguage.h"
#include "QuorvelKit/Networking/HTTPResponse.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/URLErrorCode.h"
#include "QuorvelKit/Realtime/MessageReceiptState.h"
#include "QuorvelKit/Realtime/RealtimeEvent.h"

#include <QMetaType>
#include <QtTest/qtestcase.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <exception>
#include <optional>

// Declared here once: test files compiled together in a unity build cannot each declare their own.
Q_DECLARE_METATYPE(Quorvel::QuorvelError)
Q_DECLARE_METATYPE(std::optional<Quorvel::QuorvelError>)
Q_DECLARE_METATYPE(Quorvel::HTTPResponse)
Q_DECLARE_METATYPE(Quorvel::URLErrorCode)
Q_DECLARE_METATYPE(Quorvel::RealtimeEvent)
Q_DECLARE_METATYPE(Quorvel::AppLanguage)
Q_DECLARE_METATYPE(std::optional<Quorvel::MessageReceiptState>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<QStringList>)
Q_DECLARE_METATYPE(std::optional<QByteArray>)
Q_DECLARE_METATYPE(std::optional<QUrl>)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::exception_ptr)

namespace Quorvel {

// Lives in the error's own namespace, where QtTest finds it by argument-dependent lookup. The copy
// is needed because QtTest frees the returned text with delete[].
inline char *toString(const QuorvelError &error)
{
    return qstrdup(error.what());
}

} // namespace Quorvel

// A specialization, because lookup through std::optional<double> would not search Quorvel. An
// empty value prints as "none", which no number can be mistaken for.
template<>
inline char *QTest::toString(const std::optional<double> &value)
{
    return value ? QTest::toString(*value) : qstrdup("none");
}
