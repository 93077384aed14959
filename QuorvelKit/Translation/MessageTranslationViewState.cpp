/*
 * Derives the toggle, its action, the box and the menu entry from the kind of state alone; the
 * text only fills the box. The switches name each kind and have no default, so a compiler that
 * warns about unhandled enumerators points out a newly added one.
 */
#include "QuorvelKit/Translation/MessageTranslationViewState.h"

namespace Quorvel {

using State = MessageTranslationViewState;

State::Toggle State::toggle() const
{
    switch (m_kind) {
    case Kind::shown:
    case Kind::note:
        return Toggle::hide;
    case Kind::collapsed:
        return Toggle::show;
    case Kind::failed:
        return Toggle::retry;
    case Kind::loading:
        break;
    }
    return Toggle::translating;
}

State::ToggleAction State::toggleAction() const
{
    switch (m_kind) {
    case Kind::shown:
        return ToggleAction::collapse;
    case Kind::collapsed:
        return ToggleAction::expand;
    // A note has no translation to keep, so its toggle reads hide like a shown translation's but
    // dismisses instead of collapsing.
    case Kind::note:
        return ToggleAction::dismiss;
    case Kind::failed:
        return ToggleAction::retry;
    case Kind::loading:
        break;
    }
    return ToggleAction::none;
}

std::optional<State::Panel> State::panel() const
{
    switch (m_kind) {
    case Kind::shown:
        return Panel{Panel::Kind::translation, m_text};
    case Kind::note:
    case Kind::failed:
        return Panel{Panel::Kind::note, m_text};
    case Kind::collapsed:
    case Kind::loading:
        break;
    }
    return std::nullopt;
}

State::MenuItem State::menuItem(const std::optional<State> &state)
{
    if (!state)
        return MenuItem::translate;
    switch (state->m_kind) {
    case Kind::shown:
        return MenuItem::hide;
    case Kind::collapsed:
        return MenuItem::show;
    case Kind::loading:
        return MenuItem::translating;
    // Neither holds a translation to show or hide, so the menu offers translating afresh.
    case Kind::note:
    case Kind::failed:
        break;
    }
    return MenuItem::translate;
}

} // namespace Quorvel
