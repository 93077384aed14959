#pragma once

#include "QuorvelKit/Networking/APIClient.h"
#include "QuorvelKit/Networking/HTTPResponse.h"
#include "QuorvelKit/Translation/MessageTranslationError.h"
#include "QuorvelKit/Translation/MessageTranslationOutcome.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

namespace Quorvel {

//! Translates a message the server keeps into a target locale: only the message's id and the locale
//! travel, the server looks the text up. Content goes to the outside AI service, so the client's
//! consent gate refuses the request while the agent has not agreed.
class MessageTranslationAPI {
public:
    explicit MessageTranslationAPI(APIClient client);

    //! POST "api/v1/messages/<id>/translate" with {"targetLocale"}, the id as one encoded path
    //! segment. Throws MessageTranslationError only; a cancellation stays a cancellation (wrapped).
    [[nodiscard]] QCoro::Task<MessageTranslationOutcome> translate(const QString &messageId,
                                                                   const QString &targetLocale) const;

    //! The error of an answer whose status is outside 2xx, by its status and the "details" of its
    //! error body ("reason", "retryAfter"); a body that does not read leaves the status alone to decide.
    [[nodiscard]] static MessageTranslationError
    errorForResponse(const HTTPResponse &response, const QDateTime &now = QDateTime::currentDateTimeUtc());
    //! The outcome of a 2xx body: "same_language" in "status", else a "text" that is not blank.
    [[nodiscard]] static MessageTranslationOutcome outcomeOf(const QByteArray &body);

private:
    [[nodiscard]] static QCoro::Task<MessageTranslationOutcome> translateWith(APIClient client, QString messageId,
                                                                              QString targetLocale);

    APIClient m_client;
};

} // namespace Quorvel
