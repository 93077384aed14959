#pragma once

#include "QuorvelKit/Inbox/ConversationMessagesWindow.h"
#include "QuorvelKit/Inbox/ConversationPinError.h"
#include "QuorvelKit/Inbox/ConversationPinResult.h"
#include "QuorvelKit/Inbox/ConversationRequest.h"
#include "QuorvelKit/Inbox/ConversationTitleError.h"
#include "QuorvelKit/Inbox/ConversationTitleResult.h"
#include "QuorvelKit/Models/ConversationAssignmentFilter.h"
#include "QuorvelKit/Models/ConversationDetail.h"
#include "QuorvelKit/Models/ConversationListPage.h"
#include "QuorvelKit/Models/ConversationStatus.h"
#include "QuorvelKit/Models/InboxActionResults.h"
#include "QuorvelKit/Models/TeamMember.h"
#include "QuorvelKit/Models/VisitorProfileResponse.h"
#include "QuorvelKit/Networking/APIClient.h"

#include <QCoroTask>

#include <optional>
#include <stop_token>

namespace Quorvel {

//! The inbox resource: pages of conversations, one conversation with its newest messages, its
//! visitor, the team, and the agent's actions on a conversation (reply, status, assignment, AI
//! handling, read, pin, title) or on all of them (bulk resolve). Stateless; ids in paths are sent
//! as one encoded segment and an empty, "." or ".." id is refused before anything is sent.
class InboxAPI {
public:
    //! The most attachments one reply may carry.
    static constexpr qsizetype maxAttachments = 10;
    //! The largest video attachment of a reply, in bytes.
    static constexpr qint64 maxVideoBytes = 90LL * 1024 * 1024;
    //! The largest attachment of any other kind, in bytes.
    static constexpr qint64 maxFileBytes = 25LL * 1024 * 1024;
    //! The range a page size is clamped to.
    static constexpr int minListLimit = 1;
    static constexpr int maxListLimit = 100;
    //! The most messages one window may ask for.
    static constexpr int maxWindowMessages = 200;

    //! What one page of the list asks for; absent members (and empty texts but `inboxId`) are not sent.
    struct ListQuery {
        std::optional<ConversationStatus> status{};
        std::optional<ConversationAssignmentFilter> assignment{};
        //! Sent as given: trimming is the caller's business.
        std::optional<QString> query{};
        bool unread = false;
        //! Sent even when empty.
        std::optional<QString> inboxId{};
        //! Clamped to minListLimit…maxListLimit.
        std::optional<int> limit{};
        std::optional<QString> cursor{};
        bool pinned = false;
    };

    explicit InboxAPI(APIClient client);

    //! The query items of a list page, in the order the server documents.
    [[nodiscard]] static QList<Endpoint::QueryItem> listQueryItems(const ListQuery &query);

    [[nodiscard]] QCoro::Task<ConversationListPage> listConversations(const ListQuery &query,
                                                                      std::stop_token stop = {}) const;
    //! The conversation with its newest `messages` messages (sent as given, not clamped).
    [[nodiscard]] QCoro::Task<ConversationDetail> conversationDetail(const QString &id, int messages,
                                                                     std::stop_token stop = {}) const;
    //! The conversation with at most `messages` messages (clamped to 1…maxWindowMessages): the newest,
    //! or with a non-empty `before` those older than that message.
    [[nodiscard]] QCoro::Task<ConversationMessagesWindow> messagesWindow(const QString &id, int messages,
                                                                         const std::optional<QString> &before = {},
                                                                         std::stop_token stop = {}) const;
    [[nodiscard]] QCoro::Task<VisitorProfileResponse> visitorProfile(const QString &id,
                                                                     std::stop_token stop = {}) const;
    [[nodiscard]] QCoro::Task<QList<TeamMember>> teamMembers(std::stop_token stop = {}) const;
    //! Checks the attachments first (count, then each size; nothing is sent when one fails, as
    //! QuorvelError validation on "attachments"); a 400 naming the quote is ReplyQuoteError, any
    //! other failure a QuorvelError.
    [[nodiscard]] QCoro::Task<ReplyResult> reply(const QString &id, ReplyRequest request,
                                                 std::stop_token stop = {}) const;
    [[nodiscard]] QCoro::Task<StatusUpdateResult> updateStatus(const QString &id, const ConversationStatus &status,
                                                               std::stop_token stop = {}) const;
    //! No agent unassigns: the body then says {"agentId":null}.
    [[nodiscard]] QCoro::Task<AssignResult> assign(const QString &id, const std::optional<QString> &agentId,
                                                   std::stop_token stop = {}) const;
    //! A 422 is QuorvelError aiHandlingUnavailable with the server's message.
    [[nodiscard]] QCoro::Task<ResumeAIResult> resumeAI(const QString &id, std::stop_token stop = {}) const;
    [[nodiscard]] QCoro::Task<MarkReadResult> markRead(const QString &id, std::stop_token stop = {}) const;
    //! Resolves every unresolved conversation of the workspace, whatever the inbox shows.
    [[nodiscard]] QCoro::Task<BulkResolveResult> bulkResolve(std::stop_token stop = {}) const;
    //! Throws ConversationPinError only.
    [[nodiscard]] QCoro::Task<ConversationPinResult> setPinned(const QString &id, bool pinned,
                                                               std::stop_token stop = {}) const;
    //! Sends the title normalised (ConversationTitleRules); none, or nothing left, clears it.
    //! Throws ConversationTitleError only.
    [[nodiscard]] QCoro::Task<ConversationTitleResult> setTitle(const QString &id, const std::optional<QString> &title,
                                                                std::stop_token stop = {}) const;

private:
    template<typename T>
    [[nodiscard]] static QCoro::Task<T> sendDecoding(APIClient client, ConversationRequest request,
                                                     std::stop_token stop)
    {
        const Endpoint endpoint = request.endpoint();
        co_return co_await client.sendDecoding<T>(endpoint, std::move(stop));
    }

    [[nodiscard]] static QCoro::Task<ConversationDetail> detailWith(APIClient client, ConversationRequest request,
                                                                    std::stop_token stop);
    [[nodiscard]] static QCoro::Task<QList<TeamMember>> membersWith(APIClient client, Endpoint endpoint,
                                                                    std::stop_token stop);
    [[nodiscard]] static QCoro::Task<ReplyResult> replyWith(APIClient client, QString id, ReplyRequest request,
                                                            std::stop_token stop);
    [[nodiscard]] static QCoro::Task<ResumeAIResult> resumeWith(APIClient client, ConversationRequest request,
                                                                std::stop_token stop);

    APIClient m_client;
};

} // namespace Quorvel
