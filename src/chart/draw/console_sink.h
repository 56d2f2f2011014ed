#pragma once
// The chart drawn on the window: every drawing call of the chart computation carried out on the
// runtime's graphics surface and text grid. Coordinates arrive in device units, which are the
// logical units of the window's normal frame.
#include <functional>
#include <utility>

#include "console/console_state.h"
#include "program/chart_sink.h"
#include "runtime/runtime.h"

namespace zen {

class ConsoleSink final : public ChartSink {
public:
    // `header` prints the chart header and readouts of the charted stock, which read the whole
    // program's state; its maker supplies it.
    ConsoleSink(rt::Runtime& runtime, const ConsoleState& console, std::function<void()> header)
        : rt_(runtime), cs_(console), header_(std::move(header)) {}

    void Line(int x1, int y1, int x2, int y2, int colour, LineStyle style) override;
    void Box(int x1, int y1, int x2, int y2, int colour) override;
    void FilledBox(int x1, int y1, int x2, int y2, int colour) override;
    void Circle(int cx, int cy, int radius, int colour) override;
    void ClearPane(int x1, int y1, int x2, int y2) override;
    void Symbol(int x, int y, int colour, std::string_view text) override;
    void Print(int col, int row, int colour, std::string_view text) override;
    void ClearTextRows(int first, int last) override;
    void DrawGraphFrame() override;
    void ShowChartHeader() override;

private:
    rt::Runtime& rt_;
    const ConsoleState& cs_;
    std::function<void()> header_;
};

}  // namespace zen
