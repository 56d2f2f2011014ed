/*
 * Hands the chart state and freshly taken inputs to the Kestrova drawing, then goes to the chart
 * menu.
 */
#include "chart/tools/screens/close_lines.h"

#include "chart/pipeline/program_inputs.h"
#include "chart/tools/kestrova.h"
#include "program/program.h"

namespace zen {

Next ShowKestrovaCloseLines(Program& p) {
    DrawKestrovaCandles(p.chart, TakeChartInputs(p), p.rt.files);
    return p.screens[Screen::ChartMenu];
}

}  // namespace zen
