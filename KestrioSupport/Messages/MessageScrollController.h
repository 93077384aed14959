#pragma once

#include "Messages/ViewTiming.h"

#include <QAbstractItemModel>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace Kestrio {

//! When and where the message list scrolls: to the newest message when messages come and go
//! (unless the agent is reading further up), back to the reading place after a page of older
//! messages lands above it, once to a focus message that it highlights for a while, and to the
//! bottom when the agent starts writing. It decides; the list view carries the scrolls out.
class MessageScrollController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    //! The list's rows (a QAbstractItemModel with a "messageId" role); QML knows the model as an object.
    Q_PROPERTY(QObject *model READ modelObject WRITE setModelObject NOTIFY modelChanged)
    //! The message to jump to once, when the rows first come; empty for none.
    Q_PROPERTY(QString focusMessageId READ focusMessageId WRITE setFocusMessageId NOTIFY focusMessageIdChanged)
    //! Whether the screen holds the conversation; without it the composer's focus never scrolls.
    Q_PROPERTY(bool hasDetail READ hasDetail WRITE setHasDetail NOTIFY hasDetailChanged)
    Q_PROPERTY(bool composerFocused READ isComposerFocused WRITE setComposerFocused NOTIFY composerFocusedChanged)
    //! The id of the message being replied to; empty for none.
    Q_PROPERTY(QString replyTargetId READ replyTargetId WRITE setReplyTargetId NOTIFY replyTargetIdChanged)
    Q_PROPERTY(bool bottomAnchorVisible READ isBottomAnchorVisible WRITE setBottomAnchorVisible NOTIFY
                   bottomAnchorVisibleChanged)
    //! A function without arguments that hands over, once, the id of the message to keep in place
    //! after older messages were put above it (an empty text or nothing when there is none).
    Q_PROPERTY(QJSValue takeScrollAnchor READ takeScrollAnchor WRITE setTakeScrollAnchor NOTIFY takeScrollAnchorChanged)
    Q_PROPERTY(QString highlightedMessageId READ highlightedMessageId NOTIFY highlightedMessageIdChanged)
    //! The message the keyboard stands on while the list has focus; empty for none. Kept by id, so
    //! that older messages put above it do not move it to another message.
    Q_PROPERTY(QString keyboardMessageId READ keyboardMessageId NOTIFY keyboardMessageIdChanged)

public:
    static constexpr std::chrono::milliseconds scrolledAwayAfter{800};
    static constexpr std::chrono::milliseconds focusScrollDelay{450};
    static constexpr std::chrono::milliseconds replyFocusWindow{1500};
    static constexpr std::chrono::milliseconds highlightDuration{2200};

    explicit MessageScrollController(QObject *parent = nullptr);

    [[nodiscard]] QAbstractItemModel *model() const { return m_model; }
    void setModel(QAbstractItemModel *model);
    [[nodiscard]] QObject *modelObject() const { return m_model; }
    void setModelObject(QObject *model) { setModel(qobject_cast<QAbstractItemModel *>(model)); }
    [[nodiscard]] const QString &focusMessageId() const { return m_focusMessageId; }
    void setFocusMessageId(const QString &id);
    [[nodiscard]] bool hasDetail() const { return m_hasDetail; }
    void setHasDetail(bool hasDetail);
    [[nodiscard]] bool isComposerFocused() const { return m_composerFocused; }
    void setComposerFocused(bool focused);
    [[nodiscard]] const QString &replyTargetId() const { return m_replyTargetId; }
    void setReplyTargetId(const QString &id);
    [[nodiscard]] bool isBottomAnchorVisible() const { return m_bottomAnchorVisible; }
    void setBottomAnchorVisible(bool visible);
    [[nodiscard]] QJSValue takeScrollAnchor() const { return m_takeScrollAnchor; }
    void setTakeScrollAnchor(const QJSValue &function);
    [[nodiscard]] const QString &highlightedMessageId() const { return m_highlightedMessageId; }
    [[nodiscard]] const QString &keyboardMessageId() const { return m_keyboardMessageId; }

    //! Moves the keyboard's message `step` rows on, no further than either end of the list; from
    //! `startRow` when it stands on none (or on one that is gone). Returns its row, -1 without rows.
    Q_INVOKABLE int stepKeyboard(int step, int startRow);
    //! The keyboard stands on no message.
    Q_INVOKABLE void clearKeyboard();

    //! The bottom is out of sight, and has been for long enough that it was the agent's doing.
    [[nodiscard]] Q_INVOKABLE bool isScrolledAway() const;

    //! The text shown when the focus message is not among the loaded ones.
    [[nodiscard]] static QString focusTooOldText();

signals:
    void scrollToBottomRequested(bool animated);
    //! Rows are about to be put above `row`, pushing the message there down.
    void rowsAboutToBeInsertedAbove(int row, const QString &messageId);
    //! Put the message back where it was on screen before rows were put above it.
    void keepPlaceRequested(int row, const QString &messageId);
    void centreOnRowRequested(int row);
    //! A notice for the screen to show.
    void noticeRaised(const QString &text);

    void modelChanged();
    void focusMessageIdChanged();
    void hasDetailChanged();
    void composerFocusedChanged();
    void replyTargetIdChanged();
    void bottomAnchorVisibleChanged();
    void takeScrollAnchorChanged();
    void highlightedMessageIdChanged();
    void keyboardMessageIdChanged();

private:
    void scheduleCountCheck();
    void checkCount();
    void handleCountChange(int count);
    void focusOnce();
    void runPendingFocusScroll();
    void setHighlightedMessageId(const QString &id);
    [[nodiscard]] QString takeAnchor();
    // Finds the model's "messageId" role once, not for every row a search reads.
    void lookUpMessageIdRole();
    [[nodiscard]] QString messageIdAt(int row) const;
    //! The row of the message with that id, or -1.
    [[nodiscard]] int rowOf(const QString &messageId) const;

    std::shared_ptr<ViewTiming> m_timing;
    QPointer<QAbstractItemModel> m_model;
    QList<QMetaObject::Connection> m_modelConnections;
    std::optional<int> m_messageIdRole;
    int m_handledCount = 0;
    bool m_countCheckScheduled = false;

    QString m_focusMessageId;
    bool m_didFocus = false;
    bool m_hasDetail = false;
    bool m_composerFocused = false;
    QString m_replyTargetId;
    bool m_bottomAnchorVisible = true;
    std::optional<ViewTiming::TimePoint> m_bottomAnchorHiddenAt;
    bool m_pendingFocusScroll = false;
    std::optional<ViewTiming::TimePoint> m_replyFocusUntil;
    QJSValue m_takeScrollAnchor;
    QString m_highlightedMessageId;
    QString m_keyboardMessageId;
};

} // namespace Kestrio
