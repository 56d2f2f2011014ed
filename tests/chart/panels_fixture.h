#pragma once
// A sink that keeps what the chart's panels draw and print, for the tests of the reverse watch,
// the lower pane, the labels and the side panels.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/chart_sink.h"

namespace zen::test {

struct DrawnLine {
    int x1, y1, x2, y2, colour;
    LineStyle style;
};
struct DrawnCircle {
    int cx, cy, radius, colour;
};
struct PrintedText {
    int col, row, colour;
    std::string text;
};

class PanelLog final : public NullSink {
public:
    void Line(int x1, int y1, int x2, int y2, int colour, LineStyle style) override {
        lines.push_back({x1, y1, x2, y2, colour, style});
    }
    void Circle(int cx, int cy, int radius, int colour) override { circles.push_back({cx, cy, radius, colour}); }
    void Symbol(int x, int y, int colour, std::string_view text) override {
        symbols.push_back({x, y, colour, std::string(text)});
    }
    void Print(int col, int row, int colour, std::string_view text) override {
        printed.push_back({col, row, colour, std::string(text)});
    }
    void ClearPane(int x1, int y1, int x2, int y2) override { panes.push_back({x1, y1, x2, y2, 0, LineStyle::Solid}); }
    void ShowChartHeader() override { ++headers; }

    // The text printed last at (col,row), if any.
    std::optional<PrintedText> At(int col, int row) const {
        for (auto p = printed.rbegin(); p != printed.rend(); ++p)
            if (p->col == col && p->row == row) return *p;
        return std::nullopt;
    }
    std::string TextAt(int col, int row) const {
        const auto p = At(col, row);
        return p ? p->text : std::string("(nothing)");
    }
    // The lines drawn right of x, in the reverse-watch panel.
    std::vector<DrawnLine> LinesFrom(int x) const {
        std::vector<DrawnLine> out;
        for (const DrawnLine& l : lines)
            if (l.x1 >= x && l.x2 >= x) out.push_back(l);
        return out;
    }
    void Clear() {
        lines.clear();
        circles.clear();
        symbols.clear();
        printed.clear();
        panes.clear();
        headers = 0;
    }

    std::vector<DrawnLine> lines;
    std::vector<DrawnCircle> circles;
    std::vector<PrintedText> symbols;
    std::vector<PrintedText> printed;
    std::vector<DrawnLine> panes;  // the rectangles cleared
    int headers = 0;
};

}  // namespace zen::test
