#include "screening/analysis_run.h"

#include <string>

#include "chart/calc/chart_bars.h"
#include "chart/calc/holding_profit.h"
#include "chart/draw/console_sink.h"
#include "chart/draw/stock_lookup.h"
#include "chart/pipeline/chart_pipeline.h"
#include "chart/pipeline/chart_step.h"
#include "chart/pipeline/program_inputs.h"
#include "chart/pipeline/window_sink.h"
#include "console/graph_frame.h"
#include "console/image_objects.h"
#include "console/line_editor.h"
#include "console/run_pause.h"
#include "console/screen_text.h"
#include "console/target_choice.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "screening/run_progress.h"
#include "screening/run_start_entry.h"
#include "store/file_numbers.h"
#include "store/holding_link.h"
#include "store/master_record.h"
#include "store/price_file.h"

namespace zen {
namespace {

constexpr int StartEntryLength = 9;

// The timeframe of the whole run, its average periods, and the stamp's date of that timeframe:
// today as YYMMDD.
void TakeRunTimeframe(Program& p, int FDW) {
    ScreenModes& modes = p.app.modes;
    Settings& s = p.settings;
    const float today = p.app.YEAR * 10000 + p.app.MD;
    modes.FDW = FDW;
    if (FDW == 2) {
        modes.SFT = WeeklyRing;
        p.chart.MSL = s.WMS;
        p.chart.LL = s.WML;
        modes.WD_s = "週足";
        s.ATW = today;
    } else {
        modes.SFT = DailyRing;
        p.chart.MSL = s.KMS;
        p.chart.LL = s.KML;
        modes.WD_s = "日足";
        s.ATD = today;
    }
}

// What the chart screen may have left set would change what the run stores for every stock: the
// financial summary in place of the reverse watch (ECP), no signal summary (FSELB), the Kestrova
// candles' skip of the breakout marks (MSDS), a typed current bar valuing the holdings (RTUP),
// the daily/weekly switch clearing the screen (DWC), a profit already computed (STKF).
void ClearChartModes(ChartState& c) {
    c.ECP = 0;
    c.FSELB = 0;
    c.MSDS = 0;
    c.RTUP = 0;
    c.DWC = 0;
    c.STKF = 0;
}

RunPauseContext PauseContext(Program& p) {
    return {p.market, p.settings, p.flags, p.tables, p.app.modes.AT, p.screens[Screen::MainMenu],
            p.screens[Screen::UpdateMenu]};
}

void DrawStartPrompt(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    DrawGraphFrame(p.rt, p.console);
    con.Color(5);
    con.Locate(18, 14);
    PrintUsing(con, "現在登録数=####", {p.market.IX});
    PrintAt(con, 18, 18, "登録番号で 1-600 の様に範囲指定もできます");
}

// The start prompt until an entry names a stock to start at: RC and ENO.
void PromptRunStart(Program& p) {
    rt::Console& con = p.rt.console;
    DrawStartPrompt(p);
    for (;;) {
        con.SetTextWindow(0, 24);
        con.Color(5);
        PrintAt(con, 18, 16, "開始登録番号(1000未満) or 銘柄コード(CR=1) ⇒ ");
        const int col = con.Col();
        con.Print(std::string(StartEntryLength, ' '));
        con.Locate(col, 16);
        const RunStart start = ReadRunStartEntry(EnterAtCursor(p.rt, p.console, StartEntryLength), p.market.IX);
        if (start.kind == RunStart::Kind::Number) {
            p.market.RC = start.RC;
            p.chart.ENO = start.ENO;
            return;
        }
        // A code that is neither registered nor near a registered one is typed again here.
        if (start.kind == RunStart::Kind::Code && FindStockByCode(p, start.code).found) {
            p.chart.ENO = start.ENO;
            return;
        }
    }
}

// Record RC of the master into file 1's buffer; false past the last record.
bool ReadRunRecord(Program& p, int RC) {
    return AtSite(Site::AutoRunMasterRead, [&] { return p.rt.files.TryGet(MasterFile, RC); });
}

// The stock is passed over and nothing of it is written: the next one, or the end of the range.
Next PassOver(Program& p) {
    p.market.RC += 1;
    if (p.market.RC > p.chart.ENO) return FinishRunRange(p);
    return ContinueAnalysisRun;
}

// The newest bars of the run's timeframe and the managed flag, into the record in the buffer
// and the stock's table entry.
void StoreRunFields(Program& p, int RC, bool weekly) {
    StockMasterRecord r = MasterBuffer(p.rt.files, MasterFile);
    const PriceSeries& b = p.series.bars;
    if (weekly) {
        p.tables.attr.DWW(RC) = 1;
        r.Set(mf::DWW, 1);
        r.Set(mf::WF7, b.F(147));
        r.Set(mf::WF8, b.F(148));
        r.Set(mf::WF9, b.F(149));
        r.Set(mf::WF0, b.F(150));
        return;
    }
    p.tables.attr.DW(RC) = 1;
    r.Set(mf::DW, 1);
    r.Set(mf::F7, b.F(147));
    r.Set(mf::F8, b.F(148));
    r.Set(mf::F9, b.F(149));
    r.Set(mf::F0, b.F(150));
    r.Set(mf::D7, b.D(147));
    r.Set(mf::D8, b.D(148));
    r.Set(mf::D9, b.D(149));
    r.Set(mf::D0, b.D(150));
    r.Set(mf::L7, b.L(147));
    r.Set(mf::L8, b.L(148));
    r.Set(mf::L9, b.L(149));
    r.Set(mf::L0, b.L(150));
    const bool up = b.F(150) > b.F(149);
    r.Set(mf::FUP, up ? 1 : 0);
    r.Set(mf::FDN, up ? 0 : 1);
}

// The profit of the holdings of stock RC, which already have its newest close.
void ValueHeldStock(Program& p, int RC) {
    const float F0 = p.series.bars.F0;
    const HoldingProfit profit = ComputeHoldingProfit(p.rt.files, p.market.XD, p.holdings, p.flags, p.tables,
                                                      p.chart, RC, F0, p.app.modes.AT);
    RecordHeldStock(p, RC, profit);
}

// The chart computation of stock RC: drawn when the settings ask for charts, otherwise computed
// with its texts kept for the progress screen. The record is written once, by the computation.
Next ComputeRunChart(Program& p) {
    ChartState& c = p.chart;
    const bool charts = p.settings.JDISP != 0;
    ChartSink& window = WindowSink(p);
    RunProgressSink kept(p.screening.run.progress, window);
    {
        // The chart keeps no sink of this step once it is over, however it ends.
        struct SinkScope {
            ChartState& c;
            ChartSink* before;
            ~SinkScope() { c.sink = before; }
        } scope{c, c.sink};
        c.sink = charts ? &window : static_cast<ChartSink*>(&kept);
        const PriceSeries& series = p.series.bars;
        CopyBars(series, c.bars);
        // The bars in memory are the stored ones: the cloud takes them from there. Without charts
        // the progress screen shows the time of day when it is painted, not for every stock.
        ChartRun run{c, TakeChartInputs(p), p.rt.files, [&series](ChartSeries& bars) { CopyBars(series, bars); },
                     &p.tables.attr, charts ? p.rt.clock.get() : nullptr};
        ComputeAndDrawChart(run);
    }
    return FinishChartAndStep(p);
}

// AnalyseRunStock: one stock of the run, from its record to its chart.
Next AnalyseRunStock(Program& p) {
    MarketState& m = p.market;
    rt::FileTable& files = p.rt.files;
    const int RC = m.RC;
    if (!ReadRunRecord(p, RC)) return FinishRunRange(p);
    const bool charts = p.settings.JDISP != 0;
    RunProgress& progress = p.screening.run.progress;
    if (!charts && RC < m.IX) {
        StepProgressPicture(RC, p.console.FBMP);
        progress.figure = FigureOnShow(p.console.FBMP);
    }
    const bool weekly = p.app.modes.FDW == 2;
    p.app.modes.SFT = weekly ? WeeklyRing : DailyRing;
    m.KCD = p.tables.index.CD(1, RC).substr(0, 4);
    // A record without a stock code has no price file, and a stock without bars of the run's
    // timeframe has nothing to analyse: like a stock without weekly bars in a weekly run, it is
    // passed over and nothing of it is written.
    if (!IsStockCode(m.KCD) || (weekly && p.tables.attr.DWW(RC) == 0)) return PassOver(p);
    p.series.DKR = BuildPriceFilePath(m.KCD, m.KD);
    PriceSeries& series = p.series.bars;
    ReadPriceSeries(files, p.flags, p.series.DKR, p.app.modes.SFT, series);
    if (series.MD(150) == 0) return PassOver(p);

    LinkHoldingToMaster(files, m, p.tables, p.holdings, p.flags, series.F0);
    const float FSTK = MasterBuffer(files, MasterFile).Get(mf::FSTK);
    p.tables.attr.FSTK(RC) = FSTK;
    if (FSTK != 0) StoreHoldingPrice(files, m.XD, p.tables, p.holdings, p.flags, RC, series.F0);
    RecordRunStock(p, RC);
    // The profit's own write of the holding link reads the record afresh: it comes before the
    // run's fields are placed into the buffer.
    if (FSTK != 0 && p.chart.STKF == 0) ValueHeldStock(p, RC);
    StoreRunFields(p, RC, weekly);
    RecordRunCount(p, RC, m.IX);
    if (charts) PaintRunProgress(p);
    return ComputeRunChart(p);
}

}  // namespace

Next StartContinuousAnalysis(Program& p) {
    const int FDW = ChooseDailyWeeklyTarget(p.rt, true, p.screens[Screen::MainMenu]);
    // The run counts its markets from the moment its target is chosen; [Esc] at the choice
    // leaves the stamp the main menu shows as it was.
    p.settings.FAT = 1;
    TakeRunTimeframe(p, FDW);
    rt::Console& con = p.rt.console;
    con.SetTextWindow(20, 3);
    con.Cls();
    p.app.modes.AT = 1;
    ClearChartModes(p.chart);
    ArmRunPause(p.rt, p.console, 1);
    PromptRunStart(p);
    con.SetTextWindow(8, 11);
    con.Cls();
    return BeginAnalysisRun;
}

Next BeginAnalysisRun(Program& p) {
    rt::Console& con = p.rt.console;
    AnalysisRunState& run = p.screening.run;
    run.TM0_s = p.rt.clock->TimeText();
    run.progress = RunProgress{};
    p.console.FBMP = 0;
    ShowLogoBitmap(p.rt, p.console);
    con.SetTextWindow(0, 24);
    PrintAt(con, 24, 5, 7, run.TM0_s);
    con.Print("   → ");
    return ContinueAnalysisRun;
}

Next ContinueAnalysisRun(Program& p) {
    rt::Runtime& r = p.rt;
    const bool charts = p.settings.JDISP != 0;
    // Without charts the progress is painted only when the window is about to show it.
    if (!charts && r.keyboard.FrameDue()) PaintRunProgress(p);
    if (p.console.FK10 != 0 && r.keyboard.TakeF10()) {
        if (!charts) PaintRunProgress(p);
        PauseRunOnF10(r, p.console, PauseContext(p));
    }
    return AnalyseRunStock(p);
}

}  // namespace zen
