/*
 * Asks for a bar count and redraws the reverse-watch frame from the bar it gives.
 * PromptReverseWatchCount repeats the question until ReverseWatchStart returns a bar, and stores
 * that bar before DrawReverseWatchFrame runs. Both ways out take the chart cursor away and lead to
 * the chart menu.
 */
#include "chart/pipeline/reverse_watch_count.h"

#include "chart/pipeline/chart_cursor.h"
#include "chart/pipeline/program_inputs.h"
#include "chart/tools/reverse_watch.h"
#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "program/program.h"
#include "runtime/number_text.h"

namespace zen {

std::optional<float> ReverseWatchStart(std::string_view entry) {
    // A count of 10 gives 150 - 10 = 140 and 40 gives 110, the two ends that pass; 41 gives 109
    // and is refused.
    const float STG = 150 - static_cast<float>(rt::TextToNumber(entry));
    if (STG < 110 || STG > 140) return std::nullopt;
    return STG;
}

Next PromptReverseWatchCount(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    ChartState& c = p.chart;
    std::optional<float> STG;
    while (!STG) {
        // Cleared on every asking, so that a refused count does not stay beside the new entry.
        ClearPromptRow(con);
        con.Color(7);
        con.Locate(45, 23);
        FlushKeyboard(r);
        con.Print("表示ﾃﾞｰﾀ数 (10-40 終了=CR) ⇒ ");
        const std::string entry = EnterAtCursor(r, p.console, 2);
        if (entry.empty()) {
            EraseChartCursor(p);
            return p.screens[Screen::ChartMenu];
        }
        STG = ReverseWatchStart(entry);
    }
    c.reverseWatch.STG = static_cast<int>(*STG);
    con.Cls();
    EraseChartCursor(p);
    const ConsoleState& cs = p.console;
    c.sink->ClearPane(Lx(cs, 573), Ly(cs, 238), Lx(cs, cs.WX2), Ly(cs, 478));
    con.SetTextWindow(0, 24);
    DrawReverseWatchFrame(c, TakeChartInputs(p));
    return p.screens[Screen::ChartMenu];
}

}  // namespace zen
