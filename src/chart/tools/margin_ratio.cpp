/*
 * Prints a fixed caption and, one text row below it, the ratio held in PAT.
 */
#include "chart/tools/margin_ratio.h"

#include "runtime/number_text.h"

namespace zen {

void ShowMarginRatio(ChartState& c, const ChartInputs&) {
    c.sink->Print(29, 19, 7, "信用取組");
    c.sink->Print(29, 20, 6, rt::FormatUsing("Ratio=#####.##", {c.PAT}));
}

}  // namespace zen
