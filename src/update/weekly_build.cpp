#include "update/weekly_build.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "console/market_name.h"
#include "console/screen_text.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "runtime/encoding.h"
#include "store/master_guards.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/series_summary.h"
#include "update/weekly_bars.h"

namespace zen {
namespace {

int MarketColour(float SIJO) {
    if (SIJO == 2) return 6;
    if (SIJO == 3) return 7;
    return 5;
}

void PrintMarket(Program& p, int col, int row) {
    rt::Console& con = p.rt.console;
    con.Locate(col, row);
    con.Color(MarketColour(p.market.SIJO));
    PrintUsing(con, " &      &", {rt::Utf8ToCp932(MarketName(p.market.SIJO, true))});
}

std::vector<PlanWeek> Plan(const WeeklyBuildState& w) {
    std::vector<PlanWeek> plan;
    if (w.WNO == 1) {
        plan.push_back({w.WT, w.WDX});
    } else {
        for (int k = 1; k <= w.WNO; ++k)
            plan.push_back({w.DM[static_cast<std::size_t>(k)], w.WW[static_cast<std::size_t>(k)]});
    }
    return plan;
}

// Record r of file 1 for the scan. A master shorter than it was counted gives its last counted
// record instead, and ends the scan when that is missing too.
bool ReadScannedRecord(Program& p, int& r) {
    return AtSite(Site::BatchUpdateMasterRead, [&] {
        if (p.rt.files.TryGet(MasterFile, r)) return true;
        r = p.market.IX;
        return p.rt.files.TryGet(MasterFile, r);
    });
}

enum class StockWeeks { Built, UpToDate, NothingToBuild };

// The plan's weeks after the stock's newest weekly date, from its newest daily bars, appended to
// its weekly ring; then the record's weekly close, extremes and flag.
StockWeeks StoreStockWeeks(Program& p, int r, const std::vector<PlanWeek>& plan) {
    rt::FileTable& files = p.rt.files;
    const StockMasterRecord record = MasterBuffer(files, MasterFile);
    const float WDT = record.Get(mf::WDT);
    const WeeklyBuildState& w = p.update.weekly;
    if (WDT >= w.DT) return StockWeeks::UpToDate;
    const std::string code = TrimRight(record.Get(mf::CODE));
    if (p.tables.attr.DW(r) == 0 || !IsStockCode(code)) return StockWeeks::NothingToBuild;
    const float WMAX = record.Get(mf::WMAX);
    const float WMIN = record.Get(mf::WMIN);
    PriceSeries& bars = p.series.bars;
    const std::string DKR = BuildPriceFilePath(code, p.market.KD);
    const int T = std::min(w.WDX, IA);
    const PriceFileResult read = ReadLatestBars(files, p.flags, DKR, DailyRing, T, bars);
    if ((read != PriceFileResult::Done && read != PriceFileResult::PartialRing) || bars.MD(IA) == 0)
        return StockWeeks::NothingToBuild;
    const WeeklyBuild built = BuildWeeksFromDaily(bars, plan, WDT, WMAX, WMIN);
    if (built.bars.empty()) return StockWeeks::NothingToBuild;
    const int m = static_cast<int>(built.bars.size());
    for (int k = 1; k <= m; ++k) {
        const UpdateBar& b = built.bars[static_cast<std::size_t>(k - 1)];
        const int i = IA + 1 - k;
        bars.MD(i) = b.MD;
        bars.O(i) = b.O;
        bars.H(i) = b.H;
        bars.L(i) = b.L;
        bars.F(i) = b.F;
        bars.D(i) = b.D;
    }
    p.series.DKR = DKR;
    p.market.KCD = code;
    p.app.modes.SFT = WeeklyRing;
    p.update.DMAX = m;
    StockTables& t = p.tables;
    PriceFileResult saved =
        SaveUpdatedSeries(files, p.flags, t, r, DKR, WeeklyRing, 1, m, w.DT, bars, p.summary);
    if (saved == PriceFileResult::NoRing || saved == PriceFileResult::PartialRing) {
        // No weekly ring yet, or one cut short: the ring as it reads, with the new weeks newest.
        PriceSeries weekly;
        ReadPriceSeries(files, p.flags, DKR, WeeklyRing, weekly);
        for (int i = 1; i + m <= IA; ++i) {
            weekly.MD(i) = weekly.MD(i + m);
            weekly.O(i) = weekly.O(i + m);
            weekly.H(i) = weekly.H(i + m);
            weekly.L(i) = weekly.L(i + m);
            weekly.F(i) = weekly.F(i + m);
            weekly.D(i) = weekly.D(i + m);
        }
        for (int i = IA + 1 - m; i <= IA; ++i) {
            weekly.MD(i) = bars.MD(i);
            weekly.O(i) = bars.O(i);
            weekly.H(i) = bars.H(i);
            weekly.L(i) = bars.L(i);
            weekly.F(i) = bars.F(i);
            weekly.D(i) = bars.D(i);
        }
        bars = weekly;
        saved = SaveUpdatedSeries(files, p.flags, t, r, DKR, WeeklyRing, 0, m, w.DT, bars, p.summary);
    }
    if (saved != PriceFileResult::Done) return StockWeeks::NothingToBuild;
    const float close = bars.F(IA);
    UpdateMasterRecord(files, r, [&](StockMasterRecord& rec) {
        rec.Set(mf::WF0, close);
        rec.Set(mf::WMAX, built.WMAX);
        rec.Set(mf::WMIN, built.WMIN);
        rec.Set(mf::DWW, 1);
    });
    t.attr.WDT(r) = w.DT;
    t.attr.WF0(r) = close;
    t.attr.WD(r) = bars.D(IA);
    t.attr.DWW(r) = 1;
    return StockWeeks::Built;
}

void ShowBuildProgress(Program& p, int count) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 18, 22, 5, "変換更新進行度:");
    PrintMarket(p, con.Col(), 22);
    con.Color(5);
    PrintUsing(con, "  ####/####", {count, p.market.IX});
}

}  // namespace

