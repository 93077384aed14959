#include "QuorvelKit/Composer/ComposerDraftArchive.h"

#include <cstdlib>

// The composer's drafts file as it may be found on disk (cut short, edited by hand, written by another
// version): reading never crashes, and what was read survives being written and read again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    std::optional<Quorvel::ComposerDraftArchive> archive = Quorvel::ComposerDraftArchive::read(bytes);
    if (!archive)
        return 0;
    if (Quorvel::ComposerDraftArchive::read(archive->encoded()) != archive)
        std::abort();
    archive->pruneDrafts();
    (void)archive->removeKeysStartingWith(QStringLiteral("0123456789abcdef0123456789abcdef|"));
    return 0;
}
