#include "chart/calc/chart_bars.h"

namespace zen {

void CopyBars(const PriceSeries& from, ChartSeries& to) {
    for (int I = 1; I <= IA; ++I) {
        to.MD[I] = from.MD(I);
        to.O[I] = from.O(I);
        to.H[I] = from.H(I);
        to.L[I] = from.L(I);
        to.F[I] = from.F(I);
        to.D[I] = from.D(I);
    }
}

}  // namespace zen
