#include "QuorvelKit/Models/ReplyQuote.h"

#include "QuorvelKit/Networking/APIErrorEnvelope.h"

#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

bool ReplyQuote::canQuote(const Message &message, bool replyIsInternal)
{
    if (message.contentType == MessageContentType::systemEvent)
        return false;
    if (message.senderType == MessageSenderType::system)
        return false;
    if (message.isInternal)
        return replyIsInternal;
    return true;
}

std::optional<QString> ReplyQuote::excerpt(const std::optional<QString> &text, qsizetype limit)
{
    if (!text)
        return std::nullopt;
    // simplified() splits at Unicode white space (line breaks included) and joins with one space.
    QString joined = text->simplified();
    if (joined.isEmpty())
        return std::nullopt;
    // The end of the first `kept` characters; the text itself when it has no more than that.
    const qsizetype kept = std::max<qsizetype>(limit, 1);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, joined);
    qsizetype cut = 0;
    for (qsizetype count = 0; count < kept && cut != -1 && cut < joined.size(); ++count)
        cut = graphemes.toNextBoundary();
    const bool longer = cut != -1 && cut < joined.size();
    // A limit below one still cuts after the first character, so any text is longer than it.
    if (!longer && limit >= 1)
        return joined;
    return (cut == -1 ? joined : joined.left(cut)) + u'…';
}

std::optional<QString> ReplyQuote::quotedExcerpt(const QuotedMessage &quoted, qsizetype limit)
{
    if (quoted.senderType == MessageSenderType::system)
        return std::nullopt;
    return excerpt(quoted.content, limit);
}

std::optional<ReplyQuoteError> ReplyQuoteError::fromResponse(const HTTPResponse &response)
{
    if (response.statusCode != 400)
        return std::nullopt;
    const std::optional<QString> reason = APIErrorEnvelope::reasonOf(response.body);
    if (!reason)
        return std::nullopt;
    const QString normalized = reason->toLower().replace(u'-', u'_');
    if (normalized == u"quoted_message_not_found")
        return ReplyQuoteError(Kind::quotedMessageNotFound);
    if (normalized == u"quoted_message_internal")
        return ReplyQuoteError(Kind::quotedMessageInternal);
    return std::nullopt;
}

const char *ReplyQuoteError::what() const noexcept
{
    return m_kind == Kind::quotedMessageNotFound ? "ReplyQuoteError.quotedMessageNotFound"
                                                 : "ReplyQuoteError.quotedMessageInternal";
}

} // namespace Quorvel
