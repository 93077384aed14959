#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Networking/TokenPair.h"
#include "Session/AgentIdentity.h"

#include <cstdlib>

namespace {

// Our writer and reader must agree: a value read and written once is stored the same from then on.
template<typename T>
void decodeStable(const QByteArray &item)
{
    using namespace Quorvel;
    try {
        const QByteArray saved = QuorvelJSON::encode(QuorvelJSON::decode<T>(item));
        if (QuorvelJSON::encode(QuorvelJSON::decode<T>(saved)) != saved)
            std::abort();
    } catch (const DecodingError &) {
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
