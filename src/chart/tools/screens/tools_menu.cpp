/*
 * Shows the tools menu on row 23 and turns keys into actions through a table. ShowChartToolsMenu
 * puts the cursor back on the newest bar, prints the labels and hands over to
 * DispatchChartToolsKey, which waits for a key of the table and returns what its action returns.
 * The cursor actions return the dispatcher again, so the menu line is not redrawn; the others lead
 * to another screen or prompt. KB, the cursor's bar, is shared state, with 150 as the newest bar.
 */
#include "chart/tools/screens/tools_menu.h"

#include <array>

#include "chart/calc/holding_profit.h"
#include "chart/pipeline/chart_cursor.h"
#include "chart/tools/screens/kagi_percent.h"
#include "chart/tools/screens/print_screen.h"
#include "chart/tools/screens/tools_row.h"
#include "chart/tools/screens/trial_screen.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"

namespace zen {
namespace {

// The cursor keys value the holdings at the cursor bar's close: back on the newest bar, the
// profit line is put right again.
void ProfitAtNewestBar(Program& p) {
    const int RC = p.market.RC;
    // KB must still hold the cursor's old bar here: at 150 the profit is taken as already right
    // and nothing is computed.
    if (p.chart.KB == 150 || p.tables.attr.FSTK(RC) == 0) return;
    ComputeHoldingProfit(p.rt.files, p.market.XD, p.holdings, p.flags, p.tables, p.chart, RC,
                         p.chart.bars.F[150], p.app.modes.AT);
}

Next CursorRight(Program& p) {
    p.chart.STKF = 0;
    MoveChartCursorRight(p);
    return DispatchChartToolsKey;
}

Next CursorLeft(Program& p) {
    p.chart.STKF = 0;
    MoveChartCursorLeft(p);
    return DispatchChartToolsKey;
}

Next BackToChartMenu(Program& p) {
    ProfitAtNewestBar(p);
    EraseChartCursor(p);
    return p.screens[Screen::ChartMenu];
}

Next ToMainMenu(Program& p) { return p.screens[Screen::MainMenu]; }
Next AveragePeriods(Program& p) { return p.screens[Screen::ChartAveragePeriods]; }
Next PointAndFigure(Program& p) { return p.screens[Screen::ChartPointAndFigure]; }
Next ReverseWatchCount(Program& p) { return p.screens[Screen::ChartReverseWatchCount]; }
Next PreviousStock(Program& p) { return p.screens[Screen::ChartPreviousStock]; }
Next NextStock(Program& p) { return p.screens[Screen::ChartNextStock]; }

Next KagiPercent(Program& p) {
    p.chart.ECP = 0;
    return PromptKagiReversalPercent;
}

// One key and the function it runs; the function's result is the next step of the program.
struct ChartToolsKey {
    int code;
    Next (*action)(Program&);
};

// The size is written out, so it must change with the entries: a count above them would leave an
// entry with a null action. The first matching code wins, so a code should stand here once.
constexpr std::array<ChartToolsKey, 12> ChartToolsKeys{{
    {rt::key::Right, CursorRight},
    {rt::key::Left, CursorLeft},
    {'6', BackToChartMenu},
    {'9', ToMainMenu},
    {'0', PrintChartScreen},
    {'1', AveragePeriods},
    {'2', RunTradeTrial},
    {'3', PointAndFigure},
    {'4', ReverseWatchCount},
    {'5', KagiPercent},
    {rt::key::Backspace, PreviousStock},
    {rt::key::Enter, NextStock},
}};

}  // namespace

Next ShowChartToolsMenu(Program& p) {
    rt::Console& con = p.rt.console;
    ChartState& c = p.chart;
    c.FSUB = 1;
    ClearToolsRow(con);
    ChartColours(con);
    // This has to run before KB is set to 150, or it would return at once and leave the profit of
    // the older bar standing.
    ProfitAtNewestBar(p);
    c.KB = 150;
    c.SB = 24;
    DrawChartCursor(p);
    if (c.MAVORT != 0) {  // the Tab key's hint
        con.Color(5);
        BlankAt(con, 1, 22, 16);
    }
    con.Color(7, ToolsRowBackground);
    PrintAt(con, 2, 23, "0)印刷");
    PrintAt(con, 9, 23, "1)変更");
    PrintAt(con, 16, 23, "2)試算");
    PrintAt(con, 23, 23, "3)P&F");
    PrintAt(con, 29, 23, "4)逆ｳｫｯﾁ");
    PrintAt(con, 38, 23, "5)鍵足");
    PrintAt(con, 45, 23, "6)戻る");
    PrintAt(con, 52, 23, "9)総合ﾒﾆｭｰ");
    // Shown only when RC is above 1. The arrow after BS falls on column 75, where the next print
    // puts its own arrow, so the two hints share it.
    if (p.market.RC > 1) PrintAt(con, 73, 23, "BS⇔");
    PrintAt(con, 75, 23, "⇔CR");
    return DispatchChartToolsKey;
}

Next DispatchChartToolsKey(Program& p) {
    for (;;) {
        FlushKeyboard(p.rt);
        const int key = p.rt.keyboard.WaitKey();
        // The actions start from the chart's black background instead of the row's grey.
        ChartColours(p.rt.console);
        for (const ChartToolsKey& k : ChartToolsKeys)
            if (k.code == key) return k.action(p);
    }
}

}  // namespace zen
