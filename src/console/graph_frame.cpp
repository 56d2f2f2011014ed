/*
 * Blanks the chart area and two text fields once the logical window is restored; logical rows 503
 * to 527 stay unfilled.
 */
#include "console/graph_frame.h"

#include "console/console_state.h"
#include "console/screen_text.h"
#include "console/window_frame.h"

namespace zen {

void DrawGraphFrame(rt::Runtime& r, const ConsoleState& cs) {
    RestoreLogicalWindow(r, cs);
    r.console.Color(7, 0);
    r.graphics.FillBox(0, 0, Lx(cs, 799), Ly(cs, 502), 0);
    PrintAt(r.console, 29, 19, "        ");
    PrintAt(r.console, 29, 20, "              ");
}

}  // namespace zen
