#pragma once

#include "QuorvelKit/Models/ConversationRating.h"

#include <QList>
#include <QString>
#include <QTimeZone>
#include <QVariantList>

#include <optional>

namespace Kestrio {

//! One row of the rating's sections. A status line has a symbol, a title and maybe a detail; the
//! score block a score (none when it could not be read) with its text; the comment block its label
//! and the comment; a detail row a title and a value.
struct RatingRow {
    enum class Kind { status, score, comment, detail };
    //! The symbols a status line shows, named as the symbol set names them.
    enum class Symbol { none, paperplane, xmarkCircle, bubbles, clockBadgeXmark, questionmarkCircle };

    Kind kind = Kind::detail;
    Symbol symbol = Symbol::none;
    QString title;
    //! The status line's detail, the comment, or the detail row's value; may be empty.
    QString text;
    //! The score block's stars; none when the score could not be read.
    std::optional<qint64> score;
    //! What a screen reader says for the stars.
    QString starsLabel;
    //! The text stands in for a missing value and takes the secondary colour.
    bool isPlaceholder = false;

    bool operator==(const RatingRow &) const = default;
};

//! A section of the rating form: an optional header (shown verbatim), rows, an optional footer.
struct RatingSection {
    std::optional<QString> header;
    QList<RatingRow> rows;
    std::optional<QString> footer;

    bool operator==(const RatingSection &) const = default;
};

//! The satisfaction rating of one conversation as form sections: the status line or the score,
//! for a rated conversation the comment, who was rated and where the rating came from, then the
//! times. Compact puts everything in one section without footer. Server values it does not know
//! show as sent; names, comments and the header are never looked up or formatted.
[[nodiscard]] QList<RatingSection> ratingSections(const Quorvel::ConversationRating &rating, const QString &headerTitle,
                                                  bool compact,
                                                  const QTimeZone &timeZone = QTimeZone::systemTimeZone());

//! The sections as QML reads them: each {header, hasHeader, footer, hasFooter, rows}, rows by kind
//! {status, score, comment, detail}, each row {symbol, title, text, hasScore, score, starsLabel,
//! isPlaceholder}.
[[nodiscard]] QVariantList ratingSectionsForQml(const QList<RatingSection> &sections);

} // namespace Kestrio
