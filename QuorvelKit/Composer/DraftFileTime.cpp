/*
 * Converts dates between QDateTime and the number in the drafts file, refusing values that could
 * not be converted.
 */
#include "QuorvelKit/Composer/DraftFileTime.h"

#include "QuorvelKit/Networking/DecodingError.h"

#include <cmath>

namespace Quorvel::DraftFileTime {

namespace {

// Well inside what QDateTime holds, and far beyond any real date.
constexpr double maxMagnitude = 1e15;

} // namespace

QDateTime read(const JSONReader &reader, QStringView key)
{
    const double milliseconds = reader.required<double>(key);
    // Checked before the cast, since converting a double outside the range of qint64 is undefined.
    if (!std::isfinite(milliseconds) || std::abs(milliseconds) > maxMagnitude)
        throw DecodingError(reader.pathTo(key), QStringLiteral("is out of range"));
    // Fractions round towards the past: 1500.7 gives 1500 and -0.5 gives -1.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::floor(milliseconds)), Qt::UTC);
}

double write(const QDateTime &date)
{
    return static_cast<double>(date.toMSecsSinceEpoch());
}

} // namespace Quorvel::DraftFileTime