Next BuildWeeklyBarsFromDaily(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    StockTables& t = p.tables;
    const std::vector<PlanWeek> plan = Plan(p.update.weekly);
    PrintAt(con, 6, 16, 5, "日足データを使って週足データを自動計算・更新しています");
    con.Locate(18, 18);
    PrintUsing(con, "&      &", {r.clock->TimeText()});
    int count = 0;
    for (int n = p.update.weekly.CODE; n <= p.market.IX; ++n) {
        int record = n;
        if (!ReadScannedRecord(p, record)) break;
        const StockMasterRecord rec = MasterBuffer(r.files, MasterFile);
        t.attr.DT(record) = rec.Get(mf::DT);
        t.attr.F0(record) = rec.Get(mf::F0);
        t.attr.WDT(record) = rec.Get(mf::WDT);
        t.attr.WF0(record) = rec.Get(mf::WF0);
        if (t.attr.DWW(record) != 0) {
            ++count;
            PrintMarket(p, 8, 2);
            con.Locate(41, 18);
            con.Color(4);
            PrintUsing(con, "&      &", {r.clock->TimeText()});
            con.Locate(18, 20);
            con.Color(6);
            PrintUsing(con, "&          & ", {t.index.NA(1, record)});
            con.Color(7);
            con.Locate(31, 20);
            switch (StoreStockWeeks(p, record, plan)) {
                case StockWeeks::UpToDate: con.Print(" データ更新済み 変換をスキップ "); break;
                case StockWeeks::Built: con.Print(" 週足データを自動作成更新中    "); break;
                case StockWeeks::NothingToBuild: con.Print(std::string(31, ' ')); break;
            }
        }
        ShowBuildProgress(p, count);
        if (record != n) break;
    }
    p.settings.TW = static_cast<std::int16_t>(count);
    if (p.settings.SEQU == 1) return SwitchWeeklyBuildMarket;
    return p.screens[Screen::MainMenu];
}

Next SwitchWeeklyBuildMarket(Program& p) {
    MarketState& m = p.market;
    const int next = static_cast<int>(m.SIJO) % 4 + 1;
    m.SIJO = static_cast<float>(next);
    m.KD = MarketDirectory(m.XD, m.SIJO);
    std::string* directories[] = {&m.KD1, &m.KD2, &m.KD3, &m.KD4};
    *directories[next - 1] = m.KD;
    ReopenMaster(p.rt.files, m, p.tables, p.flags);
    if (next == 1) return p.screens[Screen::MainMenu];
    p.update.weekly.CODE = 1;
    return BuildWeeklyBarsFromDaily;
}

}  // namespace zen
