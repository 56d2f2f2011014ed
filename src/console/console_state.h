#pragma once
// The state the shared screen routines keep between screens: the line entry's globals, the
// window's frame taken at start-up, the shown-flags of the image objects and the F10 pause mode.
#include <string>

namespace zen {

struct ConsoleState {
    // Line entry (EditFieldAtCursor, CheckEntryChars).
    int L = 0;          // byte limit of the next entry; set by the caller
    std::string A_s;    // text of the last completed entry
    std::string X_s;    // the same text
    int DFG = 0;        // 1 when the last check refused A$
    int ICA = 0;        // once set by a screen, an empty entry passes CheckEntryChars everywhere

    // Where PrintMarketName prints.
    int SELF = 0;       // the selection menus
    int DUPSJ = 0;      // the received-data import

    // The window's logical extent and viewport as reported at start-up, and the scale from the
    // 800 x 528 logical screen to it.
    float WX1 = 0, WY1 = 0, WX2 = 799, WY2 = 527;
    float VX1 = 0, VY1 = 0, VX2 = 799, VY2 = 527;
    float XC = 1, YC = 1;
    float Y4 = 462;

    // Image objects and what is on show.
    std::string BD_s;   // program folder holding the "BMP\" pictures: XD$ + "\00ゼノバ2\"
    int FBMP0 = 0;      // main-menu title images drawn since start-up (never cleared)
    int FBMP1 = 0;      // menu title images loaded
    int FBMP3 = 0;      // run logo loaded
    int FBMP = 0;       // progress figure of the automatic run: odd v shows figure
                        // ((v - 1) / 2 mod 10) + 1, 0 or even none

    // F10 pause: 0 not armed, 1 automatic run, 2 manual update loop.
    int FK10 = 0;
};

}  // namespace zen
