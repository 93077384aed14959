#include "QuorvelKit/Accounts/AccountRegistry.h"

#include <cstdlib>

// The stored account registry as the keyring gives it back. Once read, what is saved must read back
// to the same stored form.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<Quorvel::AccountRegistry> registry = Quorvel::AccountRegistry::decode(bytes);
    if (!registry)
        return 0;
    (void)registry->mostRecentAccount();
    const QByteArray saved = registry->encoded();
    const std::optional<Quorvel::AccountRegistry> reread = Quorvel::AccountRegistry::decode(saved);
    if (!reread || reread->encoded() != saved)
        std::abort();
    return 0;
}
