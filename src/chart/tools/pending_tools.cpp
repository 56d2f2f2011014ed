#include "chart/tools/pending_tools.h"

namespace zen {

void ComputeKestrovaChart(ChartState&, const ChartInputs&) {}
void DrawVolatilityLine(ChartState&, const ChartInputs&) {}
void DrawStochasticsPane(ChartState&, const ChartInputs&) {}
void ComputeReverseWatch(ChartState&, const ChartInputs&) {}
void RestoreChartSidePanels(ChartState&, const ChartInputs&) {}
void StartThreeLineBreak(ChartState&, const ChartInputs&) {}
void ShowMarginRatio(ChartState&, const ChartInputs&) {}
void PrintPriceAxisLabels(ChartState&, const ChartInputs&, std::string_view, float) {}
void ShowPer(ChartState&, const ChartInputs&) {}
void ClearReadoutRows(ChartState&, const ChartInputs&) {}
void DrawReverseWatchFrame(ChartState&, const ChartInputs&) {}

}  // namespace zen
