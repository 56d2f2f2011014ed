#pragma once
// Back to the normal coordinate frame with an empty chart area, before a chart or a full-screen
// graphic is drawn.
#include "runtime/runtime.h"

namespace zen {

struct ConsoleState;

// Sets the logical window again to the frame taken at start-up, colour 7 on 0, fills the chart
// area (0,0)-(799,502) with colour 0 and blanks the two text fields at (29,19) (8 cells) and
// (29,20) (14 cells). No other text is cleared.
void DrawGraphFrame(rt::Runtime& r, const ConsoleState& cs);

}  // namespace zen
