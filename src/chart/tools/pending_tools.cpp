/*
 * Empty bodies that let the calls run and leave the chart state untouched.
 */
#include "chart/tools/pending_tools.h"

namespace zen {

void ComputeKestrovaChart(ChartState&, const ChartInputs&) {}
void StartThreeLineBreak(ChartState&, const ChartInputs&) {}

}  // namespace zen
