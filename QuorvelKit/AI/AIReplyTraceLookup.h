#pragma once

#include "QuorvelKit/Inbox/ConversationMessagesWindow.h"
#include "QuorvelKit/Models/AIReplyTrace.h"
#include "QuorvelKit/Models/Message.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Quorvel {

//! Finds the trace of an AI reply that reached the screen without its metadata, by paging back
//! through the conversation newest first, and remembers what every page says about its AI
//! messages, so that later lookups in the same conversation need no request. Main thread only;
//! copies share one memory, which outlives a lookup still waiting for a page.
class AIReplyTraceLookup {
public:
    struct Outcome {
        enum class Kind { found, noTrace, notFound };
        Kind kind = Kind::notFound;
        //! For `found` only.
        std::optional<AIReplyTrace> trace{};
        bool operator==(const Outcome &) const = default;
    };

    //! A page of the conversation: with no cursor the newest, else the one just older than the
    //! message whose id the cursor is; messages oldest first.
    using FetchPage = std::function<QCoro::Task<ConversationMessagesWindow>(std::optional<QString> cursor)>;

    //! Values below 1 become 1.
    AIReplyTraceLookup(qint64 capacity, qint64 maxPages);

    [[nodiscard]] qint64 capacity() const { return m_state->capacity; }
    [[nodiscard]] qint64 maxPages() const { return m_state->maxPages; }

    //! Looks in memory first, then through at most `maxPages` pages, stopping early at a page that
    //! begins before `createdAt`. A failure of `fetchPage` is thrown unchanged; what the pages
    //! before it taught is kept. A `notFound` is never remembered.
    [[nodiscard]] QCoro::Task<Outcome> lookup(const QString &messageId, const std::optional<QDateTime> &createdAt,
                                              FetchPage fetchPage) const;
    //! Records the trace, or that there is none, of each AI message that came with its metadata;
    //! then forgets the oldest insertions beyond `capacity`.
    void remember(const QList<Message> &messages) const;

    //! What is remembered of a message: none when nothing, else its trace or the mark of none.
    [[nodiscard]] std::optional<std::optional<AIReplyTrace>> remembered(const QString &messageId) const;
    //! The remembered ids in the order of their first insertion.
    [[nodiscard]] const QList<QString> &order() const { return m_state->order; }

private:
    struct State {
        qint64 capacity = 1;
        qint64 maxPages = 1;
        QHash<QString, std::optional<AIReplyTrace>> cache{};
        QList<QString> order{};
    };

    [[nodiscard]] static QCoro::Task<Outcome> run(std::shared_ptr<State> state, QString messageId,
                                                  std::optional<QDateTime> createdAt, FetchPage fetchPage);
    static void remember(State &state, const QList<Message> &messages);

    std::shared_ptr<State> m_state;
};

} // namespace Quorvel
