/*
 * Leads a chosen stock through reading, holding updates and computation to FinishChartAndStep. The
 * steps hand on by returning a Next: StartAnalysisAtStock leads to ShowChartForStock and that to
 * LoadStockAndChart, with market.RC naming the stock. LoadStockAndChart fills the shared bars in
 * p.series.bars and copies them to the chart state, while RecomputeChart starts from the shared
 * bars already there. Both read record RC into the master file's buffer before the computation
 * starts.
 */
#include "chart/screens/chart_entry.h"

#include <string>

#include "chart/calc/chart_bars.h"
#include "chart/calc/holding_profit.h"
#include "chart/pipeline/chart_pipeline.h"
#include "chart/pipeline/chart_step.h"
#include "chart/pipeline/program_inputs.h"
#include "chart/pipeline/timeframe.h"
#include "chart/pipeline/window_sink.h"
#include "chart/screens/stock_list.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "store/file_numbers.h"
#include "store/holding_link.h"
#include "store/master_guards.h"
#include "store/master_record.h"
#include "store/price_file.h"

namespace zen {
namespace {

// Master record RC into file 1's buffer; a master found closed is opened and loaded again, a
// bounded number of times.
void ReadChartedRecord(Program& p) {
    for (int attempt = 0;; ++attempt) {
        const bool read = AtSite(Site::ChartEntryMasterRead, [&] {
            try {
                ReadMasterRecord(p.rt.files, MasterFile, p.market.RC);
                return true;
            } catch (const rt::RuntimeError& e) {
                // Here attempt equals the number of reads that have already failed. The first
                // MaxRecoveryRetries failures with NotOpen lead to a reopen and another read; the
                // next one is thrown on, as is any other error at once.
                if (e.number != rt::err::NotOpen || attempt >= MaxRecoveryRetries) throw;
                return false;
            }
        });
        if (read) return;
        ReopenMaster(p.rt.files, p.market, p.tables, p.flags);
    }
}

// A partial ring is charted like a complete one. Any other result brings the notice in
// LoadStockAndChart, and keeps rereadBars from copying.
bool Chartable(PriceFileResult r) { return r == PriceFileResult::Done || r == PriceFileResult::PartialRing; }

// The stock keeps no bars of this timeframe: say so and go back to the list at the stock.
Next ShowNoBarsNotice(Program& p) {
    rt::Runtime& r = p.rt;
    r.console.SetTextWindow(0, 24);
    r.console.Color(7, 0);
    r.console.Cls();
    const std::string code = p.market.KCD;
    PrintAt(r.console, 10, 12, 6, "銘柄 ");
    r.console.PrintSjis(code);
    r.console.Print(p.app.modes.FDW == 2 ? " の週足データがありません" : " の日足データがありません");
    PrintAt(r.console, 10, 14, 7, "確認=[SPC]");
    FlushKeyboard(r);
    WaitForSpace(r);
    return ShowStockListAtStock;
}

Next ComputeChartAndStep(Program& p, ChartRun& run) {
    ComputeAndDrawChart(run);
    return FinishChartAndStep(p);
}

}  // namespace

Next StartAnalysisAtStock(Program& p) {
    if (p.app.modes.AT != 0) {
        p.rt.console.SetTextWindow(8, 11);
        p.rt.console.Cls();
        return p.screens[Screen::BeginAnalysisRun];
    }
    return ShowChartForStock;
}

Next ShowChartForStock(Program& p) {
    if (p.chart.MAVORT == 0) p.chart.MSDS = 0;
    if (p.app.modes.AT == 0) {
        p.rt.console.SetTextWindow(0, 22);
        p.rt.console.Color(7, 0);
        p.rt.console.Cls();
    }
    if (p.app.modes.FDW == 2 && p.market.IX != p.settings.TW) {
        // The search may move RC to another stock. When it finds none, an automatic run goes on
        // with RC unchanged, and only an interactive call returns to the list.
        if (!FindStockWithWeeklyData(p) && p.app.modes.AT == 0) return p.screens[Screen::StockList];
    }
    return LoadStockAndChart;
}

Next LoadStockAndChart(Program& p) {
    rt::FileTable& files = p.rt.files;
    MarketState& m = p.market;
    PriceSeries& series = p.series.bars;
    const int RC = m.RC;
    // Comes before the other reads of the master record below, which do not go through the
    // reopening that this one has.
    ReadChartedRecord(p);
    m.KCD = p.tables.index.CD(1, RC).substr(0, 4);
    if (!IsStockCode(m.KCD)) return ShowNoBarsNotice;
    const std::string DKR = BuildPriceFilePath(m.KCD, m.KD);
    // Set before the read, because SFT tells ReadPriceSeries which ring to fetch.
    p.app.modes.SFT = p.app.modes.FDW == 1 ? DailyRing : WeeklyRing;
    if (!Chartable(ReadPriceSeries(files, p.flags, DKR, p.app.modes.SFT, series)))
        return ShowNoBarsNotice;
    p.tables.attr.F0(RC) = series.F0;
    // The bars now come from the file, so none of them is a typed one.
    p.chart.typedBar = false;

    LinkHoldingToMaster(files, m, p.tables, p.holdings, p.flags, series.F0);
    // Read again after the linking, so that FSTK is the value the file holds now and not the one
    // from the first read.
    const float FSTK = ReadMasterRecord(files, MasterFile, RC).Get(mf::FSTK);
    p.tables.attr.FSTK(RC) = FSTK;
    if (FSTK != 0) StoreHoldingPrice(files, m.XD, p.tables, p.holdings, p.flags, RC, series.F0);

    ChartState& c = p.chart;
    // An automatic run keeps the sink that the chart state already has.
    if (p.app.modes.AT == 0) c.sink = &WindowSink(p);
    CopyBars(series, c.bars);
    if (c.STKF == 0 && p.tables.attr.FSTK(RC) != 0)
        ComputeHoldingProfit(files, m.XD, p.holdings, p.flags, p.tables, c, RC, series.F0,
                             p.app.modes.AT);

    // The computation puts its fields into this buffer, so it must hold record RC again after the
    // holding steps.
    ReadMasterRecord(files, MasterFile, RC);
    // The bars were read from the price file just now and nothing has changed them since: the
    // cloud takes them from memory instead of reading the file a second time.
    ChartRun run{c, TakeChartInputs(p), files, [&series](ChartSeries& bars) { CopyBars(series, bars); },
                 &p.tables.attr, p.rt.clock.get()};
    return ComputeChartAndStep(p, run);
}

ChartRun ChartOfBarsInMemory(Program& p) {
    // The bars in memory may hold a typed current bar: the cloud reads the stored ones.
    const std::string DKR = BuildPriceFilePath(p.market.KCD, p.market.KD);
    ChartRun run{p.chart, TakeChartInputs(p), p.rt.files, {}, &p.tables.attr, p.rt.clock.get()};
    // The callback outlives this call inside the returned run, so it keeps its own copy of the
    // path; p is held by reference and must outlive the run. If the read gives nothing chartable,
    // the caller's bars and typedBar stay as they were.
    run.rereadBars = [&p, DKR](ChartSeries& bars) {
        PriceSeries& s = p.series.bars;
        if (Chartable(ReadPriceSeries(p.rt.files, p.flags, DKR, p.app.modes.SFT, s))) {
            CopyBars(s, bars);
            p.chart.typedBar = false;
        }
    };
    return run;
}

Next RecomputeChart(Program& p) {
    ChartState& c = p.chart;
    if (p.app.modes.AT == 0) c.sink = &WindowSink(p);
    CopyBars(p.series.bars, c.bars);
    ReadMasterRecord(p.rt.files, MasterFile, p.market.RC);
    ChartRun run = ChartOfBarsInMemory(p);
    return ComputeChartAndStep(p, run);
}

}  // namespace zen
