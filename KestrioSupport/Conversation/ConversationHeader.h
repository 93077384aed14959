#pragma once

#include "Conversation/ConversationHeaderStateLabel.h"
#include "QuorvelKit/Visitor/VisitorPresence.h"

#include <QDateTime>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace Kestrio {

class ConversationActions;
class ConversationViewModel;
class RealtimeStore;

//! What the conversation header shows under the title: the visitor's presence or typing, their
//! origin tags and who handles the conversation, in the variants a narrow bar falls back to, and
//! the hint a screen reader adds. While the presence text depends on the time that passes, it is
//! redrawn when it would change. Main thread only.
class ConversationHeader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The conversation screen makes its header.")
    //! The variants in the order tried, each a list of entries {kind, text, presence}: kind is
    //! "presence", "typing", "origin" or "state"; presence is "online", "away" or "offline".
    Q_PROPERTY(QVariantList subtitleVariants READ subtitleVariants NOTIFY changed)
    //! The handler or status entry; empty without one.
    Q_PROPERTY(QString stateText READ stateText NOTIFY changed)
    //! Its colour: "secondary", "orange", "green", "blue" or "purple".
    Q_PROPERTY(QString stateTone READ stateTone NOTIFY changed)
    //! The header's accessibility hint.
    Q_PROPERTY(QString hint READ hint NOTIFY changed)

public:
    using Clock = std::function<QDateTime()>;

    //! Both outlive the header: the screen owns all three. `clock` gives the present moment.
    ConversationHeader(ConversationViewModel &model, ConversationActions &actions, Clock clock,
                       QObject *parent = nullptr);

    //! Where presence and typing come from; none until the screen has one.
    void setRealtime(RealtimeStore *realtime, const QString &conversationId);
    //! The signed-in agent, for "You're handling" when the team list does not name them.
    void setCurrentUserId(const std::optional<QString> &agentId);

    //! None without a status (no conversation loaded and none known).
    [[nodiscard]] std::optional<ConversationHeaderStateLabel> stateLabel() const;
    //! The realtime presence of the visitor when known, else the loaded one; none without a conversation.
    [[nodiscard]] std::optional<Quorvel::VisitorPresence> presence() const;
    [[nodiscard]] bool isTyping() const;

    [[nodiscard]] QVariantList subtitleVariants() const;
    [[nodiscard]] QString stateText() const;
    [[nodiscard]] QString stateTone() const;
    [[nodiscard]] QString hint() const;
    //! The hint that opens the visitor's details, then the handler's hint (a sentence, or empty)
    //! as a sentence of its own.
    [[nodiscard]] static QString hintText(const QString &handlerHint);
    //! The first variant whose measured width fits; the last when none does.
    Q_INVOKABLE int chooseVariant(const QList<double> &widths, double available) const;

    //! The wait until the presence text changes; none while it does not change with time.
    [[nodiscard]] std::optional<std::chrono::milliseconds> refreshInterval() const;
    [[nodiscard]] bool isRefreshScheduled() const { return m_refresh.isActive(); }

signals:
    void changed();

private:
    //! Everything shown may have changed: redraw, and time the next redraw.
    void update();

    ConversationViewModel &m_model;
    ConversationActions &m_actions;
    Clock m_clock;
    QPointer<RealtimeStore> m_realtime;
    QString m_conversationId;
    std::optional<QString> m_currentUserId;
    QTimer m_refresh;
    QMetaObject::Connection m_presenceConnection;
    QMetaObject::Connection m_typingConnection;
    //! Whether the header last showed the visitor typing.
    bool m_typingShown = false;
};

} // namespace Kestrio
