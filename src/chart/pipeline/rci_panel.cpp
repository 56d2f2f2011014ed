/*
 * Redraws the lower pane with two RCI lines, one for each period in the settings. Both
 * computations go through the same RCI array in the chart state, so each line is drawn before the
 * next period is computed.
 */
#include "chart/pipeline/rci_panel.h"

#include <algorithm>

#include "chart/calc/chart_geometry.h"
#include "chart/calc/device.h"
#include "chart/calc/rci.h"
#include "chart/tools/volatility.h"
#include "runtime/number_text.h"

namespace zen {

using chart::Dev;
using chart::XC;
using chart::YC;

// Zero lies at 415 and each point of RCI is half a unit: 80 gives 375 and -80 gives 455, where the
// broken guide lines run.
float RciPaneY(float value, float lowest) {
    float y = (415 - value * 0.5f) * YC;
    if (y > lowest * YC) y = lowest * YC;
    if (y < 355 * YC) y = 355 * YC;
    return y;
}

namespace {

// The first point is held within 355..firstLowest (the long line's first point stops at 460),
// the following ones within 355..465.
void RciLine(ChartState& c, int colour, float firstLowest) {
    // A NOD outside the array starts the line at value 0, mid-pane, instead of reading past its
    // ends.
    float y0 = RciPaneY(c.NOD >= 0 && c.NOD <= 151 ? c.RCI[c.NOD] : 0, firstLowest);
    const int ST = std::max(c.NOD + 1, 51);
    // With NOD 9, ST is 51 and drawing begins at bar 61, x 98; with NOD 60 it begins at bar 71, x
    // 148.
    for (int I = ST + 10; I <= 150; ++I) {
        const float x0 = static_cast<float>((I - 51) * 5 + 48) * XC;
        const float x1 = static_cast<float>((I - 51) * 5 + 53) * XC;
        const float y1 = RciPaneY(c.RCI[I], 465);
        c.sink->Line(Dev(x0), Dev(y0), Dev(x1), Dev(y1), colour, LineStyle::Solid);
        y0 = y1;
    }
}

}  // namespace

void DrawRciPanel(ChartRun& run) {
    ChartState& c = run.c;
    const ChartInputs& in = run.in;
    ChartSink& s = *c.sink;
    s.ClearPane(Dev(50 * XC), Dev(364 * YC), Dev(560 * XC), Dev(466 * YC));
    s.Line(Dev(95 * XC), Dev(415 * YC), Dev(550 * XC), Dev(415 * YC), 11, LineStyle::Broken);
    s.Line(Dev(95 * XC), Dev(375 * YC), Dev(550 * XC), Dev(375 * YC), 7, LineStyle::Broken);
    s.Line(Dev(95 * XC), Dev(455 * YC), Dev(550 * XC), Dev(455 * YC), 7, LineStyle::Broken);
    // RCIT must hold the period before ComputeRci runs.
    c.RCIT = in.RCI1;
    StoreRci(run, ComputeRci(c, in));
    if (in.Interactive()) DrawVolatilityLine(c, in);
    RciLine(c, 15, 465);
    c.RCIT = in.RCI2;
    StoreRci(run, ComputeRci(c, in));
    RciLine(c, 11, 460);
    s.Print(1, 22, 5, "RCI期間=");
    s.Print(9, 22, 7, rt::FormatUsing("##", {in.RCI1}));
    s.Print(11, 22, 7, "/");
    s.Print(12, 22, 5, rt::FormatUsing("##", {in.RCI2}));
    s.Print(4, 17, 3, "+80");
    s.Print(4, 20, 3, "-80");
}

}  // namespace zen
