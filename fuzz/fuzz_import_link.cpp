#include "QuorvelKit/Accounts/ServerImportLink.h"

#include <QUrl>

// An add-server link as it reaches the program: a command-line argument (text), or a line another
// instance hands over (encoded bytes); both are read strictly before they are looked at.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QUrl argument(QString::fromUtf8(bytes), QUrl::StrictMode);
    if (const auto link = Quorvel::ServerImportLink::fromURL(argument))
        (void)link->id();
    const QUrl handedOver = QUrl::fromEncoded(bytes, QUrl::StrictMode);
    if (const auto link = Quorvel::ServerImportLink::fromURL(handedOver))
        (void)link->id();
    return 0;
}
