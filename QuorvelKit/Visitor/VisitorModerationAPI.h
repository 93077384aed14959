#pragma once

#include "QuorvelKit/Networking/APIClient.h"
#include "QuorvelKit/Visitor/ContactBlockResult.h"
#include "QuorvelKit/Visitor/MessageReportReason.h"
#include "QuorvelKit/Visitor/MessageReportResult.h"
#include "QuorvelKit/Visitor/VisitorModerationError.h"

#include <QCoroTask>
#include <QJsonObject>

#include <optional>
#include <stop_token>

namespace Quorvel {

//! Blocks and unblocks a conversation's visitor and reports a visitor's message.
class VisitorModerationAPI {
public:
    //! The body of a block: {"reason"} with a trimmed, non-empty reason; {} without one.
    struct BlockRequest {
        std::optional<QString> reason;

        [[nodiscard]] QJsonObject toJson() const;
    };

    //! The body of a report: {"reason", "note"}, the note only when it is trimmed non-empty.
    struct ReportRequest {
        MessageReportReason reason = MessageReportReason::other;
        std::optional<QString> note;

        [[nodiscard]] QJsonObject toJson() const;
    };

    explicit VisitorModerationAPI(APIClient client);

    //! POST "api/v1/inbox/contacts/<id>/block". Each operation throws VisitorModerationError only:
    //! `notReportable` for the server's "not_reportable" reason, `notFound` for a 404 with an error
    //! body, `unavailable` for a 404 without one or a 405, and `other` for everything else (a refused
    //! id, sent nowhere, included).
    [[nodiscard]] QCoro::Task<ContactBlockResult> block(const QString &contactId, const std::optional<QString> &reason,
                                                        std::stop_token stop = {}) const;
    //! POST "api/v1/inbox/contacts/<id>/unblock", without a body.
    [[nodiscard]] QCoro::Task<ContactBlockResult> unblock(const QString &contactId, std::stop_token stop = {}) const;
    //! POST "api/v1/messages/<id>/report".
    [[nodiscard]] QCoro::Task<MessageReportResult> reportMessage(const QString &messageId, MessageReportReason reason,
                                                                 const std::optional<QString> &note,
                                                                 std::stop_token stop = {}) const;

    //! The error a failed answer (a status outside 2xx) stands for.
    [[nodiscard]] static VisitorModerationError refusal(const HTTPResponse &response);

private:
    APIClient m_client;
};

} // namespace Quorvel
