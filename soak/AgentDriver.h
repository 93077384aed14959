#pragma once

#include "DraftTimeline.h"
#include "SoakObservations.h"
#include "SoakRandom.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace Kestrio {
class ConversationScreen;
}

namespace Kestrio::Soak {

class ProgramInstance;

//! The agent at the keyboard, through the program's view models only: opens conversations from the
//! inbox, pages back, pins and unpins, changes statuses, and types a reply or an internal note key
//! by key into the composer, then sends it, every few seconds. Each text carries a marker of its
//! own. A failed send is read, then given up: the agent never sends a text again, so whatever
//! reaches the stand-in twice was sent twice by the program.
class AgentDriver : public QObject {
    Q_OBJECT

public:
    using Clock = DraftTimeline::Clock;

    AgentDriver(QStringList conversationIds, std::uint64_t seed, DraftTimeline &timeline, QObject *parent = nullptr);

    //! The program that started; the agent works in it from the next tick.
    void attach(ProgramInstance &program);
    //! The program is gone: a send in flight was cut short.
    void programTornDown();
    //! The drafts the restarted program read back, by conversation: a cut-short send whose marker
    //! is among them was kept.
    void takeRestoredDrafts(const QHash<QString, QString> &restored);

    void tick();
    //! No new action from now on; a send in flight still ends.
    void stopActing() { m_acting = false; }
    void resumeActing() { m_acting = true; }
    //! Opens this conversation unless it is open (and waits for nothing).
    void open(const QString &conversationId);

    [[nodiscard]] const QList<SentReply> &replies() const { return m_replies; }
    //! Actions by kind ("opened", "paged back", ...).
    [[nodiscard]] const QHash<QString, int> &actions() const { return m_actions; }
    [[nodiscard]] bool isSending() const { return m_sending.has_value(); }

private:
    struct Typing {
        QString text;
        qsizetype typed = 0;
    };

    void screenShown(ConversationScreen *screen);
    void sendingChanged();
    void act(Clock::time_point now);
    void typeNext(Clock::time_point now);
    void send();
    void startReply();
    void openAnother();
    void togglePin();
    void changeStatus();
    void pageInbox();
    [[nodiscard]] bool screenIsReady() const;
    void count(const QString &action) { ++m_actions[action]; }

    QStringList m_conversationIds;
    SoakRandom m_random;
    DraftTimeline &m_timeline;
    QPointer<ProgramInstance> m_program;
    QPointer<ConversationScreen> m_screen;
    QList<QMetaObject::Connection> m_screenConnections;
    Clock::time_point m_shownAt;
    Clock::time_point m_nextAt;
    bool m_acting = true;
    //! The composer's text was looked at since the screen came: a leftover is cleared first.
    bool m_checkedLeftover = false;
    std::optional<Typing> m_typing;
    //! The marker of a text whose send was asked for and has not started yet.
    std::optional<QString> m_pressed;
    Clock::time_point m_pressedAt;
    //! The reply being sent, by index.
    std::optional<qsizetype> m_sending;
    bool m_sentOut = false;
    int m_lastMarker = 0;
    QList<SentReply> m_replies;
    //! Replies cut short by the last teardown, by index.
    QList<qsizetype> m_cutShort;
    QHash<QString, int> m_actions;
};

} // namespace Kestrio::Soak
