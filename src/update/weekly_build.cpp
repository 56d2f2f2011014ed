#include "update/weekly_build.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/market_name.h"
#include "console/screen_text.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "runtime/encoding.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/series_summary.h"
#include "update/bars/series_bars.h"
#include "update/bars/weekly_bars.h"
#include "update/market_cycle.h"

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
    for (int k = 1; k <= m; ++k) PutBar(bars, IA + 1 - k, built.bars[static_cast<std::size_t>(k - 1)]);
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
        for (int k = m; k >= 1; --k) PushNewest(weekly, built.bars[static_cast<std::size_t>(k - 1)]);
        bars = weekly;
        saved = SaveUpdatedSeries(files, p.flags, t, r, DKR, WeeklyRing, 0, m, w.DT, bars, p.summary);
    }
    if (saved != PriceFileResult::Done) return StockWeeks::NothingToBuild;
    // The save left record r in file 1's buffer as it wrote it.
    const float close = bars.F(IA);
    StockMasterRecord rec = MasterBuffer(files, MasterFile);
    rec.Set(mf::WF0, close);
    rec.Set(mf::WMAX, built.WMAX);
    rec.Set(mf::WMIN, built.WMIN);
    rec.Set(mf::DWW, 1);
    PutMasterRecord(files, MasterFile, r);
    t.attr.WDT(r) = w.DT;
    t.attr.WF0(r) = close;
    t.attr.WD(r) = bars.D(IA);
    t.attr.DWW(r) = 1;
    return StockWeeks::Built;
}

// The rows of the build. Over thousands of stocks only what changes from one stock to the next is
// drawn again: the stock's name, its count, the time when it ticks, the state when it differs.
class BuildRows {
public:
    explicit BuildRows(Program& p) : p_(p), con_(p.rt.console) {}

    void Start() {
        PrintAt(con_, 6, 16, 5, "日足データを使って週足データを自動計算・更新しています");
        con_.Locate(18, 18);
        PrintUsing(con_, "&      &", {p_.rt.clock->TimeText()});
        PrintMarket(p_, 8, 2);
        PrintAt(con_, 18, 22, 5, "変換更新進行度:");
        PrintMarket(p_, con_.Col(), 22);
        Count();
    }

    void Stock(int record) {
        ++count_;
        const std::string time = p_.rt.clock->TimeText();
        if (time != time_) {
            con_.Locate(41, 18);
            con_.Color(4);
            PrintUsing(con_, "&      &", {time});
            time_ = time;
        }
        // The blank after the name stays from the first stock on.
        con_.Locate(18, 20);
        con_.Color(6);
        PrintUsing(con_, first_ ? "&          & " : "&          &", {p_.tables.index.NA(1, record)});
        first_ = false;
        con_.Locate(44, 22);
        con_.Color(5);
        PrintUsing(con_, "####", {count_});
    }

    void State(StockWeeks state) {
        if (state == state_) return;
        state_ = state;
        con_.Locate(31, 20);
        con_.Color(7);
        switch (state) {
            case StockWeeks::UpToDate: con_.Print(" データ更新済み 変換をスキップ "); break;
            case StockWeeks::Built: con_.Print(" 週足データを自動作成更新中    "); break;
            case StockWeeks::NothingToBuild: con_.Print(std::string(31, ' ')); break;
        }
    }

    int Counted() const { return count_; }

private:
    void Count() {
        con_.Locate(42, 22);
        con_.Color(5);
        PrintUsing(con_, "  ####/####", {count_, p_.market.IX});
    }

    Program& p_;
    rt::Console& con_;
    int count_ = 0;
    bool first_ = true;
    std::string time_;
    std::optional<StockWeeks> state_;
};

}  // namespace

Next BuildWeeklyBarsFromDaily(Program& p) {
    rt::Runtime& r = p.rt;
    StockTables& t = p.tables;
    const std::vector<PlanWeek> plan = Plan(p.update.weekly);
    BuildRows rows(p);
    rows.Start();
    for (int n = p.update.weekly.CODE; n <= p.market.IX; ++n) {
        int record = n;
        if (!ReadScannedRecord(p, record)) break;
        const StockMasterRecord rec = MasterBuffer(r.files, MasterFile);
        t.attr.DT(record) = rec.Get(mf::DT);
        t.attr.F0(record) = rec.Get(mf::F0);
        t.attr.WDT(record) = rec.Get(mf::WDT);
        t.attr.WF0(record) = rec.Get(mf::WF0);
        if (t.attr.DWW(record) != 0) {
            rows.Stock(record);
            rows.State(StoreStockWeeks(p, record, plan));
        }
        if (record != n) break;
    }
    p.settings.TW = static_cast<std::int16_t>(rows.Counted());
    if (p.settings.SEQU == 1) return SwitchWeeklyBuildMarket;
    return p.screens[Screen::MainMenu];
}

Next SwitchWeeklyBuildMarket(Program& p) {
    if (SwitchToNextMarket(p) == 1) return p.screens[Screen::MainMenu];
    p.update.weekly.CODE = 1;
    return BuildWeeklyBarsFromDaily;
}

}  // namespace zen
