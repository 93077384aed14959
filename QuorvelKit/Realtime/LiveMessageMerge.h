#pragma once

#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Realtime/RealtimeMessage.h"

#include <QList>
#include <QSet>
#include <QString>

namespace Quorvel {

//! The live additions and deletions of one open conversation, laid over its loaded messages so
//! that no message shows twice and none that was deleted shows at all. Live messages come after
//! every loaded one, in arrival order.
class LiveMessageMerge {
public:
    //! Adds a live message unless it was deleted, already arrived or is loaded.
    bool appendIfNew(const Message &message, const QList<Message> &loaded);
    //! `appendIfNew` for the payload of a "message:new" event.
    bool receive(const RealtimeMessage &message, const QList<Message> &loaded)
    {
        return appendIfNew(message.asMessage(), loaded);
    }
    //! Records a live deletion; true when it hides something for the first time.
    bool remove(const QString &id, const QList<Message> &loaded);
    //! After a reload: drops the live messages the fresh list now holds. Deletions stay in force.
    void reconcile(const QList<Message> &fresh);
    //! The list to show.
    [[nodiscard]] QList<Message> apply(const QList<Message> &loaded) const;

    //! Base then extra, without deleted ids and without repeats; base itself when nothing is to merge.
    [[nodiscard]] static QList<Message> merged(const QList<Message> &base, const QList<Message> &extra,
                                               const QSet<QString> &deletedIds);

    [[nodiscard]] bool isEmpty() const { return m_appended.isEmpty() && m_deletedIds.isEmpty(); }
    [[nodiscard]] qsizetype appendedCount() const { return m_appended.size(); }
    [[nodiscard]] bool isDeleted(const QString &id) const { return m_deletedIds.contains(id); }
    [[nodiscard]] const QList<Message> &appended() const { return m_appended; }
    [[nodiscard]] const QSet<QString> &appendedIds() const { return m_appendedIds; }
    [[nodiscard]] const QSet<QString> &deletedIds() const { return m_deletedIds; }

    bool operator==(const LiveMessageMerge &) const = default;

private:
    QList<Message> m_appended;
    QSet<QString> m_appendedIds;
    QSet<QString> m_deletedIds;
};

} // namespace Quorvel
