#pragma once
// The hard copy of the chart (tools key "0"): after Enter at the prompt, the title line and
// today's date take row 23 and the window is copied, as a picture in the home's print folder and
// to the printer when one is set up. A copy that fails says so and waits for [SPC].
#include "console/flow.h"

namespace zen {

Next PrintChartScreen(Program& p);

}  // namespace zen
