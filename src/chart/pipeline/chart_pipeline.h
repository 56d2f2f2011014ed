#pragma once
// One chart computation of one stock, interactive (AT = 0) or in the automatic run (AT = 1):
// extremes and scales, candles and volume, averages and bands, breakout marks with the crossing
// marks, volume ratio and RSI, the RCI signals, and the finish (side panels, cloud, signal
// summary). Each stage hands over to the next in one flat sequence; nothing recurses, so a run
// over every stock of three markets keeps a constant stack.
//
// Entered with master record RC in file 1's buffer and the stock's bars of the current timeframe
// in c.bars. Every result field is placed into that buffer as its stage has it; the record is put
// back once, when the computation is complete.
#include <functional>

#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace rt {
class Clock;
class FileTable;
}

namespace zen {

struct StockAttributeTables;

struct ChartRun {
    ChartState& c;
    ChartInputs in;
    rt::FileTable& files;
    // Reads the stock's bars of the current timeframe again from its price file (the cloud is
    // computed on the stored bars, not on a typed current bar).
    std::function<void(ChartSeries&)> rereadBars;
    StockAttributeTables* attr = nullptr;  // cloud state tables DKIN(), WKIN()
    const rt::Clock* clock = nullptr;      // time of day shown in runs
};

// The whole computation through the signal summary, ending with the record put back.
void ComputeAndDrawChart(ChartRun& run);

// The computation's last stages again, after the chart keys have changed the lower pane: the RCI
// signals (with the stochastics pane) and the finish, ending with the record put back. The
// signal counters keep what the computation counted, so the stored signal string stays.
void EvaluateRciSignals(ChartRun& run);
void FinishChart(ChartRun& run);

// The cloud on its own (chart key "5"; every run; screening lists asking for it).
void ComputeIchimokuCloud(ChartRun& run);

// Places the newest short RCI as text into RCI$ (daily) or WRCI$ (weekly).
void StoreRci(ChartRun& run, int newestShort);

}  // namespace zen
