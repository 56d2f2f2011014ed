#pragma once
// The way from a chosen stock to its drawn chart: the stock's master record and bars are read
// afresh, its holdings get the newest close, its holding profit is shown, and the chart is
// computed and drawn with its results written back into the master record.
#include "chart/pipeline/chart_pipeline.h"
#include "console/flow.h"

namespace zen {

// The stock RC chosen on the list or at a prompt: the first stock of an automatic run being
// started, otherwise its chart.
Next StartAnalysisAtStock(Program& p);

// Charts stock RC; on the weekly timeframe it moves to a stock that keeps weekly bars.
Next ShowChartForStock(Program& p);

// Reads stock RC and draws its chart. A stock without bars to chart is not charted: a notice,
// and nothing is written to its master record or its holdings.
Next LoadStockAndChart(Program& p);

// Computes and draws the chart of stock RC again from its bars in memory, with the settings as
// they are now, and goes on as every chart does.
Next RecomputeChart(Program& p);

// A computation of stock RC on the bars in memory whose cloud reads the stored bars again, for
// the chart keys that run parts of the computation once more.
ChartRun ChartOfBarsInMemory(Program& p);

}  // namespace zen
