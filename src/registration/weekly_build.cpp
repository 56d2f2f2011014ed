/*
 * Turns a stock's daily bars into its first weekly history and hands it to the save.
 * BuildWeeklyHistory reads the daily ring into the shared series, dates the typed weeks, has the
 * series rewritten in place, and then prepares the master record and tables. Because daily and
 * weekly bars use the same storage, what is needed from the daily side has to be read before the
 * build. A failed read or an empty build ends in the no-data message and the abandoned entry.
 */
#include "registration/weekly_build.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "registration/history_save.h"
#include "registration/price_history_question.h"
#include "store/file_numbers.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/price_series.h"
#include "update/bars/series_bars.h"
#include "update/bars/weekly_bars.h"

namespace zen {
namespace {

std::string_view BuildMarketLabel(float SIJO) {
    if (SIJO == 2) return "Standard：";
    if (SIJO == 3) return "Growth：";
    if (SIJO == 4) return "予備管理：";
    return "Prime：";
}

// A weekly history built from nothing would be 150 weeks of zeros: the stock is told to have no
// daily bars, as the chart tells it.
Next ShowNoDailyBars(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    PrintAt(con, 10, 12, 6, "銘柄 ");
    con.PrintSjis(p.tables.index.CD(1, p.market.RC));
    con.Print(" の日足データがありません");
    PrintAt(con, 10, 14, 7, "確認=[SPC]");
    FlushKeyboard(p.rt);
    WaitForSpace(p.rt);
    return AbandonPriceHistoryEntry(p);
}

// PartialRing passes as well as Done, since days without a date are left out of the build.
bool Readable(PriceFileResult r) { return r == PriceFileResult::Done || r == PriceFileResult::PartialRing; }

}  // namespace

void DateBuildWeeks(WeekDefinitions& w, int year) {
    for (int I = 1; I <= w.NJ; ++I) {
        // Weeks run from newest to oldest, so a rising month and day means a year boundary was
        // crossed. In year 24, 105 followed by 1228 gives 240105 and 231228; adding 99 modulo 100
        // takes year 0 to 99.
        if (I > 1 && w.ZZ[I] > w.ZZ[I - 1]) year = (year + 99) % 100;
        w.DM[I] = static_cast<float>(year * 10000 + w.ZZ[I]);
    }
}

std::optional<WeekExtremes> BuildWeeklyFromDaily(PriceSeries& s, const WeekDefinitions& w) {
    std::vector<PlanWeek> plan;
    for (int I = 1; I <= w.NJ; ++I) plan.push_back({w.DM[I], w.W2[I]});
    // Every week is built (none is dated before the stock's weekly bars: it has none yet). All of
    // them are taken before any is stored over the daily bars.
    const WeeklyBuild built =
        BuildWeeksFromDaily(s, plan, std::numeric_limits<float>::lowest(), 0, std::numeric_limits<float>::max());
    if (built.bars.empty()) return std::nullopt;
    const int n = static_cast<int>(built.bars.size());
    float closes = 0;
    for (int k = 0; k < n; ++k) {
        const UpdateBar& b = built.bars[static_cast<std::size_t>(k)];
        PutBar(s, IA - k, b);
        closes += b.F;
    }
    // n is at least 1 here, so the division holds. Two weeks closing at 100 and 110 fill indices 1
    // to 148 with 105; back() is the oldest week, as the bars come newest first.
    const float mean = closes / static_cast<float>(n);
    const UpdateBar flat{built.bars.back().MD, mean, mean, mean, mean, 1};
    for (int i = 1; i <= IA - n; ++i) PutBar(s, i, flat);
    return WeekExtremes{built.WMAX, built.WMIN};
}

Next BuildWeeklyHistory(Program& p) {
    RegistrationState& g = p.registration;
    PriceSeries& s = p.series.bars;
    StockAttributeTables& a = p.tables.attr;
    const int RC = p.market.RC;
    p.series.DKR = BuildPriceFilePath(p.tables.index.CD(1, RC), p.market.KD);
    p.app.modes.SFT = DailyRing;
    if (!Readable(ReadPriceSeries(p.rt.files, p.flags, p.series.DKR, DailyRing, s))) return ShowNoDailyBars(p);

    // The newest daily date and close are kept now, because BuildWeeklyFromDaily overwrites the
    // series. A date of 240105 gives year 24.
    g.newest.WDT = s.MD(IA);
    a.WDT(RC) = g.newest.WDT;
    g.newest.F0 = s.F(IA);
    const int year = static_cast<int>(std::floor(g.newest.WDT / 10000));
    rt::Console& con = p.rt.console;
    PrintAt(con, 6, 18, 5, BuildMarketLabel(p.market.SIJO));
    con.Color(7);
    con.Print("日足データから週足データを自動作成します");
    g.FW += 1;

    DateBuildWeeks(g.weeks, year);
    const std::optional<WeekExtremes> x = BuildWeeklyFromDaily(s, g.weeks);
    if (!x) return ShowNoDailyBars(p);

    // Read after the build, so this comes from the newest weekly bar, unlike F0 above.
    g.newest.D0 = s.D(IA);
    const StockMasterRecord stored = ReadMasterRecord(p.rt.files, MasterFile, RC);
    std::copy_n(stored.Bytes().begin(), MasterRecordLength, g.record.begin());
    a.WF0(RC) = g.newest.F0;
    a.DWW(RC) = 1;
    // The flag goes into both the table and the held record, so the two agree.
    StockMasterRecord(g.record).Set(mf::DWW, 1);
    con.Locate(6, 23);
    con.Color(4);
    PrintUsing(con, "&  &W  ", {p.tables.index.CD(1, RC)});
    con.Color(7);
    con.PrintSjis(p.tables.index.NA(1, RC));
    g.FGC = 1;
    return SaveEnteredPriceHistory(p, x->KMAX, x->KMIN);
}

}  // namespace zen
