#include "QuorvelKit/Realtime/RealtimeEventDecoder.h"
#include "QuorvelKit/Realtime/RealtimeSubscription.h"

using namespace Qt::Literals::StringLiterals;

// One frame as the socket hands it over (text), and as raw bytes, then the filter every event
// passes before it reaches the app.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const Quorvel::RealtimeEvent event = Quorvel::RealtimeEventDecoder::decode(QString::fromUtf8(bytes));
    const Quorvel::RealtimeEvent fromBytes = Quorvel::RealtimeEventDecoder::decode(bytes);
    const Quorvel::RealtimeSubscription subscription{
        .scope = Quorvel::RealtimeSubscription::Scope::mine, .activeConversationId = u"c1"_s, .includeInternal = false};
    (void)subscription.shouldDeliver(event, u"agent-1"_s);
    (void)subscription.shouldDeliver(fromBytes, std::nullopt);
    return 0;
}
