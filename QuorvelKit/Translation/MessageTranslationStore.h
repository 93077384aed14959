#pragma once

#include "QuorvelKit/Translation/MessageTranslationOutcome.h"

#include <QCoroTask>
#include <QHashFunctions>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Quorvel {

//! The translations already fetched, kept by message and target locale up to a capacity (the oldest
//! first stored goes first), and the fetches running: a caller asking for a key being fetched waits
//! for that fetch instead of starting another. A fetch runs on its own: a caller that stops waiting
//! stops neither it nor the caching of its outcome. Failures are never kept. Main thread only.
class MessageTranslationStore {
public:
    struct Key {
        //! The message as the caller names it (the app scopes it to the account's server).
        QString messageId;
        QString locale;
        bool operator==(const Key &) const = default;
    };
    //! Fetches one translation: the message id and locale the store was asked for.
    using Fetch = std::function<QCoro::Task<MessageTranslationOutcome>(QString messageId, QString locale)>;

    //! Keeps at most `capacity` outcomes, and at least one.
    explicit MessageTranslationStore(int capacity);

    [[nodiscard]] std::optional<MessageTranslationOutcome> cachedOutcome(const QString &messageId,
                                                                         const QString &locale) const;
    //! The cached outcome, else the running fetch's, else a new fetch's; a failure is thrown to every
    //! caller of that fetch unchanged, and the next call fetches again.
    [[nodiscard]] QCoro::Task<MessageTranslationOutcome> translation(const QString &messageId, const QString &locale,
                                                                     Fetch fetch);
    //! Forgets the outcomes of the message in every locale; a fetch still running for it caches its
    //! outcome when it ends.
    void removeTranslations(const QString &messageId);
    void removeAll();
    [[nodiscard]] int count() const;
    //! Keeps the outcome; a key stored again keeps its place in the eviction order.
    void store(const MessageTranslationOutcome &outcome, const QString &messageId, const QString &locale);

private:
    struct State;
    [[nodiscard]] static QCoro::Task<MessageTranslationOutcome> fetchAndStore(std::weak_ptr<State> state, Key key,
                                                                              Fetch fetch);

    std::shared_ptr<State> m_state;
};

[[nodiscard]] inline size_t qHash(const MessageTranslationStore::Key &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.messageId, key.locale);
}

} // namespace Quorvel
