/*
 * Blanks the financial summary's cells, then has the reverse watch computed before the average
 * volume is printed, since that text reads DX from its state.
 */
#include "chart/tools/side_panel_restore.h"

#include <string>

#include "chart/tools/reverse_watch.h"
#include "runtime/number_text.h"

namespace zen {

void ClearFinancialSummary(ChartSink& s) {
    s.Print(61, 13, 7, std::string(14, ' '));
    s.Print(61, 22, 7, std::string(16, ' '));
    // Row 21 is not blanked here; PrintAverageVolume writes there.
    for (int r = 14; r <= 20; ++r) s.Print(57, r, 7, std::string(22, ' '));
}

void PrintAverageVolume(ChartState& c) {
    c.sink->Print(60, 21, 7, std::string("0 平均出来高 ") + rt::FormatUsing("######", {c.reverseWatch.DX}));
}

void RestoreChartSidePanels(ChartState& c, const ChartInputs& in) {
    c.ECP = 0;
    ClearFinancialSummary(*c.sink);
    ComputeReverseWatch(c, in);
    PrintAverageVolume(c);
}

}  // namespace zen
