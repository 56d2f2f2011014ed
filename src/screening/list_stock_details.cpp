/*
 * Shows one stock of a selection A list in two halves, bars on the left and company figures on the
 * right, then waits for the key that leaves. ShowListStockDetails turns the entry number into a
 * stock number in RC and hands on to ShowBottomIndexListing, which reads the daily bars, works out
 * the bottom index, stores the flag and draws the left half. That one calls
 * ShowListStockFinancials for the right half and the keys. The halves share only the program
 * state, above all RC, which has to be set before either runs.
 */
#include "screening/list_stock_details.h"

#include <cmath>
#include <string>

#include "chart/draw/list_entry_prompt.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "program/program.h"
#include "screening/chart_list_entry.h"
#include "screening/result_list_page.h"
#include "screening/search_scan.h"
#include "store/file_numbers.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/stock_master.h"

namespace zen {
namespace {

// The list table of the kind on show that the detail view takes its stock from.
const SelectionResultList* DetailedList(const ScreeningState& s) {
    const SelectionResults& r = s.results;
    // The same five kinds as OffersDetails accepts. A kind added there but not here gets nullptr,
    // and its user is sent back to the list without a detail view.
    switch (s.kind.FGA) {
        case 1: return &r.DFA1;
        case 2: return &r.DFA2;
        case 5: return &r.DFA5;
        case 7: return &r.LDN3;
        case 8: return &r.FRUP;
        default: return nullptr;
    }
}

// Bars 132-150 of the stock RC with their bottom index and marks, on the left.
void PrintBars(Program& p, const PriceSeries& bars, const BarTable& BT) {
    rt::Console& con = p.rt.console;
    // Newest bar first: bar 150 goes on row 3 and bar 132 on row 21, which keeps the 19 rows clear
    // of the prompt on row 23.
    for (int I = 150, row = 3; I >= 132; --I, ++row) {
        con.Locate(1, row);
        con.Color(7);
        PrintUsing(con, "#### ######", {I, bars.MD(I)});
        con.Color(5);
        PrintUsing(con, "  ##### ##### ##### ##### ", {bars.O(I), bars.H(I), bars.L(I), bars.F(I)});
        // Below 0.97 is a buy mark and above 1.1 a sell mark; exactly 0.97 or 1.1 gets neither.
        // The plain row keeps colour 5 from the prices, while a marked row has to set it again for
        // the volume.
        if (BT[I] < 0.97f || BT[I] > 1.1f) {
            const bool buy = BT[I] < 0.97f;
            con.Color(buy ? 4 : 6);
            con.Print(buy ? "ｶｲ" : "ｳﾘ");
            con.Color(3);
            PrintUsing(con, "#.##", {BT[I]});
            con.Color(5);
            PrintUsing(con, " #######", {bars.D(I)});
        } else {
            PrintUsing(con, "　#.## #######", {BT[I], bars.D(I)});
        }
    }
}

// A growth rate in percent: the next term's figure over this term's (0 taken as 1 when loaded).
float Growth(float next, float now) { return std::floor((next - now) * 100 / std::fabs(now)); }

// Rates from 200 up print as a fixed text instead of a number, and so do rates of -200 or less
// when lowerBound is set. Sales pass false, since sales that stay at or above zero cannot fall by
// more than 100 %. Profits can turn into losses: 10 to -15 is -250 and prints as the lower bound.
void PrintGrowth(rt::Console& con, float rate, bool lowerBound) {
    con.Color(6);
    if (rate >= 200)
        con.Print(" ≧200%");
    else if (lowerBound && rate <= -200)
        con.Print("≦-200%");
    else
        PrintUsing(con, "####.#%", {rate});
}

// Declared ahead because the bar listing ends by calling it.
Next ShowListStockFinancials(Program& p);

// Expects RC to hold the stock number. The code is read afresh from the master record, and its
// first four characters name the price file. SFT is set to the daily ring, the same ring the bars
// are read from.
Next ShowBottomIndexListing(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    MarketState& m = p.market;
    ChartState& c = p.chart;
    const int RC = m.RC;
    p.tables.index.CD(1, RC) = ReadMasterRecord(r.files, MasterFile, RC).Get(mf::CODE);
    m.KCD = p.tables.index.CD(1, RC).substr(0, 4);
    p.app.modes.SFT = DailyRing;
    PriceSeries& bars = p.series.bars;
    ReadPriceSeries(r.files, p.flags, BuildPriceFilePath(m.KCD, m.KD), DailyRing, bars);

    // Each bar's close over the average close of its five bars; bars without prices have the
    // neutral index, so that nothing of the stock viewed before stays.
    float sum = 0;
    // Primes the running sum with bars 65 to 69. The first pass below then adds bar 70 and drops
    // bar 65, leaving exactly the five bars that end at J.
    for (int J = 65; J <= 69; ++J) sum += bars.F(J);
    for (int J = 70; J <= 150; ++J) {
        sum += bars.F(J) - bars.F(J - 5);
        // Closes of 100, 100, 100, 100 and 90 sum to 490, an average of 98, so the index is 90 /
        // 98 = 0.918 and the bar gets a buy mark. The test for 0 also keeps the division defined.
        c.BT[J] = sum != 0 ? bars.F(J) / (sum / 5) : 1;
    }
    // The flag is 1 when either of the two newest bars is under the buy limit, the same 0.97 that
    // PrintBars marks with; the two limits have to change together.
    c.FBT = c.BT[149] < 0.97f || c.BT[150] < 0.97f ? 1 : 0;
    UpdateMasterRecord(r.files, RC, [&c](StockMasterRecord& stock) { stock.Set(mf::DBOT, c.FBT); });

    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    PrintAt(con, 5, 0, 7, "No.");
    con.Color(6);
    PrintUsing(con, "#### ", {RC});
    con.Color(7);
    con.Print("Code= ");
    con.Color(5);
    PrintUsing(con, "&  &   ", {p.tables.index.CD(1, RC)});
    con.Color(4);
    con.PrintSjis(p.tables.index.NA(1, RC));
    PrintAt(con, 3, 2, 7, "No. 年月日  始値　高値　安値　終値   指数   出来高");
    const ConsoleState& cs = p.console;
    for (const int y : {42, 66, 488}) r.graphics.Line(Lx(cs, 10), Ly(cs, y), Lx(cs, 785), Ly(cs, y), 3);
    PrintBars(p, bars, c.BT);
    return ShowListStockFinancials(p);
}

// The chart of the stock on show, with the chart type asked; the walk goes on from its entry.
Next ChartDetailedStock(Program& p) {
    // The detail view shows daily bars, so the chart is set to daily too before its type is asked.
    // JDSP still holds this entry, which is where the walk continues.
    ClearPromptRow(p.rt.console);
    p.app.modes.FDW = 1;
    p.app.modes.SFT = DailyRing;
    AskChartType(p, true);
    return ChartListedStock;
}

Next ShowListStockFinancials(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    const int RC = p.market.RC;
    StockAttributeTables& a = p.tables.attr;
    const StockMasterRecord record = ReadMasterRecord(r.files, MasterFile, RC);
    const float RCI = StoredRci(record, mf::RCI);
    const int RSI = record.Get(mf::RSI);
    const float JSAN = record.Get(mf::JSAN);  // as stored: total assets of 0 show no PBR
    const MasterRecordFields w = LoadMasterRecordFields(r.files, p.tables, RC, p.app.modes.FDW);
    a.F0(RC) = w.F0;

    // Net assets of 0 leave the table's earlier ROE in place. That old value also enters PBR
    // below, but both are printed as dashes in that case, so it does not reach the screen.
    if (a.KBNS(RC) != 0) a.ROE(RC) = w.JRI2 * 100 / a.KBNS(RC);
    // Growth divides by the absolute value of this term's figure, so the sign follows the
    // direction of the change even after a loss: -10 to 5 gives 15 * 100 / 10 = 150, not -150.
    const float URN = Growth(w.UAG2, w.UAG1);
    const float KRN = Growth(w.KJO2, w.KJO1);
    const float JRN = Growth(w.JRI2, w.JRI1);
    // A next-term EPS of 0 divides as 0.1 here only: the table keeps its 0.
    const float PR = a.F0(RC) / (a.GPS2(RC) == 0 ? 0.1f : a.GPS2(RC));
    // Price over earnings times earnings over net assets gives price over net assets: PER 15 and
    // ROE 8 % make 15 * 8 * 0.01 = 1.2.
    const float PBR = PR * a.ROE(RC) * 0.01f;
    // A power of ten applied to both printed EPS figures: with KTJK at 1, a stored 12.5 is shown
    // as 125.0, and with 0 it is shown unchanged.
    const float shift = std::pow(10.0f, a.KTJK(RC));

    con.Color(5);
    con.Locate(55, 4);
    PrintUsing(con, "売上来期 ######.#", {w.UAG2});
    PrintGrowth(con, URN, false);
    con.Color(7);
    con.Locate(55, 5);
    PrintUsing(con, "    今期 ######.#   億", {w.UAG1});
    con.Color(5);
    con.Locate(55, 6);
    PrintUsing(con, "経常来期 ######.#", {w.KJO2});
    PrintGrowth(con, KRN, true);
    con.Color(7);
    con.Locate(55, 7);
    PrintUsing(con, "    今期 ######.#   億", {w.KJO1});
    con.Color(5);
    con.Locate(55, 8);
    PrintUsing(con, "純利来期 ######.#", {w.JRI2});
    PrintGrowth(con, JRN, true);
    con.Color(7);
    con.Locate(55, 9);
    PrintUsing(con, "    今期 ######.#　 億", {w.JRI1});
    con.Color(5);
    con.Locate(54, 10);
    PrintUsing(con, "1株利来期 ######.#", {w.GPS2 * shift});
    con.Color(7);
    con.Locate(55, 11);
    PrintUsing(con, "    今期 ######.#   円", {w.GPS1 * shift});
    con.Locate(55, 14);
    PrintUsing(con, "PER=##### ", {PR});
    con.Color(5);
    con.Print("    来期基準");
    con.Color(7);
    // Dashes replace the ratio when net assets or stored total assets are 0, and also when it
    // comes out above 100.
    if (a.KBNS(RC) != 0 && JSAN != 0 && PBR <= 100) {
        con.Locate(55, 15);
        PrintUsing(con, "PBR= ####.##", {PBR});
        con.Print("  倍");
    } else {
        PrintAt(con, 56, 15, "PBR= ----");
    }
    con.Locate(55, 17);
    PrintUsing(con, "RCI=##### %", {RCI});
    con.Locate(55, 18);
    PrintUsing(con, "RSI=##### %", {RSI});
    if (a.KBNS(RC) == 0) {
        PrintAt(con, 56, 19, "ROE= ----");
    } else {
        con.Locate(55, 20);
        PrintUsing(con, "ROE=###.# %", {a.ROE(RC)});
    }

    PrintAt(con, 13, 23, 7, "終了:メニュー=[9]    チャート=[1]    リスト再表示=[3]");
    // Drops keys typed while the page was being drawn, so that none of them answers the prompt
    // unseen. The loop then ignores everything but 9, 3 and 1.
    FlushKeyboard(r);
    for (;;) {
        const int key = r.keyboard.WaitKey();
        if (key == '9') return p.screens[Screen::SelectionAMenu];
        if (key == '3') return p.screens[Screen::SelectionAList];
        if (key == '1') return ChartDetailedStock(p);
    }
}

}  // namespace

Next ShowListStockDetails(Program& p) {
    ScreeningState& s = p.screening;
    ClearPromptRow(p.rt.console);
    s.JTMP = PromptListEntryNumber(p, s.LMX);
    // The chosen entry becomes the walk's position, so a chart opened from the detail view carries
    // on from this stock.
    s.JDSP = s.JTMP;
    if (s.kind.FGA == 8) p.chart.FCLD = 0;
    const SelectionResultList* list = DetailedList(s);
    if (list == nullptr) return p.screens[Screen::SelectionAList];
    // The list holds stock numbers, and RC is how the chosen one reaches the following steps. The
    // bar listing is returned as the next step, not called here.
    p.market.RC = list->list(s.JDSP);
    return ShowBottomIndexListing;
}

}  // namespace zen
