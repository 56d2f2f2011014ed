#include "chart/draw/console_sink.h"

#include "console/graph_frame.h"
#include "console/screen_text.h"

namespace zen {

void ConsoleSink::Line(int x1, int y1, int x2, int y2, int colour, LineStyle style) {
    rt_.graphics.Line(x1, y1, x2, y2, colour, style);
}

void ConsoleSink::Box(int x1, int y1, int x2, int y2, int colour) {
    rt_.graphics.Box(x1, y1, x2, y2, colour);
}

void ConsoleSink::FilledBox(int x1, int y1, int x2, int y2, int colour) {
    rt_.graphics.FillBox(x1, y1, x2, y2, colour);
}

void ConsoleSink::Circle(int cx, int cy, int radius, int colour) {
    rt_.graphics.Circle(cx, cy, radius, colour);
}

void ConsoleSink::ClearPane(int x1, int y1, int x2, int y2) {
    rt_.graphics.SetViewport({x1, y1, x2, y2});
    rt_.console.Color(7, 0);
    rt_.graphics.ClearViewport(0);
    rt_.graphics.ResetViewport();
}

void ConsoleSink::Symbol(int x, int y, int colour, std::string_view text) {
    rt_.graphics.Symbol(x, y, text, 1, colour);
}

void ConsoleSink::Print(int col, int row, int colour, std::string_view text) {
    PrintAt(rt_.console, col, row, colour, text);
}

void ConsoleSink::ClearTextRows(int first, int last) {
    rt_.console.SetTextWindow(first, last - first + 1);
    rt_.console.Cls();
}

// Text stays in front of the chart: the characters on the rows the chart area covers are painted
// again over the emptied area (the profit line on row 22 is printed before the chart is drawn).
void ConsoleSink::DrawGraphFrame() {
    zen::DrawGraphFrame(rt_, cs_);
    constexpr int LastCoveredRow = 502 / rt::CellHeight;
    for (int row = 0; row <= LastCoveredRow; ++row)
        for (int col = 0; col < rt::TextColumns; ++col) {
            const rt::Cell& cell = rt_.console.At(col, row);
            if (cell.byte != ' ') rt_.console.Recolor(col, row, 1, cell.fg, cell.bg);
        }
}

void ConsoleSink::ShowChartHeader() {
    if (header_) header_();
}

}  // namespace zen
