#pragma once
// What a chart computation of stock RC reads from the program's settings and modes.
#include "chart/calc/chart_inputs.h"

namespace zen {

struct Program;

ChartInputs TakeChartInputs(const Program& p);

}  // namespace zen
