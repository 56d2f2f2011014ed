#pragma once
// The sink that draws the chart on the window, made once and kept by the program, with the
// chart header and readouts of the charted stock as its header.
#include "program/chart_sink.h"

namespace zen {

struct Program;

ChartSink& WindowSink(Program& p);

}  // namespace zen
