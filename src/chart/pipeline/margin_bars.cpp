/*
 * Scales two balance series by their common largest value, draws them as paired bars when
 * interactive, then records in the chart state that the margin bars are on show and displays the
 * ratio.
 */
#include "chart/pipeline/margin_bars.h"

#include "chart/calc/chart_geometry.h"
#include "chart/calc/device.h"
#include "chart/tools/margin_ratio.h"

namespace zen {

using chart::Dev;
using chart::Int;
using chart::XC;
using chart::YC;

void DrawMarginBalanceBars(ChartState& c, const ChartInputs& in, std::span<const float> UN,
                           std::span<const float> KN, float RT24, float UX) {
    // A margin table that was never read holds no balance at all; it draws as empty bars.
    const float SFD = 82 * YC / (UX < 1 ? 1 : UX);
    const float base = 460 * YC;
    // Entry 0 is skipped, so all 24 pairs need spans of 25; shorter ones draw fewer.
    for (int J = 1; J <= 24 && J < static_cast<int>(UN.size()) && J < static_cast<int>(KN.size()); ++J) {
        const float xs = static_cast<float>(J * 5 + 428) * XC;
        const float xb = static_cast<float>(J * 5 + 430) * XC;
        // Screen y grows downwards: a balance equal to UX rises 82 units, from 460 to 378.
        const float sellTop = base - Int(UN[J] * SFD);
        const float buyTop = base - Int(KN[J] * SFD);
        if (in.Interactive()) {
            c.sink->FilledBox(Dev(xs), Dev(base), Dev(xs + XC), Dev(sellTop), 5);
            c.sink->FilledBox(Dev(xb), Dev(base), Dev(xb + XC), Dev(buyTop), 15);
        }
    }
    c.PAT = RT24;
    c.SCHART = 1;
    // WHIGE is used up here; HIGPS keeps whether it was set.
    if (c.WHIGE == 0) {
        c.HIGPS = 0;
    } else {
        c.HIGPS = 1;
        c.WHIGE = 0;
    }
    if (in.Interactive()) ShowMarginRatio(c, in);
}

}  // namespace zen
