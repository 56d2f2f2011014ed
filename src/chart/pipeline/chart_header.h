#pragma once
// The text of the chart screen for the bar under the bar cursor (KB): the header (status line,
// right-hand panel, the bar line and the lower pane's labels), then the readouts (Bollinger
// values, average periods, earnings per share, RCI, RSI, bottom index, ROE, PBR, PEG, deviation,
// volume ratio, margin ratio). The readouts store the stock's ROE in its master record.
namespace zen {

struct Program;

// Prints the header of stock RC and goes on with the readouts.
void ShowChartHeader(Program& p);

void ShowChartReadouts(Program& p);

// The stochastics pane's labels on the left: its limits and its period.
void PrintLowerPaneLabels(Program& p);

// The whole percent ROE$ holds: rounded, and held within the field's range.
float StoredRoe(float ROE);

}  // namespace zen
