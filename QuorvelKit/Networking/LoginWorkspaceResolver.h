#pragma once

#include "QuorvelKit/Networking/HTTPResponse.h"
#include "QuorvelKit/Networking/LoginNextStep.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/WorkspaceChoice.h"
#include "QuorvelKit/Networking/WorkspaceSelectionRequired.h"

#include <QByteArray>
#include <QList>

#include <exception>
#include <optional>
#include <variant>

//! Turns the server's "which workspace?" refusal of a sign-in into a clean list of choices, and
//! decides what the sign-in screen does after any failed sign-in.
namespace Quorvel::LoginWorkspaceResolver {

//! The choices of a body {"error": {"details": {"reason": "workspace_ambiguous", "workspaces":
//! [{"slug", "name"}]}}}, in body order: blank slugs skipped, a slug seen before (ignoring letter
//! case) skipped, a blank name replaced by the slug. None for any other body; possibly empty.
[[nodiscard]] std::optional<QList<WorkspaceChoice>> workspaceChoices(const QByteArray &body);

//! The error a failed sign-in answer stands for: a workspace choice for a 409 that lists at least
//! one workspace, otherwise the QuorvelError of the answer.
[[nodiscard]] std::variant<WorkspaceSelectionRequired, QuorvelError> selectionRequired(const HTTPResponse &response);

//! The next step after a sign-in failed with `error`: once the agent typed a slug every failure is
//! shown; a choice offers the picker (last-used workspace first); an ambiguous e-mail without a
//! usable list asks for a slug; anything else is shown.
[[nodiscard]] LoginNextStep nextStep(const std::exception_ptr &error, const std::optional<QString> &typedSlug,
                                     const std::optional<QString> &lastUsedSlug);

//! The text trimmed and lower-cased; none when nothing is left.
[[nodiscard]] std::optional<QString> normalizedSlug(const QString &text);

//! The choices with the last-used workspace (matched ignoring case and blanks) moved to the front.
[[nodiscard]] QList<WorkspaceChoice> orderedChoices(QList<WorkspaceChoice> choices,
                                                    const std::optional<QString> &lastUsedSlug);

} // namespace Quorvel::LoginWorkspaceResolver
