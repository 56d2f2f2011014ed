/*
 * Keeps the window's logical extent and viewport in the console state and can set that extent
 * again. Lx and Ly use the scales derived here, so TakeWindowFrame has to run before them.
 */
#include "console/window_frame.h"

namespace zen {

void TakeWindowFrame(rt::Runtime& r, ConsoleState& cs) {
    rt::Rect w = r.graphics.Window();
    rt::Rect v = r.graphics.Viewport();
    cs.WX1 = static_cast<float>(w.x1);
    cs.WY1 = static_cast<float>(w.y1);
    cs.WX2 = static_cast<float>(w.x2);
    cs.WY2 = static_cast<float>(w.y2);
    cs.VX1 = static_cast<float>(v.x1);
    cs.VY1 = static_cast<float>(v.y1);
    cs.VX2 = static_cast<float>(v.x2);
    cs.VY2 = static_cast<float>(v.y2);
    r.graphics.SetWindow(w);
    r.graphics.SetViewport(v);
    // An extent ending at (799,527) gives XC = YC = 1 and Y4 = 462.
    cs.XC = cs.WX2 / 799;
    cs.YC = cs.WY2 / 527;
    cs.Y4 = 462 * cs.YC;
}

void RestoreLogicalWindow(rt::Runtime& r, const ConsoleState& cs) {
    r.graphics.SetWindow({static_cast<int>(cs.WX1), static_cast<int>(cs.WY1),
                          static_cast<int>(cs.WX2), static_cast<int>(cs.WY2)});
}

}  // namespace zen
