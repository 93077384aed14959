#include "Conversation/PendingMessageDeletion.h"

#include "Controls/NonEmptyTrimmed.h"

#include <QTextBoundaryFinder>

namespace Kestrio {

namespace {

std::optional<QString> oneLineExcerpt(const std::optional<QString> &content)
{
    if (!content || !nonEmptyTrimmed(*content))
        return std::nullopt;
    // Carriage returns stay: only line feeds break the line the alert shows.
    std::optional<QString> line = nonEmptyTrimmed(QString(*content).replace(u'\n', u' '));
    if (!line)
        return std::nullopt;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, *line);
    qsizetype cut = 0;
    for (qsizetype kept = 0; kept < PendingMessageDeletion::previewLength; ++kept) {
        cut = graphemes.toNextBoundary();
        if (cut < 0 || cut >= line->size())
            return line;
    }
    return line->first(cut) + u'…';
}

} // namespace

PendingMessageDeletion PendingMessageDeletion::from(const Quorvel::Message &message)
{
    return PendingMessageDeletion{.id = message.id, .preview = oneLineExcerpt(message.content)};
}

QString PendingMessageDeletion::confirmationMessage() const
{
    //: Body of the delete-message confirmation, after the quoted message
    //% "This removes it for the visitor too, and it can’t be undone."
    QString consequence = qtTrId("This removes it for the visitor too, and it can’t be undone.");
    if (!preview)
        return consequence;
    return QStringLiteral("“%1”\n\n%2").arg(*preview, consequence);
}

} // namespace Kestrio
