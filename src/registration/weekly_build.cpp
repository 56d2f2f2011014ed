#include "registration/weekly_build.h"

#include <algorithm>
#include <cmath>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "registration/history_save.h"
#include "registration/price_history_question.h"
#include "store/file_numbers.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/price_series.h"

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

bool Readable(PriceFileResult r) { return r == PriceFileResult::Done || r == PriceFileResult::PartialRing; }

}  // namespace

void DateBuildWeeks(WeekDefinitions& w, int year) {
    for (int I = 1; I <= w.NJ; ++I) {
        if (I > 1 && w.ZZ[I] > w.ZZ[I - 1]) year = (year + 99) % 100;
        w.DM[I] = static_cast<float>(year * 10000 + w.ZZ[I]);
    }
}

WeekExtremes BuildWeeklyFromDaily(PriceSeries& s, const WeekDefinitions& w) {
    WeekExtremes x;
    float closes = 0;
    int S2 = IA;
    for (int I = 1; I <= w.NJ; ++I) {
        const int S1 = S2 + 1 - w.W2[I];
        // Every week has a day, so week I's days lie at or below index 151 - I: storing in place
        // never overwrites a daily bar still to be read.
        const float O = s.O(S1), F = s.F(S2);
        float H = s.H(S1), L = s.L(S1), D = 0;
        for (int i = S1; i <= S2; ++i) {
            H = std::max(H, s.H(i));
            L = std::min(L, s.L(i));
            D += s.D(i);
        }
        const int at = IA + 1 - I;
        s.MD(at) = w.DM[I];
        s.O(at) = O;
        s.H(at) = H;
        s.L(at) = L;
        s.F(at) = F;
        s.D(at) = D;
        closes += F;
        x.KMAX = I == 1 ? H : std::max(x.KMAX, H);
        x.KMIN = I == 1 ? L : std::min(x.KMIN, L);
        S2 = S1 - 1;
    }
    const float mean = closes / static_cast<float>(w.NJ);
    for (int i = 1; i <= IA - w.NJ; ++i) {
        s.MD(i) = w.DM[w.NJ];
        s.O(i) = s.H(i) = s.L(i) = s.F(i) = mean;
        s.D(i) = 1;
    }
    return x;
}

Next BuildWeeklyHistory(Program& p) {
    RegistrationState& g = p.registration;
    PriceSeries& s = p.series.bars;
    StockAttributeTables& a = p.tables.attr;
    const int RC = p.market.RC;
    p.series.DKR = BuildPriceFilePath(p.tables.index.CD(1, RC), p.market.KD);
    p.app.modes.SFT = DailyRing;
    if (!Readable(ReadPriceSeries(p.rt.files, p.flags, p.series.DKR, DailyRing, s))) return ShowNoDailyBars(p);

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
    const WeekExtremes x = BuildWeeklyFromDaily(s, g.weeks);

    g.newest.D0 = s.D(IA);
    const StockMasterRecord stored = ReadMasterRecord(p.rt.files, MasterFile, RC);
    std::copy_n(stored.Bytes().begin(), MasterRecordLength, g.record.begin());
    a.WF0(RC) = g.newest.F0;
    a.DWW(RC) = 1;
    StockMasterRecord(g.record).Set(mf::DWW, 1);
    con.Locate(6, 23);
    con.Color(4);
    PrintUsing(con, "&  &W  ", {p.tables.index.CD(1, RC)});
    con.Color(7);
    con.PrintSjis(p.tables.index.NA(1, RC));
    g.FGC = 1;
    return SaveEnteredPriceHistory(p, x.KMAX, x.KMIN);
}

}  // namespace zen
