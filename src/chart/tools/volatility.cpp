/*
 * Measures each bar's spread in percent of its mean price and draws the values of bars 51 to 150
 * as a line in the lower pane.
 */
#include "chart/tools/volatility.h"

#include <algorithm>
#include <cmath>

#include "chart/calc/chart_geometry.h"
#include "chart/calc/device.h"

namespace zen {

using chart::Dev;
using chart::XC;
using chart::YC;

float BarVolatility(float H, float L, float F) {
    const float TR = std::max({std::fabs(H - L), std::fabs(H - F), std::fabs(F - L)});
    float TP = (H + L + F) / 3;
    // Avoids a division by zero; a bar with all prices 0 then gives 0.
    if (TP == 0) TP = 1;
    return TR * 100 / TP;
}

void DrawVolatilityLine(ChartState& c, const ChartInputs&) {
    const ChartSeries& b = c.bars;
    auto& VLT = c.stochastics.VLT;
    // High 104, low 96 and close 100 give 8 %, so the level is 440 - 48 = 392 before scaling by
    // YC.
    for (int I = 51; I <= 150; ++I) VLT[I] = (440 - BarVolatility(b.H[I], b.L[I], b.F[I]) * 6) * YC;
    // Not held to the pane: a bar of more than 12 % draws above it.
    for (int I = 52; I <= 150; ++I) {
        // Bar 51 falls on 53 and bar 150 on 548, the same places as in the stochastics lines.
        const float x1 = static_cast<float>((I - 52) * 5 + 53) * XC;
        const float x2 = static_cast<float>((I - 52) * 5 + 58) * XC;
        c.sink->Line(Dev(x1), Dev(VLT[I - 1]), Dev(x2), Dev(VLT[I]), 9, LineStyle::Solid);
    }
}

}  // namespace zen
