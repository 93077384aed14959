#include "QuorvelKit/Accounts/ServerAddressInput.h"

// What the agent types into the server address field.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)Quorvel::ServerAddressInput::parse(text);
    return 0;
}
