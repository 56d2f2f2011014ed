#pragma once
// The right-hand panels put back after the financial summary: the summary's texts blanked, the
// reverse watch drawn again and its average volume printed.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

// The blanks over the summary's texts: rows 14-20 from column 57, rows 13 and 22 from column 61.
void ClearFinancialSummary(ChartSink& s);

// "0 平均出来高 ######" with the reverse watch's largest volume average at (60,21).
void PrintAverageVolume(ChartState& c);

// A chart computed while the summary is shown: the summary taken away and the reverse watch
// computed as ComputeReverseWatch does it, deciding RW() and counting once; the computation then
// goes on as after the reverse watch (break panel, signal summary, holding price).
void RestoreChartSidePanels(ChartState& c, const ChartInputs& in);

}  // namespace zen
