#pragma once

#include "Inbox/InboxFilter.h"
#include "QuorvelKit/Async/SharedTask.h"
#include "QuorvelKit/Inbox/InboxAPI.h"
#include "QuorvelKit/Models/ConversationListPage.h"
#include "Session/SessionService.h"

#include <QString>

#include <optional>

namespace Kestrio {

class AppSession;

//! The inbox's first page for the account a start restores, asked for as soon as that account is
//! active: it travels while the window is still being made, and the inbox's first load takes it
//! instead of asking again. Only at start: when the agent switches accounts the new inbox is built
//! before its services hear of the account, and it asks for its own page. Main thread only.
class InboxFirstPage : public SessionService {
public:
    //! Joins the session's account changes until destroyed.
    explicit InboxFirstPage(AppSession &session);
    ~InboxFirstPage() override;
    InboxFirstPage(const InboxFirstPage &) = delete;
    InboxFirstPage &operator=(const InboxFirstPage &) = delete;

    //! The page asked for the account with the filter, once; nothing when none was asked for them.
    [[nodiscard]] std::optional<Quorvel::SharedTask<Quorvel::ConversationListPage>> take(const QString &accountId,
                                                                                         const InboxFilter &filter);

    void activate(const std::optional<QString> &agentId) override;
    [[nodiscard]] QCoro::Task<> deactivate() override;

private:
    struct Asked {
        QString accountId;
        InboxFilter filter;
        Quorvel::SharedTask<Quorvel::ConversationListPage> page;
    };

    AppSession &m_session;
    std::optional<Asked> m_asked;
};

} // namespace Kestrio
