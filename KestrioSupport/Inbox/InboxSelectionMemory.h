#pragma once

#include <QString>

#include <optional>

namespace Kestrio {

//! The conversation open in the inbox, kept for the process's lifetime so that a rebuilt inbox
//! screen of the same account opens it again. Never written to disk. Main thread only.
class InboxSelectionMemory {
public:
    struct Slot {
        QString accountId;
        QString conversationId;

        bool operator==(const Slot &) const = default;
    };

    //! The process's memory, empty at launch.
    [[nodiscard]] static InboxSelectionMemory &shared();

    //! A conversation replaces whatever is kept; none empties the slot only when it is this
    //! account's. Nothing happens without an account.
    void remember(const std::optional<QString> &conversationId, const std::optional<QString> &accountId);
    //! The conversation kept for this account; none for any other.
    [[nodiscard]] std::optional<QString> conversationFor(const QString &accountId) const;

private:
    std::optional<Slot> m_slot;
};

} // namespace Kestrio
