// Asking the visitor for a satisfaction rating.

#include "Conversation/ConversationViewModel.h"
#include "Conversation/RatingCardErrorMessage.h"

#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "Session/AppSession.h"

#include <QPointer>

using Quorvel::RatingCardError;

// Coroutine arguments are named locals, never temporaries of the co_await expression: g++ 12
// destroys some of those twice.

namespace Kestrio {

bool ConversationViewModel::canSendRatingCard() const
{
    const std::optional<Quorvel::ConversationStatus> status = effectiveStatus();
    return status && status->rawValue() != u"RESOLVED";
}

QCoro::Task<> ConversationViewModel::sendRatingCard(QString conversationId, Quorvel::RatingCardAPI ratingCards,
                                                    Quorvel::InboxAPI api, AppSession &session)
{
    if (!beginAction(ConversationActionKind::ratingCard))
        co_return;
    const QPointer<ConversationViewModel> self(this);
    bool sent = false;
    std::exception_ptr failure;
    try {
        co_await ratingCards.requestRatingCard(conversationId);
        sent = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (sent) {
        //: Toast after sending a rating card
        //% "Rating card sent."
        setNotice(qtTrId("rating.card.sent"));
        // The card went out: a failing reload after it must not read as a failed card.
        co_await reload(conversationId, api, session, FailureDisplay::quiet);
    } else if (!Quorvel::isCancellationError(failure)) {
        const std::optional<RatingCardError> refusal = Quorvel::errorAs<RatingCardError>(failure);
        if (!refusal) {
            alertFailure(failure, session);
        } else if (const std::optional<Quorvel::QuorvelError> wrapped = refusal->wrappedError()) {
            alertFailure(std::make_exception_ptr(*wrapped), session);
        } else if (isRatingCardUnavailable(*refusal)) {
            setAlert(ConversationAlert::unavailable(ratingCardErrorMessage(*refusal)));
        } else {
            // The conversation's state changed under the agent: show the current one.
            setAlert(ConversationAlert::failure(ratingCardErrorMessage(*refusal)));
            co_await reload(conversationId, api, session, FailureDisplay::shown);
        }
    }
    if (self)
        endAction();
}

} // namespace Kestrio
