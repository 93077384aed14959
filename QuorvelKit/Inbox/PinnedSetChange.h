#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace Quorvel {

//! Whether a refreshed first inbox page still agrees with the pinned set of the last full load, so
//! that it may be merged into the shown rows, or must replace them so the pinned section is rebuilt.
struct PinnedSetChange {
    enum class Decision { merge, reload };

    //! The server's pinned ids of the last full first-page load; none when that page carried none.
    std::optional<QSet<QString>> cursorPinnedIds;
    //! The local revision taken when that load was requested.
    qint64 cursorLocalRevision = 0;
    //! Counts the pin changes this device made that the server confirmed.
    qint64 localRevision = 0;
    bool hasFullLoad = false;

    bool operator==(const PinnedSetChange &) const = default;

    void noteLocalChange() { ++localRevision; }
    //! Records a full first page: its pinned ids and the local revision its request started at.
    void recordFullLoad(const std::optional<QList<QString>> &pinnedIds, qint64 revisionAtRequest);
    //! Merge only after a full load with no local pin change since, when the newer page's pinned
    //! ids are the same set (order and repeats aside; an absent list only matches an absent one).
    [[nodiscard]] Decision decision(const std::optional<QList<QString>> &pinnedIds) const;
    [[nodiscard]] bool isCurrent(qint64 revision) const { return revision == localRevision; }
    [[nodiscard]] bool hasLocalChangesSinceFullLoad() const { return cursorLocalRevision != localRevision; }
};

} // namespace Quorvel
