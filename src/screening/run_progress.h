#pragma once
// The automatic run's progress screen: the stock in hand with its newest bar, the held stock's
// profit, the count, the percentage and the bar, the progress figure of each hundred records,
// and what the chart computation prints during the run. The run records each stock's state in
// RunProgress; PaintRunProgress puts it on the window.
#include <vector>

#include "chart/calc/holding_profit.h"
#include "program/chart_sink.h"
#include "program/screening_state.h"

namespace zen {

struct Program;

// The progress figure's state FBMP after record RC: one figure for each hundred (Fig1 below 100,
// Fig2 for 100-199, ... Fig0 for 900-999, Fig1 to Fig6 again from 1000, Fig6 kept from 1500).
// A start in the middle passes through the figures of the hundreds below it; `shown` gets each
// figure shown in turn.
void StepProgressPicture(int RC, int& FBMP, std::vector<int>* shown = nullptr);

// The figure (1-10) an FBMP state shows, 0 none.
int FigureOnShow(int FBMP);

// The stock RC as the run shows it: code, name, market, the newest bar of the series.
void RecordRunStock(Program& p, int RC);
// The held stock RC and the profit of its holdings.
void RecordHeldStock(Program& p, int RC, const HoldingProfit& profit);
// The count RC of IX.
void RecordRunCount(Program& p, int RC, int IX);

// Paints everything the progress screen shows now, the figure included.
void PaintRunProgress(Program& p);

// The sink of a chart computation that shows no chart: its texts are kept for the next paint of
// the progress screen; the rest goes to the window.
class RunProgressSink final : public ChartSink {
public:
    RunProgressSink(RunProgress& progress, ChartSink& window) : progress_(progress), window_(window) {}

    void Line(int x1, int y1, int x2, int y2, int colour, LineStyle style) override {
        window_.Line(x1, y1, x2, y2, colour, style);
    }
    void Box(int x1, int y1, int x2, int y2, int colour) override { window_.Box(x1, y1, x2, y2, colour); }
    void FilledBox(int x1, int y1, int x2, int y2, int colour) override {
        window_.FilledBox(x1, y1, x2, y2, colour);
    }
    void Circle(int cx, int cy, int radius, int colour) override { window_.Circle(cx, cy, radius, colour); }
    void ClearPane(int x1, int y1, int x2, int y2) override { window_.ClearPane(x1, y1, x2, y2); }
    void Symbol(int x, int y, int colour, std::string_view text) override { window_.Symbol(x, y, colour, text); }
    void Print(int col, int row, int colour, std::string_view text) override;
    void ClearTextRows(int first, int last) override { window_.ClearTextRows(first, last); }
    void DrawGraphFrame() override { window_.DrawGraphFrame(); }
    void ShowChartHeader() override { window_.ShowChartHeader(); }

private:
    RunProgress& progress_;
    ChartSink& window_;
};

}  // namespace zen
