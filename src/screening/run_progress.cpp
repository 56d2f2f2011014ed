/*
 * Collects the automatic run's state in one RunProgress and paints the screen from it. The
 * recording functions and the sink's Print only store values; PaintRunProgress later reads them
 * and draws the figure, the stock, the held stock, the count and the kept texts in that order.
 * Flags and the total IX decide which parts are drawn, so a part not yet recorded is left out.
 * Painting also writes to the state: it notes the figure now on the window and takes back the
 * request to empty the bar.
 */
#include "screening/run_progress.h"

#include "chart/draw/console_sink.h"
#include "chart/pipeline/window_sink.h"
#include "console/image_objects.h"
#include "console/market_name.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "program/program.h"

namespace zen {
namespace {

// The market's name and colour on the run screen; the spare market has none of its own there.
void TakeMarket(RunProgress& g, float SIJO) {
    // Outside 1 to 3 the record keeps the name and colour it already holds.
    if (SIJO < 1 || SIJO > 3) return;
    g.market = MarketName(SIJO, true);
    g.marketColour = SIJO == 2 ? 6 : 3;
}

// Works on the difference between the figure wanted and the one painted, so painting again with
// the same figure does nothing. The old figure is deleted before the new one is shown, and 0 means
// no figure on either side.
void PaintFigure(Program& p, RunProgress& g) {
    if (g.figure == g.figurePainted) return;
    if (g.figurePainted != 0) DeleteFigure(p.rt, g.figurePainted);
    g.figurePainted = 0;
    if (g.figure != 0) ShowFigure(p.rt, p.console, g.figure);
    g.figurePainted = g.figure;
}

void PaintStock(rt::Console& con, const RunProgress& g) {
    PrintAt(con, 15, 7, 7, "Code ");
    con.Color(5);
    PrintUsing(con, "&  & ", {g.code});
    con.Color(4);
    PrintUsing(con, " &        &", {g.name});
    PrintAt(con, 15, 9, g.marketColour, g.market);
    con.Color(7);
    con.Print("  日付");
    con.Color(5);
    con.Print(rt::PrintedNumber(g.date));
    PrintAt(con, 14, 13, 7, " 始値　高値  安値  終値  出来高");
    con.Locate(14, 15);
    con.Color(5);
    PrintUsing(con, "##### ##### ##### ##### #######", {g.open, g.high, g.low, g.close, g.volume});
}

void PaintHeld(Program& p, const RunProgress& g) {
    rt::Console& con = p.rt.console;
    con.Locate(52, 21);
    con.Color(5);
    PrintUsing(con, "&        &", {g.heldName});
    HoldingProfit profit;
    profit.RI = g.RI;
    profit.RITU = g.RITU;
    profit.rated = g.rated;
    PrintHoldingProfit(WindowSink(p), profit, 52);
}

void PaintCount(Program& p, RunProgress& g) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    const ConsoleState& cs = p.console;
    PrintAt(con, 15, 11, 5, p.app.modes.FDW == 2 ? "週足自動分析進行度 =" : "日足自動分析進行度 =");
    // PaintRunProgress calls this only with IX above 0, which the division needs. RC 50 of IX 200
    // gives 25.0, and the bar then ends at x 154 + 75 = 229; 100 % ends at 454, just inside the
    // frame.
    const float percent = 100.0f * static_cast<float>(g.RC) / static_cast<float>(g.IX);
    // Within a market the bar only grows over itself, so the longer bar of the previous market has
    // to be blanked first. The blanking reaches x 456, across the frame's right edge at 455, so
    // the frame must be drawn after it.
    if (g.barRestarted) r.graphics.FillBox(Lx(cs, 154), Ly(cs, 366), Lx(cs, 456), Ly(cs, 373), 0);
    g.barRestarted = false;
    con.Locate(36, 11);
    con.Color(6);
    PrintUsing(con, "####/####", {g.RC, g.IX});
    r.graphics.Box(Lx(cs, 153), Ly(cs, 365), Lx(cs, 455), Ly(cs, 374), 15);
    con.Locate(30, 18);
    PrintUsing(con, "###.# %", {percent});
    r.graphics.FillBox(Lx(cs, 154), Ly(cs, 366), Lx(cs, 154 + 3 * percent), Ly(cs, 373), 7);
}

}  // namespace

