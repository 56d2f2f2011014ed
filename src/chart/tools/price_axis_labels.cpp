#include "chart/tools/price_axis_labels.h"

#include <cmath>
#include <string>

#include "chart/calc/chart_geometry.h"
#include "chart/calc/device.h"
#include "runtime/number_text.h"

namespace zen {

using chart::Dev;
using chart::Int;
using chart::XC;
using chart::YC;

namespace {

constexpr int LabelColour = 5;
constexpr int LabelColumn = 55;  // the right-hand sets, at the side panels' axis

std::string Using(std::string_view mask, float v) { return rt::FormatUsing(mask, {v}); }

// The lowest left label and the step between two: the chart's own extremes on the candle chart;
// on the Kestrova chart those its own price scale left.
struct LeftScale {
    float MIN, MID;
};
LeftScale LeftLabels(const ChartState& c) {
    if (c.MAVORT != 0) return {c.MIN, c.kestrova.MID};
    return {c.KMIN, (c.KMAX - c.KMIN) * 0.25f};
}

// Base and step of the panel beside the upper set: the break panel's.
struct PanelScale {
    float GN, SC;
};
PanelScale UpperPanelScale(const ChartState& c) { return {c.breakPanel.GN, c.breakPanel.SC}; }

}  // namespace

int MonthOf(float MD) { return static_cast<int>(std::lround(MD * 0.01f) % 100); }

void PrintPriceAxisLabels(ChartState& c, const ChartInputs& in, std::string_view C, float GN, float SSC) {
    ChartSink& s = *c.sink;
    s.Print(5, 13, 7, std::string(50, ' '));
    const LeftScale left = LeftLabels(c);
    s.Print(0, 13, LabelColour, Using("#####", left.MIN));
    for (int k = 1; k <= 4; ++k)
        s.Print(0, 13 - 3 * k, LabelColour, Using("#####", Int(left.MIN + static_cast<float>(k) * left.MID)));
    const bool weekly = in.SFT != 1;
    if (!weekly) s.Print(52, 13, LabelColour, std::string(5, ' '));
    const auto& MD = c.bars.MD;
    for (int B = 52; B <= 150; ++B) {
        const int month = MonthOf(MD[B]);
        if (month == MonthOf(MD[B - 1]) || (weekly && month % 2 != 0)) continue;
        const int column = static_cast<int>(std::lround(static_cast<float>(B) * 0.5f - 21));
        s.Print(column, 13, LabelColour, Using("##", static_cast<float>(month)));
    }
    // The price panel's bottom axis is the first pixel row of text row 13, which the blanks and
    // the month labels have just painted over.
    s.Line(Dev(50 * XC), Dev(286 * YC), Dev(550 * XC), Dev(286 * YC), 11, LineStyle::Solid);
    const bool lower = C == "Y";
    if (lower && c.ECP != 0) return;
    const int top = lower ? 12 : 1;
    for (int I = 1; I <= 5; ++I)
        s.Print(LabelColumn, top + 2 * (I - 1), LabelColour, Using("#####", GN + static_cast<float>(5 - I) * SSC));
}

void PrintUpperAxisLabels(ChartState& c, const ChartInputs& in) {
    const PanelScale upper = UpperPanelScale(c);
    PrintPriceAxisLabels(c, in, "", upper.GN, Int(upper.SC * 0.1f + 0.5f) * 10);
}

void PrintChartAxisLabels(ChartState& c, const ChartInputs& in) {
    if (c.ECP == 0) PrintUpperAxisLabels(c, in);
    PrintPriceAxisLabels(c, in, "Y", c.reverseWatch.GN, c.reverseWatch.SC);
}

}  // namespace zen
