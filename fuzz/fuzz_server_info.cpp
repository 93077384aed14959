#include "QuorvelKit/Accounts/ServerDiscovery.h"
#include "QuorvelKit/Accounts/ServerInfo.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

using namespace Qt::Literals::StringLiterals;

// A server's answer to discovery (its 200 body), read and judged the way discovery does for an
// address typed bare and for one that came from a link with a name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    Quorvel::ServerInfo info;
    try {
        info = Quorvel::QuorvelJSON::decode<Quorvel::ServerInfo>(body);
    } catch (const Quorvel::DecodingError &) {
        return 0;
    }
    (void)Quorvel::ServerDiscovery::profileFromInfo(info, u"help.example.com"_s, std::nullopt);
    (void)Quorvel::ServerDiscovery::profileFromInfo(info, u"api.example.com:8443"_s, u"Example Help"_s);
    return 0;
}
