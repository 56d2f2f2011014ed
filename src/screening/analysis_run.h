#pragma once
// The continuous automatic analysis: main-menu key "2". The chart computation runs for every
// registered stock of the current market from a chosen start, and of the following markets when
// the settings ask for every market in turn, without the chart screens; each stock's newest
// closes, lows and volumes and the chart's summary go into its master record. Every step of the
// run is a screen of its own, so a run over any number of stocks keeps a constant stack.
#include "console/flow.h"

namespace zen {

// The daily or weekly choice, then the start prompt; [Esc] at the choice goes to the main menu.
Next StartContinuousAnalysis(Program& p);

// The run screen from the stock chosen at the start prompt (RC, ENO).
Next BeginAnalysisRun(Program& p);

// The head of the loop: stock RC, after the F10 pause when it was asked for.
Next ContinueAnalysisRun(Program& p);

}  // namespace zen
