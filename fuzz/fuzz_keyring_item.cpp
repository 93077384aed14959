#include "Networking/QuorvelJSON.h"
#include "Networking/TokenPair.h"
#include "Session/AgentIdentity.h"

#include <cstdlib>

namespace {

// Our writer and reader must agree: a value read, written and read again stays the same from then on.
template<typename T>
void decodeStable(const QByteArray &item)
{
    try {
        const T first
            = Quorvel::QuorvelJSON::decode<T>(Quorvel::QuorvelJSON::encode(Quorvel::QuorvelJSON::decode<T>(item)));
        if (Quorvel::QuorvelJSON::decode<T>(Quorvel::QuorvelJSON::encode(first)) != first)
            std::abort();
    } catch (const Quorvel::DecodingError &) {
    }
}

} // namespace

// One keyring item's bytes, read as each form the keyring holds besides the registry: an account's
// token pair, the token index (a list of account ids), and the old single-account identity.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray item(reinterpret_cast<const char *>(data), qsizetype(size));
    decodeStable<Quorvel::TokenPair>(item);
    decodeStable<QStringList>(item);
    try {
        (void)Quorvel::QuorvelJSON::decode<Kestrio::AgentIdentity>(item);
    } catch (const Quorvel::DecodingError &) {
    }
    return 0;
}
