/*
 * Decodes the body of a refused sign-in into workspace choices, turns them into an error, and maps
 * a caught error to the next step. selectionRequired calls workspaceChoices and falls back to a
 * QuorvelError; nextStep tells these two error types apart and passes the choices through
 * orderedChoices. No state is kept between calls.
 */
#include "QuorvelKit/Networking/LoginWorkspaceResolver.h"

#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel::LoginWorkspaceResolver {

namespace {

// One entry of the refusal's "workspaces", read as loosely as the refusal allows.
struct RawChoice {
    // Optional, so an entry without a slug can be skipped later instead of failing the read; a
    // slug of a wrong type still fails it.
    std::optional<QString> slug;
    std::optional<QString> name;

    [[nodiscard]] static RawChoice fromJson(const JSONReader &reader)
    {
        return {.slug = reader.optional<QString>(u"slug"), .name = reader.optional<QString>(u"name")};
    }
};

struct Details {
    std::optional<QString> reason;
    std::optional<QList<RawChoice>> workspaces;

    [[nodiscard]] static Details fromJson(const JSONReader &reader)
    {
        return {.reason = reader.optional<QString>(u"reason"),
                .workspaces = reader.optional<QList<RawChoice>>(u"workspaces")};
    }
};

struct Body {
    std::optional<Details> details;

    [[nodiscard]] static Body fromJson(const JSONReader &reader)
    {
        return {.details = reader.optional<Details>(u"details")};
    }
};

struct AmbiguousEnvelope {
    Body error;

    [[nodiscard]] static AmbiguousEnvelope fromJson(const JSONReader &reader)
    {
        // Required, so a body without "error" throws here and workspaceChoices answers none.
        return {.error = reader.required<Body>(u"error")};
    }
};

} // namespace

std::optional<QList<WorkspaceChoice>> workspaceChoices(const QByteArray &body)
{
    std::optional<AmbiguousEnvelope> envelope;
    try {
        envelope = QuorvelJSON::decode<AmbiguousEnvelope>(body);
    } catch (const DecodingError &) {
        return std::nullopt;
    }
    const std::optional<Details> &details = envelope->error.details;
    // An absent reason compares unequal to the text, so it needs no check of its own.
    if (!details || details->reason != u"workspace_ambiguous"_s || !details->workspaces)
        return std::nullopt;

    QList<WorkspaceChoice> choices;
    QSet<QString> seen;
    for (const RawChoice &raw : *details->workspaces) {
        if (!raw.slug)
            continue;
        const QString slug = raw.slug->trimmed();
        if (slug.isEmpty())
            continue;
        // Folded only for the comparison; the choice keeps the spelling of the first entry. "Acme"
        // followed by " acme " gives the single choice "Acme".
        const QString folded = slug.toLower();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        const QString name = raw.name.value_or(QString()).trimmed();
        choices.append({.slug = slug, .name = name.isEmpty() ? slug : name});
    }
    return choices;
}

std::variant<WorkspaceSelectionRequired, QuorvelError> selectionRequired(const HTTPResponse &response)
{
    if (response.statusCode == 409) {
        // A list with only blank slugs comes back empty, not none, so both are checked before a
        // choice is offered.
        if (std::optional<QList<WorkspaceChoice>> choices = workspaceChoices(response.body);
            choices && !choices->isEmpty())
            return WorkspaceSelectionRequired(*std::move(choices));
    }
    return QuorvelError::fromResponse(response);
}

LoginNextStep nextStep(const std::exception_ptr &error, const std::optional<QString> &typedSlug,
                       const std::optional<QString> &lastUsedSlug)
{
    // Presence alone counts, even of an empty text. Tested before the error's type, so a typed
    // slug never leads back to the picker.
    if (typedSlug)
        return LoginNextSteps::ShowError{};
    if (const auto selection = errorAs<WorkspaceSelectionRequired>(error)) {
        if (selection->workspaces().isEmpty())
            return LoginNextSteps::ShowError{};
        return LoginNextSteps::ChooseWorkspace{orderedChoices(selection->workspaces(), lastUsedSlug)};
    }
    if (const auto failure = errorAs<QuorvelError>(error); failure && failure->is<QuorvelError::WorkspaceAmbiguous>())
        return LoginNextSteps::EnterWorkspaceSlug{};
    return LoginNextSteps::ShowError{};
}

std::optional<QString> normalizedSlug(const QString &text)
{
    const QString slug = text.trimmed().toLower();
    if (slug.isEmpty())
        return std::nullopt;
    return slug;
}

QList<WorkspaceChoice> orderedChoices(QList<WorkspaceChoice> choices, const std::optional<QString> &lastUsedSlug)
{
    // An absent slug becomes an empty text, which normalizedSlug turns into none, so absent and
    // blank both leave the order as it is.
    const std::optional<QString> wanted = normalizedSlug(lastUsedSlug.value_or(QString()));
    if (!wanted)
        return choices;
    const auto found = std::find_if(choices.begin(), choices.end(), [&wanted](const WorkspaceChoice &choice) {
        return choice.slug.toLower() == *wanted;
    });
    // Rotating only the range up to the match keeps the others in order: A, B, C with C last used
    // becomes C, A, B.
    if (found != choices.end())
        std::rotate(choices.begin(), found, found + 1);
    return choices;
}

} // namespace Quorvel::LoginWorkspaceResolver
