/*
 * Finds the stock a correction run works on next and chooses the screen for it. A run clears the
 * screen, runs the master guards and searches upward from CODE; the number found becomes RC, and
 * the menu modes decide between the results, margin and price screens. A stock already brought up
 * to date can be passed over, in which case CODE moves beyond it and the run starts again. Margin
 * stocks have their own stepping, which starts at RC and can also go backward.
 */
#include "correction/stepping.h"

#include <algorithm>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "correction/bulk_operations.h"
#include "program/program.h"
#include "store/master_guards.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/price_series.h"

namespace zen {
namespace {

// Whether the mode can correct stock I; the mark of the series it opens goes to W$.
bool Accepts(Program& p, int I) {
    const StockAttributeTables& a = p.tables.attr;
    std::string& W = p.correction.W_s;
    // With EM set, a nonzero DW accepts the stock whatever FDW says; with DW zero the decision
    // still falls to FDW below.
    if (p.app.menus.EM != 0 && a.DW(I) != 0) {
        W = "D";
        return true;
    }
    switch (p.app.modes.FDW) {
        case 1: W = "D"; return true;
        case 2:
            if (a.DWW(I) == 0) return false;
            W = "W";
            return true;
        default: return a.SFLG(I) != 0;
    }
}

// "その銘柄はすでにデータを更新済みです": [BS] opens the stock anyway (true), Enter moves on.
bool AskReeditUpdatedStock(Program& p) {
    rt::Console& con = p.rt.console;
    // NXT stays 0 when Backspace opens the stock and becomes 1 on Enter, which is what lets
    // GoToNextResultsStock move CODE on.
    p.correction.NXT = 0;
    PrintAt(con, 20, 10, 5, "その銘柄はすでにデータを更新済みです");
    PrintAt(con, 20, 15, {{7, "再度の部分修正= "}, {3, "[BS]    　"}, {7, "次銘柄= "}, {4, "CR"}});
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Backspace) return true;
        if (key == rt::key::Enter) break;
    }
    con.SetTextWindow(0, 24);
    con.Cls();
    p.correction.NXT = 1;
    return false;
}

Next OpenFoundStock(Program& p, int I) {
    MenuModes& m = p.app.menus;
    ScreenModes& s = p.app.modes;
    p.market.RC = I;
    FlushKeyboard(p.rt);
    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);
    if (p.tables.attr.MED(I) == m.EDUP && m.ET != 0 && !AskReeditUpdatedStock(p))
        return GoToNextResultsStock(p);
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    m.FM0 = 0;
    if (m.EM != 0) return p.screens[Screen::ResultsScreen];
    // RC is already set, so the margin stepping begins with this very stock. EM is tested before
    // and takes precedence.
    if (s.FDW == 3) return StepMarginStock;
    s.SFT = s.FDW == 2 ? WeeklyRing : DailyRing;
    return p.screens[Screen::PriceCorrection];
}

}  // namespace

Next RunBulkDeletion(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    p.app.menus.ET = 1;
    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);
    if (p.app.menus.SELA_s == "6") return ChooseBulkOperation;
    return StepToNextCorrectionStock;
}

Next StepToNextCorrectionStock(Program& p) {
    // The search stays within the registered numbers: a CODE past the last one finds nothing.
    for (int I = std::max(p.app.menus.CODE, 1); I <= p.market.IX; ++I)
        if (Accepts(p, I)) return OpenFoundStock(p, I);
    return p.screens[Screen::CorrectionMenu];
}

Next StepMarginStock(Program& p) {
    MarketState& market = p.market;
    const int step = p.correction.FBAK == 2 ? 1 : -1;
    for (;; market.RC += step) {
        // The range is tested before the attribute table is read, at the start and after each
        // step, so running off either end gives the menu.
        if (market.RC > market.IX || market.RC < 1) return p.screens[Screen::CorrectionMenu];
        if (p.tables.attr.SFLG(market.RC) == 0) continue;
        ReadMarginStock(p);
        return p.screens[Screen::MarginCorrection];
    }
}

void ReadMarginStock(Program& p) {
    MarketState& market = p.market;
    const StockMasterRecord r = ReadMasterRecord(p.rt.files, MasterFile, market.RC);
    market.KCD = r.Get(mf::CODE).substr(0, 4);
    p.series.DKR = BuildPriceFilePath(market.KCD, market.KD);
    ReadMarginTable(p.rt.files, p.flags, p.series.DKR, p.series.margin);
    p.app.modes.SFT = WeeklyRing;
    ReadPriceSeries(p.rt.files, p.flags, p.series.DKR, WeeklyRing, p.series.bars);
}

Next GoToNextResultsStock(Program& p) {
    if (p.market.RC == p.market.IX) return p.screens[Screen::CorrectionMenu];
    // Without this the search would start from the old CODE and find the same stock again. With RC
    // 12 it resumes at 13.
    if (p.correction.NXT != 0) p.app.menus.CODE = p.market.RC + 1;
    return RunBulkDeletion;
}

}  // namespace zen
