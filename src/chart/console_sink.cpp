/*
 * Carries out the chart's drawing calls on the runtime's graphics surface and text console,
 * handing positions and colours on unchanged. The graph frame is left to a free function that also
 * needs the console state, and the header to a stored callback.
 */
#include "chart/console_sink.h"

#include "console/graph_frame.h"
#include "console/screen_text.h"

namespace zen {

void ConsoleSink::Line(int x1, int y1, int x2, int y2, int colour, LineStyle style) {
    rt_.graphics.Line(x1, y1, x2, y2, colour,
                      style == LineStyle::Broken ? rt::LineStyle::Broken : rt::LineStyle::Solid);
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
    // The viewport confines the clear to the pane, and it is reset last so that later drawing is
    // not confined too.
    rt_.graphics.SetViewport({x1, y1, x2, y2});
    rt_.console.Color(7, 0);
    rt_.graphics.ClearViewport(0);
    rt_.graphics.ResetViewport();
}

void ConsoleSink::Print(int col, int row, int colour, std::string_view text) {
    PrintAt(rt_.console, col, row, colour, text);
}

void ConsoleSink::ClearTextRows(int first, int last) {
    // The second argument is a row count: rows 5 to 8 become (5, 4).
    rt_.console.SetTextWindow(first, last - first + 1);
    rt_.console.Cls();
}

void ConsoleSink::DrawGraphFrame() { zen::DrawGraphFrame(rt_, cs_); }

void ConsoleSink::ShowChartHeader() {
    if (header_) header_();
}

}  // namespace zen
