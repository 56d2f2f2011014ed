#pragma once
// The window's logical frame as taken at start-up, and logical-screen coordinates scaled by XC
// and YC as every drawing step uses them.
#include <cmath>

#include "console/console_state.h"
#include "runtime/runtime.h"

namespace zen {

inline int Lx(const ConsoleState& cs, float x) { return static_cast<int>(std::lround(x * cs.XC)); }
inline int Ly(const ConsoleState& cs, float y) { return static_cast<int>(std::lround(y * cs.YC)); }

// Reads the window's logical extent and viewport and derives XC, YC and Y4 (start-up).
void TakeWindowFrame(rt::Runtime& r, ConsoleState& cs);

// Sets the logical extent taken at start-up again.
void RestoreLogicalWindow(rt::Runtime& r, const ConsoleState& cs);

}  // namespace zen
