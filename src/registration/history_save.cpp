/*
 * Completes a stock's first price history and stores it. The typed bars sit at the top end of the
 * series, so the caller first fills the lower indices with placeholders, then starts the save.
 * That save picks the daily or weekly ring, sets the newest-bar values and writes the master
 * record before the series.
 */
#include "registration/history_save.h"

#include "program/program.h"
#include "registration/new_stock_record.h"
#include "registration/registration_list.h"
#include "store/change_text.h"
#include "store/price_file.h"
#include "store/price_series.h"
#include "store/series_summary.h"

namespace zen {

void FillDummyOlderBars(PriceSeries& s, int CNT, float KMAX, float KMIN, float FD) {
    const float mid = (KMAX + KMIN) * 0.5f;
    // With 20 typed rows, bars 1 to 130 are filled and 131 to 150 stay as typed.
    for (int i = 1; i <= IA - CNT; ++i) {
        s.MD(i) = FD;
        s.O(i) = s.H(i) = s.L(i) = s.F(i) = mid;
        s.D(i) = 1;
    }
}

std::string BuildNewStockChangeText(const PriceSeries& s) {
    if (s.D(IA) == 0) return " ---";
    // After a single typed row, bar 149 is a placeholder, so the change is measured from the
    // middle of that row's extremes.
    return FormatChangeText(s.F(IA) - s.F(IA - 1));
}

Next SaveEnteredPriceHistory(Program& p, float KMAX, float KMIN) {
    RegistrationState& g = p.registration;
    PriceSeries& s = p.series.bars;
    StockAttributeTables& a = p.tables.attr;
    ScreenModes& modes = p.app.modes;
    const int RC = p.market.RC;
    // The path first: a code that names no price file of its own stops the save before anything
    // of it is written.
    p.series.DKR = BuildPriceFilePath(p.tables.index.CD(1, RC), p.market.KD);

    g.newest.D0 = s.D(IA);
    if (g.FW != 0) {
        g.figures.MIN = KMIN;
        g.figures.MAX = KMAX;
        modes.FDW = 2;
    }
    const bool daily = g.W_s == "D" || g.W_s == "d";
    if (daily) {
        modes.SFT = DailyRing;
        modes.FDW = 1;
        a.DT(RC) = s.MD(IA);
        g.newest.F0 = s.F(IA);
    } else {
        modes.SFT = WeeklyRing;
        a.WF0(RC) = s.F(IA);
        modes.FDW = 2;
    }
    g.newest.SA_s = BuildNewStockChangeText(s);
    FillMasterRecordFromForm(p);
    WriteHeldRecord(p);
    SaveSeriesAndSummary(p.rt.files, p.flags, p.tables, RC, p.series.DKR, modes.SFT, s, p.summary);
    // Set only once both writes have returned; EndRegistrationWork sorts the index when it finds
    // this flag.
    g.FGT = 1;
    p.rt.console.SetTextWindow(0, 24);
    p.rt.console.Cls();
    return ShowRegistrationList;
}

}  // namespace zen
