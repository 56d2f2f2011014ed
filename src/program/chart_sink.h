#pragma once
// Everything the chart computation draws or prints goes through a ChartSink, so the same
// pipeline serves the drawn chart and the undisplayed automatic analysis. Which calls are made
// is decided by the pipeline (by AT and JDISP), never by the sink: a sink only carries them out.
//
// Graphics coordinates are device units of the 800 x 528 surface (chart_geometry.h), already
// multiplied by XC and YC and rounded to whole units. Text positions are column, row of the
// 80 x 24 grid; texts are UTF-8 source literals or numbers already formatted.
#include <string_view>

#include "runtime/graphics.h"

namespace zen {

using rt::LineStyle;

class ChartSink {
public:
    virtual ~ChartSink() = default;

    // Graphics.
    virtual void Line(int x1, int y1, int x2, int y2, int colour, LineStyle style) = 0;
    virtual void Box(int x1, int y1, int x2, int y2, int colour) = 0;        // outline only
    virtual void FilledBox(int x1, int y1, int x2, int y2, int colour) = 0;  // outline and fill
    virtual void Circle(int cx, int cy, int radius, int colour) = 0;
    // Viewport set to the rectangle, colour 7 on 0, cleared, viewport back to the whole window.
    virtual void ClearPane(int x1, int y1, int x2, int y2) = 0;
    // Graphic text at its natural size, top-left corner at (x,y); only the ink is drawn.
    virtual void Symbol(int x, int y, int colour, std::string_view text) = 0;

    // Text.
    virtual void Print(int col, int row, int colour, std::string_view text) = 0;
    // Narrow the text window to rows first..last and clear that band.
    virtual void ClearTextRows(int first, int last) = 0;

    // Drawing routines of other parts of the chart screen that the pipeline calls at fixed
    // points: the chart-area reset (empties rows 0-502 of the surface and two text fields) and
    // the chart header with its right-hand panel.
    virtual void DrawGraphFrame() = 0;
    virtual void ShowChartHeader() = 0;
};

// Draws nothing: the sink of benchmarks and of computations nobody looks at, and the base of a
// sink that keeps only the calls it is after.
class NullSink : public ChartSink {
public:
    void Line(int, int, int, int, int, LineStyle) override {}
    void Box(int, int, int, int, int) override {}
    void FilledBox(int, int, int, int, int) override {}
    void Circle(int, int, int, int) override {}
    void ClearPane(int, int, int, int) override {}
    void Symbol(int, int, int, std::string_view) override {}
    void Print(int, int, int, std::string_view) override {}
    void ClearTextRows(int, int) override {}
    void DrawGraphFrame() override {}
    void ShowChartHeader() override {}
};

}  // namespace zen
