/*
 * Computes the fast and slow stochastic lines from the bars and draws them in the lower pane.
 * DrawStochasticsPane clears the pane first, then adds labels, guides and the RSI, and puts the
 * two lines on last. The slow line is made from the fast array, so the fast one has to be filled
 * first. Daily and weekly charts keep separate fast arrays but share the slow one.
 */
#include "chart/tools/stochastics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chart/calc/chart_geometry.h"
#include "chart/calc/device.h"
#include "chart/calc/oscillators.h"
#include "chart/tools/price_axis_labels.h"
#include "program/failure_site.h"
#include "runtime/number_text.h"

namespace zen {

using chart::Dev;
using chart::XC;
using chart::YC;

namespace {

// The start values bound the scan: low never ends above 32000 and high never below 0.
struct Window {
    float low = 32000, high = 0;
};

Window WindowOf(const ChartSeries& b, int first, int last) {
    Window w;
    for (int K = first; K <= last; ++K) {
        w.low = std::min(w.low, b.L[K]);
        w.high = std::max(w.high, b.H[K]);
    }
    return w;
}

// Bar 51 lies at 53 and each further bar 5 units on, so bar 150 lies at 548, before scaling by XC.
float BarX(int I) { return static_cast<float>((I - 51) * 5 + 53) * XC; }

void DrawLine(ChartSink& s, const PanelBars& v, int colour) {
    // The first segment runs from bar 59 to bar 60, as 59 is the first bar with a slow value.
    for (int I = 60; I <= 150; ++I)
        s.Line(Dev(BarX(I - 1)), Dev(StochasticsY(v[I - 1])), Dev(BarX(I)), Dev(StochasticsY(v[I])), colour,
               LineStyle::Solid);
}

void PrintPaneLabels(ChartSink& s, float STERM) {
    s.Print(2, 17, 3, "+80");
    s.Print(2, 20, 3, "+20");
    s.Print(1, 21, 7, "STC期間=");
    s.Print(9, 21, 3, rt::FormatUsing("##", {STERM}));
    s.Print(8, 20, 5, "   Fast");
    s.Print(15, 20, 7, " Slow");
    s.Print(20, 20, 6, " RSI   ");
}

}  // namespace

void ComputeFastStochastics(const ChartSeries& b, int n, PanelBars& fast) {
    for (int J = 51; J <= 150; ++J) {
        float WA1 = 0, WA2 = 0;
        for (int k = 2; k >= 0; --k) {
            // For J = 51, n = 9 and k = 2 this scans bars 39 to 49. The sums are divided once at
            // the end: closes 4, 5 and 6 above their lows with ranges of 10 each give 15 * 100 /
            // 30 = 50.
            const Window w = WindowOf(b, J - k - n - 1, J - k);
            WA1 += b.F[J - k] - w.low;
            WA2 += w.high - w.low;
        }
        if (WA2 == 0) WA2 = 1;
        fast[J] = WA1 * 100 / WA2;
    }
}

void ComputeSlowStochastics(const PanelBars& fast, bool daily, PanelBars& slow) {
    for (int I = 59; I <= 150; ++I) {
        const float sum = fast[I - 2] + fast[I - 1] + fast[I];
        slow[I] = daily ? sum * 0.3333f : sum / 3;
    }
}

// A value of 80 gives level 385 and one of 120 is held at 365, both before scaling by YC.
float StochasticsY(float v) { return std::clamp(465 - std::round(v), 365.0f, 465.0f) * YC; }

void DrawStochasticsPane(ChartState& c, const ChartInputs& in) {
    ChartSink& s = *c.sink;
    StochasticsState& st = c.stochastics;
    const bool daily = in.SFT == 1;
    s.ClearTextRows(23, 23);
    s.ClearPane(Dev(50 * XC), Dev(364 * YC), Dev(560 * XC), Dev(466 * YC));
    PrintChartAxisLabels(c, in);
    s.ShowChartHeader();
    if (c.SCHART == 0) s.Print(29, 20, 7, std::string(14, ' '));
    // Set before the labels, which print it; the fast line below uses the same period.
    st.STERM = daily ? in.VS : in.VL;
    PrintPaneLabels(s, st.STERM);
    s.Line(Dev(95 * XC), Dev(415 * YC), Dev(550 * XC), Dev(415 * YC), 11, LineStyle::Broken);
    s.Line(Dev(95 * XC), Dev(375 * YC), Dev(550 * XC), Dev(375 * YC), 7, LineStyle::Broken);
    s.Line(Dev(95 * XC), Dev(445 * YC), Dev(550 * XC), Dev(445 * YC), 7, LineStyle::Broken);
    ComputeRsi(c, in);
    PanelBars& fast = daily ? st.STCD : st.STCW;
    // The scan's lowest bar index is 51 - n - 3 and so depends on the period from the settings,
    // which is why it runs under a named failure site.
    AtSite(Site::StochasticsLowScan, [&] { ComputeFastStochastics(c.bars, static_cast<int>(st.STERM), fast); });
    ComputeSlowStochastics(fast, daily, st.STCS);
    DrawLine(s, fast, 11);
    DrawLine(s, st.STCS, 15);
}

}  // namespace zen
