/*
 * Turns a message's translation state, or the lack of one, into plain values for a row to bind.
 * The toggle and the box are filled only from a state, while the menu entry is filled in both
 * cases. Texts are resolved here, so a piece made before a language change keeps its old wording
 * until it is made again.
 */
#include "MessageTranslation/MessageTranslationPiece.h"

#include "MessageTranslation/MessageTranslationTexts.h"
#include "QuorvelKit/Models/TextDirection.h"

namespace Kestrio {

using State = Quorvel::MessageTranslationViewState;

MessageTranslationPiece MessageTranslationPiece::of(const std::optional<State> &state)
{
    MessageTranslationPiece piece;
    piece.state = state;
    if (state) {
        piece.isLoading = state->kind() == State::Kind::loading;
        switch (state->toggle()) {
        case State::Toggle::translating:
            piece.toggleText = MessageTranslationTexts::inProgress();
            break;
        case State::Toggle::hide:
            piece.toggleText = MessageTranslationTexts::hideTranslation();
            break;
        // The toggle reads "Translate" here, although the menu entry for the same action reads
        // "Show translation".
        case State::Toggle::show:
            piece.toggleText = MessageTranslationTexts::translate();
            break;
        case State::Toggle::retry:
            piece.toggleText = MessageTranslationTexts::retryShort();
            piece.toggleRetries = true;
            break;
        }
        // A state may have a toggle and no panel; the text then stays empty and hasPanel() is
        // false.
        if (const std::optional<State::Panel> panel = state->panel()) {
            piece.panelIsTranslation = panel->kind == State::Panel::Kind::translation;
            piece.panelText = panel->text;
            // The direction comes from the text itself, so an Arabic translation runs right to
            // left in an English interface too.
            piece.panelIsRightToLeft = Quorvel::detectTextDirection(panel->text) == Quorvel::TextDirection::rightToLeft;
        }
    }
    switch (State::menuItem(state)) {
    case State::MenuItem::translate:
        piece.menuText = MessageTranslationTexts::translate();
        piece.menuSymbol = QStringLiteral("translate");
        piece.menuName = QStringLiteral("translateMessageMenuItem");
        break;
    case State::MenuItem::hide:
        piece.menuText = MessageTranslationTexts::hideTranslation();
        piece.menuSymbol = QStringLiteral("text.alignleft");
        break;
    case State::MenuItem::show:
        piece.menuText = MessageTranslationTexts::showTranslation();
        piece.menuSymbol = QStringLiteral("translate");
        break;
    case State::MenuItem::translating:
        piece.menuText = MessageTranslationTexts::inProgress();
        piece.menuSymbol = QStringLiteral("translate");
        piece.menuEnabled = false;
        break;
    }
    return piece;
}

} // namespace Kestrio
