#pragma once
// Filling the table of screen entry points at start-up.
#include "program/screens.h"

namespace zen {

// Sets every entry: the screens of this build, and for a subsystem not built yet the one-line
// notice of its screen, which returns to the menu it came from.
void WireScreens(ScreenTable& screens);

// WireScreens, then the check that no entry was left out (std::logic_error naming it).
void WireAllScreens(ScreenTable& screens);

}  // namespace zen
