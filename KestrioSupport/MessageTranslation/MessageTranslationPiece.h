#pragma once

#include "QuorvelKit/Translation/MessageTranslationViewState.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

//! What a message row draws of the message's translation, ready to bind: the small toggle under the
//! bubble, the box with the translation or a note, and the context-menu entry. Texts are looked up
//! when the value is made.
class MessageTranslationPiece {
    Q_GADGET
    QML_VALUE_TYPE(messageTranslationPiece)
    Q_PROPERTY(bool hasToggle READ hasToggle CONSTANT)
    Q_PROPERTY(QString toggleText MEMBER toggleText CONSTANT)
    //! The toggle offers a retry after a failure, drawn in red.
    Q_PROPERTY(bool toggleRetries MEMBER toggleRetries CONSTANT)
    Q_PROPERTY(bool isLoading MEMBER isLoading CONSTANT)
    Q_PROPERTY(bool hasPanel READ hasPanel CONSTANT)
    //! The box holds a translation (selectable, with links), not a note.
    Q_PROPERTY(bool panelIsTranslation MEMBER panelIsTranslation CONSTANT)
    Q_PROPERTY(QString panelText MEMBER panelText CONSTANT)
    Q_PROPERTY(bool panelIsRightToLeft MEMBER panelIsRightToLeft CONSTANT)
    Q_PROPERTY(QString menuText MEMBER menuText CONSTANT)
    Q_PROPERTY(QString menuSymbol MEMBER menuSymbol CONSTANT)
    Q_PROPERTY(bool menuEnabled MEMBER menuEnabled CONSTANT)
    //! "translateMessageMenuItem" for "Translate"; empty for the other entries.
    Q_PROPERTY(QString menuName MEMBER menuName CONSTANT)

public:
    std::optional<Quorvel::MessageTranslationViewState> state;
    QString toggleText;
    bool toggleRetries = false;
    bool isLoading = false;
    bool panelIsTranslation = false;
    QString panelText;
    bool panelIsRightToLeft = false;
    QString menuText;
    QString menuSymbol;
    bool menuEnabled = true;
    QString menuName;

    [[nodiscard]] bool hasToggle() const { return state.has_value(); }
    [[nodiscard]] bool hasPanel() const { return state && state->panel(); }

    //! The parts of a message in that state, or in none.
    [[nodiscard]] static MessageTranslationPiece of(const std::optional<Quorvel::MessageTranslationViewState> &state);
};

} // namespace Kestrio
