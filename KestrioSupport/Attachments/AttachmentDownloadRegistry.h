#pragma once

#include "Session/SessionService.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>
#include <stop_token>

namespace Kestrio {

//! Where attachment downloads go, which of them still run, and whether a finished one still belongs
//! to what the agent looks at. A reset (every change of workspace, and an account deleted on the
//! server) cancels them all and deletes their files, so nothing of one account surfaces in another;
//! what else an account's attachments left behind (download states, consents) follows `didReset`.
//! Main thread only.
class AttachmentDownloadRegistry : public QObject, public SessionService {
    Q_OBJECT

public:
    //! What a download takes when it starts.
    struct Ticket {
        QUuid id;
        quint64 generation = 0;
        //! None for a download that belongs to no conversation (an export).
        std::optional<QString> conversationId;

        bool operator==(const Ticket &) const = default;
    };

    using VisibleConversationId = std::function<std::optional<QString>()>;
    using Cancel = std::function<void()>;

    //! The process's registry under the app's cache folder, made on first use; it reads the
    //! conversation on screen from the shared push coordinator.
    [[nodiscard]] static AttachmentDownloadRegistry &shared();

    //! Deletes what an earlier run left in `root`, unless `root` is a link or another user's.
    AttachmentDownloadRegistry(QString root, VisibleConversationId visibleConversationId, QObject *parent = nullptr);

    [[nodiscard]] const QString &root() const { return m_root; }
    [[nodiscard]] quint64 generation() const { return m_generation; }

    [[nodiscard]] Ticket takeTicket(const std::optional<QString> &conversationId) const;
    //! A new private folder under `root` for one download's file; none when it cannot be made, or
    //! when `root` is a symbolic link or belongs to another user.
    [[nodiscard]] std::optional<QString> makeDestinationFolder() const;
    //! Records a started download; cancels it at once when a reset came after its ticket.
    void track(const Ticket &ticket, Cancel cancel);
    //! Tracks a started download as `track` does, for one that stops on a stop token: the token is
    //! stopped when the download is cancelled, at once when a reset came after its ticket.
    [[nodiscard]] std::stop_token trackStop(const Ticket &ticket);
    //! Cancels one running download and forgets it.
    void cancel(const Ticket &ticket);
    //! Forgets a download that ended, however it ended.
    void finish(const Ticket &ticket) { m_tasks.remove(ticket.id); }
    [[nodiscard]] qsizetype runningCount() const { return m_tasks.size(); }

    //! Whether the download may open by itself: of this generation, and of the conversation on screen.
    [[nodiscard]] bool isCurrent(const Ticket &ticket) const;
    //! A new generation: every running download is cancelled and every file deleted; then `didReset`.
    void cancelAll();

    //! The account stops being the active one: a reset.
    [[nodiscard]] QCoro::Task<> deactivate() override;
    //! A reset when the account was deleted on the server, whichever account was active.
    void accountRemoved(const Quorvel::AgentAccount &account, Removal removal) override;

signals:
    //! Everything the registry knew is gone: what depends on its downloads forgets them too.
    void didReset();

private:
    [[nodiscard]] bool isRootOurs() const;
    void removeRoot() const;

    QString m_root;
    VisibleConversationId m_visibleConversationId;
    quint64 m_generation = 0;
    QHash<QUuid, Cancel> m_tasks;
};

} // namespace Kestrio
