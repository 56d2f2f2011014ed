/*
 * Copies IA entries per column starting at index 1, so whatever the target holds at index 0 stays
 * as it was.
 */
#include "chart/calc/chart_bars.h"

#include <algorithm>

namespace zen {

void CopyBars(const PriceSeries& from, ChartSeries& to) {
    auto copy = [](const BoundedTable<float>& source, BarTable& target) {
        std::copy_n(source.data() + 1, IA, target.data() + 1);
    };
    copy(from.MD, to.MD);
    copy(from.O, to.O);
    copy(from.H, to.H);
    copy(from.L, to.L);
    copy(from.F, to.F);
    copy(from.D, to.D);
}

}  // namespace zen