// An odd state 2k+1 means the figure of hundred k is on show, an even state 2k that it is due. RC
// 250 from state 0 shows figure 2 (state 3), then figure 3 (state 5), and stops at k = 3 because
// 250 is below 300.
void StepProgressPicture(int RC, int& FBMP, std::vector<int>* shown) {
    auto show = [&](int figure, int state) {
        FBMP = state;
        if (shown) shown->push_back(figure);
    };
    if (RC < 100 && FBMP == 0) show(1, 1);
    for (int k = 1; k <= 15; ++k) {
        if (RC <= 100 * k - 1) break;
        if (FBMP == 2 * k - 1) FBMP = 2 * k;  // the previous hundred's figure is released
        if (FBMP == 0) FBMP = 2 * k;
        if (FBMP == 2 * k) show(k % 10 + 1, 2 * k + 1);
    }
}

// State 19 gives figure 10 and state 21 begins again with figure 1; an even state, 0 included,
// gives none.
int FigureOnShow(int FBMP) { return FBMP % 2 == 1 ? ((FBMP - 1) / 2) % 10 + 1 : 0; }

// Only the name is looked up by RC. The code, the market and bar 150 come from the program's
// current state, so stock RC must be the loaded one when this is called.
void RecordRunStock(Program& p, int RC) {
    RunProgress& g = p.screening.run.progress;
    const PriceSeries& b = p.series.bars;
    g.code = p.market.KCD;
    g.name = p.tables.index.NA(1, RC);
    TakeMarket(g, p.market.SIJO);
    g.date = b.MD(150);
    g.open = b.O(150);
    g.high = b.H(150);
    g.low = b.L(150);
    g.close = b.F(150);
    g.volume = b.D(150);
    g.stockShown = true;
}

void RecordHeldStock(Program& p, int RC, const HoldingProfit& profit) {
    RunProgress& g = p.screening.run.progress;
    g.held = true;
    g.heldName = p.tables.index.NA(1, RC);
    g.RI = profit.RI;
    g.RITU = profit.RITU;
    g.rated = profit.rated;
}

void RecordRunCount(Program& p, int RC, int IX) {
    RunProgress& g = p.screening.run.progress;
    // The bar begins again with each market, also when the market's first records are passed
    // over.
    if (RC == 1 || RC < g.RC) g.barRestarted = true;
    // Stored only after the comparison above, which needs the previous count.
    g.RC = RC;
    g.IX = IX;
}

void PaintRunProgress(Program& p) {
    RunProgress& g = p.screening.run.progress;
    rt::Console& con = p.rt.console;
    PaintFigure(p, g);
    if (g.stockShown) PaintStock(con, g);
    if (g.held) PaintHeld(p, g);
    if (g.IX > 0) PaintCount(p, g);
    // The time the last stock was finished, as the chart computation prints it on a chart.
    if (g.stockShown && p.settings.JDISP == 0) PrintAt(con, 39, 5, 5, p.rt.clock->TimeText());
    // These come last, so they lie over anything painted at the same place, and every paint prints
    // them again.
    for (const RunProgress::Text& t : g.printed) PrintAt(con, t.col, t.row, t.colour, t.utf8);
}

// Keeps one text for each position: a second print at the same column and row replaces the first,
// so repeated output does not lengthen the list. The text is copied because the view need not
// outlive the call.
void RunProgressSink::Print(int col, int row, int colour, std::string_view text) {
    for (RunProgress::Text& t : progress_.printed) {
        if (t.col == col && t.row == row) {
            t.colour = colour;
            t.utf8.assign(text);
            return;
        }
    }
    progress_.printed.push_back({col, row, colour, std::string(text)});
}

}  // namespace zen
