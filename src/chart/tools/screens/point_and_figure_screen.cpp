/*
 * Draws the point-and-figure chart over the break panel's area: the pane is cleared, the marks are
 * computed from the bars, and one bitmap is drawn for each mark. The bitmaps are loaded before the
 * first mark and deleted after the last.
 */
#include "chart/tools/screens/point_and_figure_screen.h"

#include "chart/pipeline/chart_cursor.h"
#include "chart/tools/point_and_figure.h"
#include "console/image_objects.h"
#include "program/program.h"
#include "runtime/number_text.h"
#include "store/price_file.h"

namespace zen {
namespace {

constexpr int RightEdge = 799;

void DrawGrid(ChartSink& s) {
    s.Line(600, 30, 600, 221, 11, LineStyle::Solid);
    s.Line(600, 221, RightEdge, 221, 11, LineStyle::Solid);
    for (int y = 50; y <= 200; y += 50) s.Line(600, y, RightEdge, y, 2, LineStyle::Solid);
}

}  // namespace

Next DrawPointAndFigure(Program& p) {
    ChartState& c = p.chart;
    ChartSink& s = *c.sink;
    LoadMarkBitmaps(p.rt, p.console);
    s.ClearPane(575, 0, RightEdge, 222);
    // StartThreeLineBreak tests this flag: when set, it clears the pane down to y 232 and puts the
    // flag back to 0.
    c.FPF = 1;
    DrawGrid(s);
    // The break panel starts from the close of bar 51.
    const PointAndFigure pf =
        ComputePointAndFigure(c.bars, c.bars.F[51], c.KMAX, c.KMIN, p.app.modes.SFT != DailyRing);
    s.Print(61, 1, 7, rt::FormatUsing("P_F ### ", {pf.PSA}) + "円単位  ");
    for (const FigureMark& m : pf.marks) p.rt.images.Draw(m.rising ? BITMAP3 : BITMAP2, m.x, m.y);
    DeleteMarkBitmaps(p.rt);
    EraseChartCursor(p);
    return p.screens[Screen::ChartMenu];
}

}  // namespace zen
