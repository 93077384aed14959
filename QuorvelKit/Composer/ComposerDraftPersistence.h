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
    //! Moves stored bytes that could not be read out of the way, under a name of their own that
    //! no later save or removal touches, and logs where they went; whether nothing is in the way
    //! any more (true when nothing was stored).
    [[nodiscard]] virtual bool setAside() = 0;
};

} // namespace Quorvel
