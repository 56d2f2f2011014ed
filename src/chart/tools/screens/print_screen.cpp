/*
 * Asks for confirmation on row 23, replaces the prompt by the title line and copies the window.
 * The outcome of the copy decides whether an error text has to be confirmed before the chart menu
 * comes back.
 */
#include "chart/tools/screens/print_screen.h"

#include "chart/pipeline/chart_cursor.h"
#include "chart/tools/screens/tools_row.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"

namespace zen {
namespace {

// Enter to print, [Esc] to leave; any other key asks again.
bool ConfirmPrinting(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        // Flushed before each wait, so that an Enter left over from earlier keys does not count as
        // the confirmation.
        FlushKeyboard(p.rt);
        ClearToolsRow(con);
        PrintAt(con, 10, 23, "プリンターの準備が出来たら CR を押して下さい.  ");
        con.Color(15);
        con.Print("中止=[Esc]");
        con.Color(7);
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Esc) return false;
        if (key == rt::key::Enter) return true;
    }
}

}  // namespace

Next PrintChartScreen(Program& p) {
    rt::Console& con = p.rt.console;
    if (!ConfirmPrinting(p)) {
        ClearToolsRow(con);
        ChartColours(con);
        return p.screens[Screen::ChartMenu];
    }
    ClearToolsRow(con);
    PrintAt(con, 2, 23, p.app.LOGO_s + "  " + p.rt.clock->DateText());
    // The bar cursor stays on the window while it is copied.
    const rt::HardCopyResult copy = p.rt.hardcopy.Copy();
    if (!copy.Done()) {
        ClearToolsRow(con);
        PrintAt(con, 10, 23, 6, "印刷できませんでした  確認=[SPC]");
        FlushKeyboard(p.rt);
        WaitForSpace(p.rt);
    }
    ClearToolsRow(con);
    ChartColours(con);
    // ClearToolsRow makes row 23 the text window, so the window is set again before the chart menu
    // takes over.
    con.SetTextWindow(0, 24);
    EraseChartCursor(p);
    return p.screens[Screen::ChartMenu];
}

}  // namespace zen
