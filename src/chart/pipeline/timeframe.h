#pragma once
// The chart's timeframe: the switch between the daily and the weekly bars of the charted stock,
// and the search for a stock that keeps weekly bars. The chart's [SPC] key and the automatic run
// use them.
namespace zen {

struct Program;

// Stock RC keeps no weekly bars: false, and nothing changes. Otherwise switches FDW, SFT, the
// average periods MSL and LL and WD$ to the other timeframe, clears MAL (the three-line break is
// computed again) and sets DWC (the chart clears the screen before it draws): true, and the
// caller charts stock RC again.
bool ToggleDailyWeekly(Program& p);

// The first stock from RC on towards the last record (towards record 1 when JB5 is 1) whose
// weekly bars are kept: RC becomes it and the result is true (FWC). None: RC unchanged, false.
bool FindStockWithWeeklyData(Program& p);

}  // namespace zen
