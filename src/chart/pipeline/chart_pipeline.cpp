#include "chart/pipeline/chart_pipeline.h"

#include <cmath>

#include "chart/calc/averages.h"
#include "chart/calc/candles.h"
#include "chart/calc/chart_geometry.h"
#include "chart/calc/crossings.h"
#include "chart/calc/device.h"
#include "chart/calc/extremes.h"
#include "chart/calc/ichimoku.h"
#include "chart/calc/oscillators.h"
#include "chart/calc/rci.h"
#include "chart/tools/kestrova.h"
#include "chart/tools/reverse_watch.h"
#include "chart/tools/side_panel_restore.h"
#include "chart/tools/signal_summary.h"
#include "chart/tools/stochastics.h"
#include "chart/tools/three_line_break.h"
#include "chart/tools/volatility.h"
#include "runtime/clock.h"
#include "runtime/files.h"
#include "store/master_record.h"
#include "store/stock_tables.h"

namespace zen {

using chart::Dev;
using chart::Int;
using chart::XC;
using chart::YC;

namespace {

StockMasterRecord Record(ChartRun& run) { return MasterBuffer(run.files, MasterFile); }
bool Weekly(const ChartRun& run) { return run.in.FDW == 2; }

// Extremes, breakout candidates, bottom index, scales; stores the extremes.
void ComputeExtremesStage(ChartRun& run) {
    ChartState& c = run.c;
    ChartSink& s = *c.sink;
    c.ClearSignals();
    // The bottom and deviation cross-up flags feed the signal summary too. The candle chart sets
    // both; a way of drawing the price panel that evaluates neither leaves them 0 rather than
    // handing this stock the flags of the stock charted before it.
    c.FBT = 0;
    c.RKF = 0;
    if (run.in.Interactive()) {
        s.DrawGraphFrame();
        // The chart drawn afresh has no bar cursor to put away, its lower pane shows the
        // stochastics and no margin bars, and its stock is of the current market.
        c.FGE = 0;
        c.RCIG = 0;
        c.SCHART = 0;
        c.otherMarket = false;
    }
    if (run.in.JDISP != 0) s.ClearTextRows(23, 23);
    c.BI = 49;
    if (c.DWC != 0 || run.in.Interactive()) s.ClearTextRows(0, 21);
    ComputeExtremes(c, run.in.Filled());
    auto r = Record(run);
    r.Set(Weekly(run) ? mf::WMAX : mf::MAX, c.MAX);
    r.Set(Weekly(run) ? mf::WMIN : mf::MIN, c.MIN);
    c.KMAX = c.MAX;
    c.KMIN = c.MIN;
    r.Set(mf::NEWH, c.FMX);
    r.Set(mf::NEWL, c.FMN);
    c.TQ = c.MAX * 0.9f;
    c.MQ = std::sqrt(c.MAX * c.MIN);
    ComputeBottomIndex(c);
    c.BT[101] = 1;
    ComputeScales(c);
}

void DrawCandlesAndVolume(ChartRun& run) {
    ChartState& c = run.c;
    const ChartInputs& in = run.in;
    if (in.DrawsFrame()) {
        c.sink->DrawGraphFrame();
        c.sink->ShowChartHeader();
    }
    SetPriceScale(c);
    DrawCandles(c, in.DrawsCandles(), in.Filled());
    auto r = Record(run);
    r.Set(Weekly(run) ? mf::WHG : mf::DHG, c.UHIGE);
    EvaluateBottomFlag(c, in);
    if (!Weekly(run)) r.Set(mf::DBOT, c.FBT);
    if (in.Interactive()) {
        DrawGuidesAndVolumeBars(c, in);
        DrawVolatilityLine(c, in);
    }
    ComputePriceAverages(c, in.Filled());
    ComputeBollinger(c, in.Filled());
}

void DrawAveragesAndBollinger(ChartRun& run) {
    ChartState& c = run.c;
    Record(run).Set(Weekly(run) ? mf::WKAIRIL : mf::KAIRIL, c.KAIRI150);
    if (run.in.DrawsCandles()) DrawAveragesAndBands(c);
}

void MarkVolumeBreakouts(ChartRun& run) {
    ChartState& c = run.c;
    const ChartInputs& in = run.in;
    // Every run stores the Kestrova chart's results, whichever way its charts are drawn.
    if (!in.Interactive()) ComputeKestrovaChart(c, in, run.files);
    else if (c.MAVORT == 0) MarkCloseAverageCrossings(c, in);
    if (c.MSDS == 0) {
        const auto& b = c.bars;
        // Only the mark of the newest bar is stored, and only the drawn chart shows the others.
        const int first = in.Interactive() ? 52 : in.StoresOnly() ? 150 : 95;
        for (int I = first; I <= 150; ++I) {
            c.TAJI = (c.IQ[I] == static_cast<float>(I) && c.ML[I] > c.MS[I]) ? I : 0;
            if (c.TAJI == 0 || !in.Interactive()) continue;
            const float x = chart::BarX(I), x2 = x + XC;
            const float yo = chart::PriceY(b.O[I], c.GMINI, c.PX), yc = chart::PriceY(b.F[I], c.GMINI, c.PX);
            const float yh = chart::PriceY(b.H[I], c.GMINI, c.PX), yl = chart::PriceY(b.L[I], c.GMINI, c.PX);
            c.sink->Box(Dev(x), Dev(yc), Dev(x + 2 * XC), Dev(yo), 5);
            c.sink->Line(Dev(x2), Dev(yh), Dev(x2), Dev(yc), 5, LineStyle::Solid);
            c.sink->Line(Dev(x2), Dev(yo), Dev(x2), Dev(yl), 5, LineStyle::Solid);
        }
        Record(run).Set(Weekly(run) ? mf::WTAJI : mf::TAJI, c.TAJI == 150 ? 150 : 0);
    }
    ComputeVolumeRatio(c, in.Filled());
    Record(run).Set(mf::DVR0, c.VR0);
    // The volume-average lines the RSI step draws, taken here after every Kestrova computation
    // (in its own mode and in runs): that computation keeps its price averages in DS() and DL().
    if (!in.StoresOnly()) ComputeVolumeAverages(c);
    ComputeRsi(c, in);
    if (in.Interactive()) {
        DrawVolatilityLine(c, in);
    } else if (in.JDISP == 0) {
        c.sink->Print(32, 20, 15, " F10 で一時停止 ");
    }
}

}  // namespace

void EvaluateRciSignals(ChartRun& run) {
    ChartState& c = run.c;
    const ChartInputs& in = run.in;
    if (in.DrawsFrame()) DrawStochasticsPane(c, in);
    c.RCIT = in.RCI1;
    StoreRci(run, ComputeRci(c, in));
    c.NOD = static_cast<int>(in.RCI1);
    if (c.RCI[150] <= in.RCIL) c.AddSignal(SignalSource::RciBuy);
    if (c.RCI[150] >= in.RCIH) c.AddSignal(SignalSource::RciSell);
    if (in.Interactive()) {
        c.RCIT = in.RCI2;
        StoreRci(run, ComputeRci(c, in));
        DrawVolatilityLine(c, in);
    }
}

// FinishChartAndStep up to the signal summary; the step to the next screen or stock is the
// caller's.
void FinishChart(ChartRun& run) {
    ChartState& c = run.c;
    const ChartInputs& in = run.in;
    if (!in.Interactive() && run.clock) c.sink->Print(39, 5, 5, run.clock->TimeText());
    if (c.ECP == 0) ComputeReverseWatch(c, in);
    else RestoreChartSidePanels(c, in);
    if (c.MAL == 0) StartThreeLineBreak(c, in);
    if (c.FCLD == 1 || !in.Interactive()) ComputeIchimokuCloud(run);
    if (c.FSELB == 0) StoreSignalSummary(c, in, run.files);
    PutMasterRecord(run.files, MasterFile, in.RC);
}

void StoreRci(ChartRun& run, int newestShort) {
    MasterBuffer(run.files, MasterFile).SetRight(run.in.FDW == 2 ? mf::WRCI : mf::RCI, RciText(newestShort));
}

void ComputeAndDrawChart(ChartRun& run) {
    ComputeExtremesStage(run);
    // Both ways of drawing the price panel use the periods of the current timeframe, so a
    // period change made on this chart applies to the Kestrova chart as well.
    TakeAveragePeriods(run.c, run.in);
    // The Kestrova chart takes the price panel in place of the candles, averages and bands. Once
    // it is on show (MSDS) the breakout pass stays off: it redraws real candles on the ordinary
    // price scale from the ordinary averages, none of which this mode computes.
    if (run.c.MAVORT != 0) {
        ComputeKestrovaChart(run.c, run.in, run.files);
    } else {
        DrawCandlesAndVolume(run);
        DrawAveragesAndBollinger(run);
    }
    MarkVolumeBreakouts(run);
    EvaluateRciSignals(run);
    FinishChart(run);
}

void ComputeIchimokuCloud(ChartRun& run) {
    ChartState& c = run.c;
    const ChartInputs& in = run.in;
    if ((in.FDW == 1 || in.FDW == 2) && run.rereadBars) run.rereadBars(c.bars);
    ComputeIchimokuLines(c, in);
    if (!in.StoresOnly()) DrawIchimokuCloud(c, in);
    if (run.attr && in.RC >= 1 && in.RC <= IDX) {
        (in.FDW == 1 ? run.attr->DKIN : run.attr->WKIN)(in.RC) = static_cast<float>(c.FKIN);
    }
    Record(run).Set(in.FDW == 1 ? mf::DKIN : mf::WKIN, c.FKIN);
}

}  // namespace zen
