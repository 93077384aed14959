#pragma once

#include "QuorvelKit/Networking/APIClient.h"
#include "QuorvelKit/Networking/HTTPResponse.h"
#include "QuorvelKit/Translation/DraftTranslationContext.h"
#include "QuorvelKit/Translation/DraftTranslationError.h"
#include "QuorvelKit/Translation/DraftTranslationResult.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <stop_token>

namespace Quorvel {

//! Draft translation on one conversation: whether it is available (and the visitor's language),
//! and the translation of the agent's draft, which the server hands to the outside AI service.
class DraftTranslationAPI {
public:
    //! The longest draft sent, in UTF-16 code units.
    static constexpr qsizetype characterLimit = 8000;

    //! The error for an answer outside 200–299, by status and the body's reason.
    [[nodiscard]] static DraftTranslationError errorFor(const HTTPResponse &response,
                                                        const QDateTime &now = QDateTime::currentDateTimeUtc());

    explicit DraftTranslationAPI(APIClient client);

    //! GET ".../conversations/<id>/translate-draft". Throws DraftTranslationError only.
    [[nodiscard]] QCoro::Task<DraftTranslationContext> context(const QString &conversationId,
                                                               std::stop_token stop = {}) const;
    //! POST ".../conversations/<id>/translate-draft" with the text as given. A blank draft or one
    //! over the limit is refused before any request. Throws DraftTranslationError only.
    [[nodiscard]] QCoro::Task<DraftTranslationResult> translate(const QString &conversationId, const QString &text,
                                                                const QString &targetLocale,
                                                                std::stop_token stop = {}) const;

private:
    [[nodiscard]] static QCoro::Task<DraftTranslationContext> contextWith(APIClient client, QString conversationId,
                                                                          std::stop_token stop);
    [[nodiscard]] static QCoro::Task<DraftTranslationResult>
    translateWith(APIClient client, QString conversationId, QString text, QString targetLocale, std::stop_token stop);

    APIClient m_client;
};

} // namespace Quorvel
