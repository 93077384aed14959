#pragma once

#include "QuorvelKit/Composer/CannedResponse.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Quorvel {

//! Ranks quick replies against what the agent typed: shortcut matches first, then title, content
//! and loose (subsequence) matches; ties keep the list's order. Case, accents and width are ignored.
namespace CannedResponseFilter {

//! The matching responses, best first, at most `limit` when one is given (below 0 counts as 0).
//! Leading slashes of the query are ignored; an empty query keeps the whole list in its order.
[[nodiscard]] QList<CannedResponse> filter(const QList<CannedResponse> &responses, const QString &query,
                                           std::optional<int> limit = std::nullopt);
//! The tier (0 best to 5) of one response for a folded query and its tokens; none when it does not match.
[[nodiscard]] std::optional<int> matchTier(const CannedResponse &response, const QString &foldedQuery,
                                           const QStringList &tokens);
//! Whether the query's characters appear in the text in order (an empty query always does).
[[nodiscard]] bool isSubsequence(const QString &query, const QString &text);

} // namespace CannedResponseFilter

} // namespace Quorvel
