/*
 * Draws a line with two choices under the chart and waits until one of their keys names the next
 * screen.
 */
#include "chart/screens/chart_key_wait.h"

#include "chart/draw/stock_list_page.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "program/program.h"

namespace zen {

Next AwaitChartKey(Program& p) {
    rt::Runtime& r = p.rt;
    DrawScrollArrows(r);
    r.console.SetTextWindow(23, 1);
    r.console.Color(7, 0);
    r.console.Cls();
    PrintAt(r.console, 7, 23, 7, "2)銘ﾘｽﾄ");
    PrintAt(r.console, 53, 23, 7, "9)総合ﾒﾆｭｰ");
    for (;;) {
        // Emptied before each wait, so that keys pressed earlier do not choose a screen. A key
        // other than 2 or 9 comes back here with nothing changed.
        FlushKeyboard(r);
        const int key = r.keyboard.WaitKey();
        if (key == '2') {
            p.chart.ECP = 0;
            RestoreLogicalWindow(r, p.console);
            return p.screens[Screen::StockList];
        }
        if (key == '9') {
            p.chart.ECP = 0;
            return p.screens[Screen::MainMenu];
        }
    }
}

}  // namespace zen
