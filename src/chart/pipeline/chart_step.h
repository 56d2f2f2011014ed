#pragma once
// After a chart computation: the holding of the charted stock gets its price, and the chart goes
// on to the chart menu, the main menu past the last record, or the automatic run's next stock,
// which past the run's last number may continue in the next market.
#include "console/flow.h"

namespace zen {

struct Program;

// The rest of FinishChartAndStep once the signal summary is stored (ComputeAndDrawChart of
// chart_pipeline.h): holding price and profit, record written, and where to go on.
Next FinishChartAndStep(Program& p);

// The end of the run's range in the current market: the run's pictures go, and the run goes on
// in the next market when the settings ask for every market in turn, or is over.
Next FinishRunRange(Program& p);

// The market a run over all markets takes after `SIJO` (1 -> 2 -> 3 -> 1; any other value as 1),
// with the count of markets finished FAT.
struct NextMarket {
    int SIJO;
    int FAT;
};
NextMarket MarketAfter(float SIJO);

// Opens the next market's master and continues the run there from registration number 1, or,
// when all three are done, shows the selection A menu.
Next AdvanceToNextMarket(Program& p);

}  // namespace zen
