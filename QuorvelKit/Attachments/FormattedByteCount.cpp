#include "QuorvelKit/Attachments/FormattedByteCount.h"

#include "QuorvelKit/Localization/AppLocalization.h"

namespace Quorvel {

QString formattedByteCount(qint64 bytes)
{
    // File sizes are shown in powers of 1000, as file managers show them.
    return AppLocalization::locale().locale.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace Quorvel
