#pragma once

namespace Kestrio {

//! Chooses the look of the whole program, the Quick Controls style and the icon theme behind the
//! desktop's; called once, before any QML is loaded.
void chooseQuickStyle();

} // namespace Kestrio
