#pragma once

#include <QByteArray>

#include <optional>

namespace Quorvel {

//! Where the draft store keeps its archive's bytes. Test doubles subclass it.
class ComposerDraftPersistence {
public:
    virtual ~ComposerDraftPersistence() = default;

    //! The stored bytes; none when there are none or they cannot be read.
    [[nodiscard]] virtual std::optional<QByteArray> load() = 0;
    //! Whether the bytes are now stored.
    [[nodiscard]] virtual bool save(const QByteArray &bytes) = 0;
    //! Whether nothing is stored any more (true when nothing was).
    [[nodiscard]] virtual bool remove() = 0;
};

} // namespace Quorvel
