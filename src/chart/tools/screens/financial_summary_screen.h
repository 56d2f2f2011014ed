#pragma once
// The chart's [Esc]: the financial summary in place of the reverse watch, and on the next [Esc]
// the right-hand panels put back. Both end at the chart menu.
#include "console/flow.h"

namespace zen {

Next ShowFinancialSummary(Program& p);

// The reverse watch drawn again from the chart's bars with its average volume, the break panel
// afresh with the kagi at 3 %; a picture only: what the chart computed and counted stays.
Next RestoreChartSidePanelsAtMenu(Program& p);

}  // namespace zen
