#pragma once

namespace Kestrio {

//! Chooses the Quick Controls style of the whole program; called once, before any QML is loaded.
void chooseQuickStyle();

} // namespace Kestrio
