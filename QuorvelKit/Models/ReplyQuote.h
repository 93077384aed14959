#pragma once

#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Models/QuotedMessage.h"
#include "QuorvelKit/Networking/HTTPResponse.h"

#include <QHashFunctions>
#include <QString>

#include <exception>
#include <optional>

namespace Quorvel {

//! The rules of quoted replies: which messages may be quoted, and the one-line excerpt shown of a
//! quoted text.
namespace ReplyQuote {

//! The length of an excerpt at every call site, in characters (grapheme clusters).
inline constexpr qsizetype excerptLimit = 80;

//! System events and system messages never; an internal note only into an internal note.
[[nodiscard]] bool canQuote(const Message &message, bool replyIsInternal);

//! The text with every run of white space made one space and the ends trimmed; cut after `limit`
//! characters (at least one) with "…" when longer; none when nothing is left.
[[nodiscard]] std::optional<QString> excerpt(const std::optional<QString> &text, qsizetype limit = excerptLimit);

//! The excerpt of a quoted message's content; none for a message from the system sender.
[[nodiscard]] std::optional<QString> quotedExcerpt(const QuotedMessage &quoted, qsizetype limit = excerptLimit);

} // namespace ReplyQuote

//! The server's refusal of a reply's quote.
class ReplyQuoteError final : public std::exception {
public:
    enum class Kind {
        //! The quoted message does not exist or is not part of the conversation.
        quotedMessageNotFound,
        //! A public reply quoted an internal note.
        quotedMessageInternal,
    };

    explicit ReplyQuoteError(Kind kind) : m_kind(kind) { }

    //! The refusal a 400 answer names in "error"."details"."reason" (any letter case, "-" for "_");
    //! none for any other answer.
    [[nodiscard]] static std::optional<ReplyQuoteError> fromResponse(const HTTPResponse &response);

    [[nodiscard]] Kind kind() const noexcept { return m_kind; }
    [[nodiscard]] const char *what() const noexcept override;

    bool operator==(const ReplyQuoteError &other) const { return m_kind == other.m_kind; }
    friend size_t qHash(const ReplyQuoteError &error, size_t seed = 0)
    {
        return ::qHash(static_cast<int>(error.m_kind), seed);
    }

private:
    Kind m_kind;
};

} // namespace Quorvel
