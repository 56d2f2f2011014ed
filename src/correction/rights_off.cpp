#include <optional>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "correction/price_table.h"
#include "program/program.h"
#include "store/master_record.h"
#include "store/price_file.h"

namespace zen {
namespace {

void ClearEntryRows(Program& p) {
    p.rt.console.Color(7, 0);
    ClearRows(p.rt.console, 22, 2);
}

RightsOffEntry AskRightsOff(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        FlushKeyboard(p.rt);
        ClearEntryRows(p);
        PrintAt(con, 4, 22, {{7, "権利落ち等株価桁補正開始 No.と補正値(例"}, {6, " 5,0.33 "}, {7, ")"}});
        PrintAt(con, 6, 23, 7, "⇒ ");
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, 8);
        if (A.empty() || A.find_first_of("=+-") != std::string::npos) continue;
        FlushKeyboard(p.rt);
        PrintAt(con, 48, 23, {{7, "訂正=[BS]  OK="}, {4, "CR  "}, {15, "中止=[Esc]"}});
        const int key = p.rt.keyboard.WaitKey();
        ClearEntryRows(p);
        if (key == rt::key::Esc) return {};
        if (key != rt::key::Enter) continue;
        if (const std::optional<RightsOffEntry> e = ParseRightsOff(A)) return *e;
    }
}

// The other timeframe's bars dated on or before `until` are scaled and saved; true when its
// newest bar was among them. A stock that keeps no such bars is left as it is.
bool ScaleOtherSeries(PriceTable& t, float until, float factor) {
    Program& p = t.p;
    ScreenModes& m = p.app.modes;
    m.SFT = m.SFT == DailyRing ? WeeklyRing : DailyRing;
    m.FDW = m.SFT == WeeklyRing ? 2 : 1;
    if (!ReadSeriesCheckVolumes(t)) return false;
    PriceSeries& s = p.series.bars;
    int last = 0;
    while (last < IA && s.MD(last + 1) <= until) ++last;
    if (last == 0) return false;
    ScaleOlderPrices(s, last, factor);
    SaveSeries(t);
    return last == IA;
}

// After the series was scaled from bar No. n: the master's latest close of each series whose
// newest bar was scaled, the digit shift and the earnings per share for 10 and 0.1, and the
// other timeframe on request. The daily series is current afterwards when the other one was
// scaled.
void PropagateRightsOffFactor(PriceTable& t, RightsOffEntry e) {
    Program& p = t.p;
    rt::Console& con = p.rt.console;
    StockAttributeTables& a = p.tables.attr;
    const int RC = p.market.RC;
    const bool daily = p.app.modes.SFT == DailyRing;
    bool dailyNewest = daily && e.n <= 1;
    bool weeklyNewest = !daily && e.n <= 1;
    if (e.n <= 1) {
        StockMasterRecord r = ReadMasterRecord(p.rt.files, MasterFile, RC);
        float GPS1 = r.Get(mf::GPS1), GPS2 = r.Get(mf::GPS2);
        if (e.factor == 10 && a.KTJK(RC) > 0) {
            a.KTJK(RC) -= 1;
            GPS1 *= 10;
            GPS2 *= 10;
        } else if (e.factor == 0.1f) {
            a.KTJK(RC) += 1;
            GPS1 *= 0.1f;
            GPS2 *= 0.1f;
        }
        UpdateMasterRecord(p.rt.files, RC, [&](StockMasterRecord& m) {
            m.Set(mf::KETAJK, a.KTJK(RC));
            m.Set(mf::GPS1, GPS1);
            m.Set(mf::GPS2, GPS2);
        });
    }
    const float until = p.series.bars.MD(BarIndex(e.n));
    PrintAt(con, 20, 23, {{5, daily ? "週足" : "日足"}, {5, "の桁変更も実行："}, {7, "[1]= OK [3]= No "}});
    FlushKeyboard(p.rt);
    if (p.rt.keyboard.WaitKey() != '3') {
        (daily ? weeklyNewest : dailyNewest) = ScaleOtherSeries(t, until, e.factor);
        p.app.modes.SFT = DailyRing;
        p.app.modes.FDW = 1;
        p.correction.W_s = "D";
        ReadSeriesCheckVolumes(t);
    }
    if (dailyNewest) a.F0(RC) *= e.factor;
    if (weeklyNewest) a.WF0(RC) *= e.factor;
    if (dailyNewest || weeklyNewest)
        UpdateMasterRecord(p.rt.files, RC, [&](StockMasterRecord& m) {
            if (dailyNewest) m.Set(mf::F0, a.F0(RC));
            if (weeklyNewest) m.Set(mf::WF0, a.WF0(RC));
        });
}

}  // namespace

EditEnd ApplyRightsOffFactor(PriceTable& t) {
    Program& p = t.p;
    const RightsOffEntry e = AskRightsOff(p);
    if (e.n == 0) return EditEnd::Page;
    ScaleOlderPrices(p.series.bars, BarIndex(e.n), e.factor);
    SaveSeries(t);
    PropagateRightsOffFactor(t, e);
    return EditEnd::Page;
}

}  // namespace zen
