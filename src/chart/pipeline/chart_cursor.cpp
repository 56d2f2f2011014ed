#include "chart/pipeline/chart_cursor.h"

#include <cmath>

#include "chart/pipeline/chart_header.h"
#include "chart/tools/per.h"
#include "console/window_frame.h"
#include "program/program.h"

namespace zen {
namespace {

constexpr int CursorColour = 13;

// The line runs one unit right of the bar's own x, from the top of the price band (from just
// above the newest bar's volume when the cursor is on it) down to Y4.
float CursorX(const ChartState& c) { return static_cast<float>((c.KB - 50) * 5 + c.BI); }
float CursorTop(const ChartState& c) { return c.KB == 150 ? 283.0f : 30.0f; }
int Bottom(const ConsoleState& cs) { return static_cast<int>(std::lround(cs.Y4)); }

// The header, the cursor at its new bar and, for the two index averages, the PER.
void ShowCursorBar(Program& p) {
    ChartState& c = p.chart;
    if (c.KB > 135) c.SB = c.KB - 126;
    ShowChartHeader(p);
    DrawChartCursor(p);
    if (p.market.RC < 3) ShowPer(c, p.tables, p.market.RC);
}

}  // namespace

void DrawChartCursor(Program& p) {
    ChartState& c = p.chart;
    if (c.FGE != 0) EraseChartCursor(p);
    const ConsoleState& cs = p.console;
    const int x = Lx(cs, CursorX(c));
    const int y = Ly(cs, CursorTop(c));
    c.G = {x, y, p.rt.graphics.GetBlock(x, y, x, Bottom(cs))};
    c.FGE = 1;
    p.rt.graphics.Line(x, y, x, Bottom(cs), CursorColour, rt::LineStyle::Broken);
}

void EraseChartCursor(Program& p) {
    ChartState& c = p.chart;
    if (c.FGE == 0) return;
    p.rt.graphics.Line(c.G.x, c.G.y, c.G.x, Bottom(p.console), 0, rt::LineStyle::Broken);
    p.rt.graphics.PutBlock(c.G.x, c.G.y, c.G.pixels);
    c.FGE = 0;
}

void MoveChartCursorRight(Program& p) {
    ChartState& c = p.chart;
    EraseChartCursor(p);
    if (c.KB >= 150) c.KB = 50;
    c.KB += 1;
    ShowCursorBar(p);
}

void MoveChartCursorLeft(Program& p) {
    ChartState& c = p.chart;
    EraseChartCursor(p);
    c.KB = c.KB < 52 ? 150 : c.KB - 1;
    ShowCursorBar(p);
}

}  // namespace zen
