/*
 * Asks on row 23 for a reversal percent until the number lies from 2 to 10, then has the break
 * panel redrawn with it; an empty entry goes back to the chart menu and leaves the panel as it
 * was.
 */
#include "chart/tools/screens/kagi_percent.h"

#include "chart/pipeline/chart_cursor.h"
#include "chart/tools/screens/tools_row.h"
#include "chart/tools/three_line_break.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/number_text.h"

namespace zen {
namespace {

constexpr float LeastPercent = 2;
constexpr float MostPercent = 10;

}  // namespace

Next PromptKagiReversalPercent(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    ChartState& c = p.chart;
    float percent = 0;
    do {
        ClearToolsRow(con);
        PrintAt(con, 48, 23, "鍵足％設定(2-10 終了= CR)⇒ ");
        const std::string& entry = EnterAtCursor(r, p.console, 2);
        ChartColours(con);
        if (entry.empty()) {
            EraseChartCursor(p);
            return p.screens[Screen::ChartMenu];
        }
        // A number outside the range, 0 or 11 for instance, fails the loop's test, so the row is
        // cleared and asked again.
        percent = static_cast<float>(rt::TextToNumber(entry));
    } while (percent < LeastPercent || percent > MostPercent);

    ClearToolsRow(con);
    ChartColours(con);
    EraseChartCursor(p);
    RedrawBreakPanel(c, percent);
    return p.screens[Screen::ChartMenu];
}

}  // namespace zen
