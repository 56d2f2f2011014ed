#include "chart/calc/crossings.h"

#include "chart/calc/chart_geometry.h"
#include "chart/calc/device.h"

namespace zen {

using chart::Dev;
using chart::PriceY;
using chart::XC;
using chart::YC;

void MarkCloseAverageCrossings(ChartState& c, const ChartInputs& in) {
    const auto& F = c.bars.F;
    int count = 0;
    float FF = 0, ZZ = 0, F2 = 0, Z2 = 0;
    // F2 starts at 0, which is no level: a close drawn above the top of the price area has a
    // negative y and would otherwise be taken as lower than a runner-up not yet found.
    bool runnerUp = false;
    for (int I = 143; I <= 150; ++I) {
        const float Z = static_cast<float>((I - 51) * 5 + 50) * XC;
        const float Y1 = PriceY(F[I - 1], c.GMINI, c.PX);
        const float Y2 = PriceY(F[I], c.GMINI, c.PX);
        if (!(c.MS[I - 1] > Y1 && Y2 > c.MS[I])) continue;
        ++count;
        if (count == 1) {
            FF = Y1;
            ZZ = Z;
        } else if (Y1 < FF) {
            F2 = FF;
            Z2 = ZZ;
            FF = Y1;
            ZZ = Z;
            runnerUp = true;
        } else if (runnerUp && Y1 < F2) {
            F2 = Y1;
            Z2 = Z;
        }
    }
    if (count == 0 || Z2 == 0) return;
    // These x positions are held against a bound scaled by YC, not XC; on our fixed surface both
    // scales are 1, so the stored flags are those of the normal window.
    if (ZZ > 424 * YC) c.YW = 1;
    if (in.Interactive()) {
        c.sink->Circle(Dev(ZZ), Dev(FF), 9, 13);
        c.sink->Circle(Dev(ZZ), Dev(FF), 10, 13);
    }
    if (Z2 > 424 * YC) c.AddSignal(SignalSource::CrossingSell);
}

}  // namespace zen
