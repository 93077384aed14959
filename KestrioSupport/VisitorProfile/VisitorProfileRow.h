#pragma once

#include "Rating/RatingSections.h"

#include <QList>
#include <QString>

#include <optional>

namespace Kestrio {

//! One row of the visitor profile's list, drawn by the delegate of its kind.
struct VisitorProfileRow {
    enum class Kind {
        //! The name and the live presence line, read from the view model.
        header,
        sectionHeader,
        //! A label and value with an optional note and Copy: a profile field or a custom attribute.
        field,
        //! The key of an array or object whose rows follow, indented one level further.
        attributeHeading,
        //! The time-zone conflict, under the location fields.
        warning,
        //! The IP note at the foot of the location.
        footnote,
        //! An earlier conversation of the visitor.
        history,
        //! The satisfaction rating of the conversation the profile was opened from, as its sections.
        rating,
    };

    //! How a history row's status chip is tinted.
    enum class Tone { neutral, open, pending, resolved };

    //! Unique in the list: rows of a section are told apart by position, never by what they show.
    QString id;
    Kind kind = Kind::field;
    //! The section title, field label, attribute key, warning or note text, or a history row's status.
    QString label;
    //! A field's value, or a history row's preview.
    QString value;
    //! The small note under a field's value; empty for none.
    QString note;
    //! The note is the verified-e-mail mark.
    bool noteVerified = false;
    bool monospaced = false;
    //! The value in the smaller type.
    bool compact = false;
    //! The most lines the value takes; 0 for no limit.
    int lineLimit = 0;
    //! What Copy takes; none offers no Copy.
    std::optional<QString> copyText;
    //! 0, 1 or 2 levels of indent.
    int depth = 0;
    //! The accessibility identifier; empty for none.
    QString identifier;
    //! A history row's conversation and the time of its last message.
    QString conversationId;
    QString timeText;
    Tone tone = Tone::neutral;
    //! The conversation the profile was opened from.
    bool isCurrent = false;
    //! The rating row's sections, the first headed by the section's title.
    QList<RatingSection> ratingSections;

    bool operator==(const VisitorProfileRow &) const = default;

    //! The kind's name, which the list's delegates are chosen by ("field", "history", …).
    [[nodiscard]] static QString kindName(Kind kind);
    //! "neutral", "open", "pending" or "resolved".
    [[nodiscard]] static QString toneName(Tone tone);
};

} // namespace Kestrio
