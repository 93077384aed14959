#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

namespace Kestrio {

//! Connects the window's menu-bar commands to the screens on display: screens register handlers
//! while shown, and each command uses the last registered handler of its kind. Commands aimed at the
//! inbox or the composer do nothing while a sheet is presented. Main thread only.
class CommandCenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool hasInbox READ hasInbox NOTIFY hasInboxChanged)
    Q_PROPERTY(bool hasComposer READ hasComposer NOTIFY hasComposerChanged)
    //! Whether the inbox the commands go to opens the settings (no settings screen, no command).
    Q_PROPERTY(bool hasSettings READ hasSettings NOTIFY hasSettingsChanged)
    Q_PROPERTY(bool isSheetPresented READ isSheetPresented NOTIFY isSheetPresentedChanged)

public:
    using Refresh = std::function<QCoro::Task<>()>;

    struct InboxHandler {
        //! Empty while the screen has nowhere to show the settings.
        std::function<void()> openSettings;
        Refresh refresh;
        //! +1 selects the next conversation, -1 the previous one.
        std::function<void(int)> move;
        //! Puts the cursor into the screen's search field; may be empty.
        std::function<void()> find;
    };

    struct ComposerHandler {
        std::function<void()> focus;
        std::function<void()> send;
    };

    //! The process's command center, made on first use.
    [[nodiscard]] static CommandCenter &shared();
    //! The shared center for QML; the engine does not own it.
    [[nodiscard]] static CommandCenter *create(QQmlEngine *, QJSEngine *);

    //! Takes a parent (null for none): QML must reach the shared center, never build its own.
    explicit CommandCenter(QObject *parent);

    [[nodiscard]] bool hasInbox() const { return m_hasInbox; }
    [[nodiscard]] bool hasComposer() const { return m_hasComposer; }
    [[nodiscard]] bool hasSettings() const { return m_hasSettings; }
    //! Whether a sheet is open, from our own record of the sheets shown.
    [[nodiscard]] bool isSheetPresented() const { return !m_presentedSheets.isEmpty(); }

    //! Registers an inbox, or re-registers it under the same id; its refresh goes first in line.
    void registerInbox(const QUuid &id, InboxHandler handler);
    void registerComposer(const QUuid &id, std::function<void()> focus, std::function<void()> send);
    //! Registers a screen that can be reloaded; it wins the Refresh command over every inbox.
    void registerRefresher(const QUuid &id, Refresh refresh);
    //! Removes every handler registered under the id.
    Q_INVOKABLE void unregister(const QUuid &id);

    //! Keeps the record of sheets and alerts on display. Each counts once however often it is
    //! reported, and is released when it closes or is destroyed, whichever comes first.
    Q_INVOKABLE void sheetOpened(QObject *sheet);
    Q_INVOKABLE void sheetClosed(QObject *sheet);

    //! The menu commands.
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void focusSearchField();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void reply();
    Q_INVOKABLE void sendReply();
    Q_INVOKABLE void nextConversation();
    Q_INVOKABLE void previousConversation();

    //! The conversation Next (step +1) or Previous (step -1) goes to from current among ids, in the
    //! order shown; none past either end. Without a current id among them: the first or the last.
    [[nodiscard]] static std::optional<QString> neighborConversationId(const std::optional<QString> &current,
                                                                       const QStringList &ids, int step);

signals:
    void hasInboxChanged();
    void hasComposerChanged();
    void hasSettingsChanged();
    void isSheetPresentedChanged();

private:
    template<typename Handler>
    struct Entry {
        QUuid id;
        Handler handler;
    };

    void updateAvailability();
    void moveSelection(int step);

    bool m_hasInbox = false;
    bool m_hasComposer = false;
    bool m_hasSettings = false;
    QSet<const QObject *> m_presentedSheets;
    QList<Entry<InboxHandler>> m_inboxes;
    QList<Entry<ComposerHandler>> m_composers;
    QList<Entry<Refresh>> m_refreshers;
};

} // namespace Kestrio
