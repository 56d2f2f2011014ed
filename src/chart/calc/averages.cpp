/*
 * Computes moving averages of volume and price and the bands around the 25-bar mean, then draws
 * the price lines. The averages slide a running sum along bars 1 to 150 and are stored as screen
 * heights, ready to draw. TakeAveragePeriods comes first, as the averages read its three periods;
 * ComputeBollinger reads the KAIRI values of ComputePriceAverages, and DrawAveragesAndBands needs
 * both to have run with BarsFilled::Every.
 */
#include "chart/calc/averages.h"

#include <algorithm>
#include <cmath>

#include "chart/calc/chart_geometry.h"
#include "chart/calc/device.h"

namespace zen {

using chart::Dev;
using chart::Int;
using chart::LineY;
using chart::XC;
using chart::YC;

void TakeAveragePeriods(ChartState& c, const ChartInputs& in) {
    if (in.SFT == 1) {
        c.MSL = in.KMS;
        c.LL = in.KML;
        c.LFL = in.MLL;
    } else {
        c.MSL = in.WMS;
        c.LL = in.WML;
        c.LFL = in.WLL;
    }
}

// At least 1 keeps the divisor off zero; at most 149 leaves bar 150 to be computed, since results
// begin one bar after the period.
int PeriodBars(float period) { return std::clamp(static_cast<int>(period), 1, 149); }

namespace {

void VolumeAverage(ChartState& c, float period, BarTable& out) {
    const auto& D = c.bars.D;
    const int n = PeriodBars(period);
    const float p = static_cast<float>(n);
    float sum = 0;
    for (int I = 1; I <= n; ++I) sum += D[I];
    for (int I = n + 1; I <= 150; ++I) {
        // Slides the window one bar: with a period of 5, bar 6 adds D[6] and drops D[1], leaving
        // bars 2 to 6.
        sum = sum + D[I] - D[I - n];
        // 365 is the base line and y grows downwards, so a larger volume gives a smaller y.
        float y = 365 * YC - Int(Int(sum / p) * c.KFD * 3);
        if (y > 365 * YC) y = 365 * YC;
        out[I] = y;
    }
}

}  // namespace

void ComputeVolumeAverages(ChartState& c) {
    VolumeAverage(c, c.MSL, c.DS);
    VolumeAverage(c, c.LL, c.DL);
}

// With BarsFilled::Stored the sums still run over the whole series, but only the newest results
// are written: bar 150 of MS and ML, bars 149 and 150 of KAIRI, and no L3.
void ComputePriceAverages(ChartState& c, BarsFilled bars) {
    const bool every = bars == BarsFilled::Every;
    const auto& F = c.bars.F;
    auto sumOf = [&](int n) {
        float s = 0;
        for (int I = 1; I <= n; ++I) s += F[I];
        return s;
    };
    const int ns = PeriodBars(c.MSL), nm = PeriodBars(c.LL), nl = PeriodBars(c.LFL);
    const float ps = static_cast<float>(ns), pm = static_cast<float>(nm), pl = static_cast<float>(nl);
    float s = sumOf(ns);
    for (int I = ns + 1; I <= 150; ++I) {
        s = s + F[I] - F[I - ns];
        if (every || I == 150) c.MS[I] = LineY(Int(s / ps), c.GMINI, c.PX);
    }
    s = sumOf(nm);
    for (int I = nm + 1; I <= 150; ++I) {
        s = s + F[I] - F[I - nm];
        if (!every && I != 150) continue;
        float avg = Int(s / pm);
        if (avg == 0) avg = 1;
        c.ML[I] = LineY(avg, c.GMINI, c.PX);
    }
    s = sumOf(nl);
    for (int I = nl + 1; I <= 150; ++I) {
        s = s + F[I] - F[I - nl];
        if (!every && I < 149) continue;
        float avg = Int(s / pl);
        // The next line divides by this; an average of 100 and a close of 110 give KAIRI 10, the
        // distance in percent.
        if (avg == 0) avg = 1;
        c.KAIRI[I] = Int((F[I] - avg) * 100 / avg);
        if (every) c.L3[I] = LineY(avg, c.GMINI, c.PX);
    }
}

void ComputeBollinger(ChartState& c, BarsFilled bars) {
    c.KAIRI150 = c.KAIRI[150];
    // 1 only when the newest close has just risen above the long average, a test that needs KAIRI
    // of bar 149 as well.
    c.RKF = (c.KAIRI[150] > 0 && c.KAIRI[149] <= 0) ? 1 : 0;
    if (bars == BarsFilled::Stored) return;  // the bands are drawn, never stored
    const auto& F = c.bars.F;
    float sum = 0;
    for (int I = 1; I <= 25; ++I) sum += F[I];
    c.AVL[25] = sum * 0.04f;
    for (int I = 26; I <= 150; ++I) {
        sum = sum + F[I] - F[I - 25];
        c.AVL[I] = sum / 25;
    }
    // Population deviation of the 25 closes ending at each bar: every bar's squares are added
    // oldest first, the bars advancing side by side one window position at a time.
    BarTable sq{};
    for (int k = 24; k >= 0; --k) {
        for (int I = 25; I <= 150; ++I) {
            const float d = F[I - k] - c.AVL[I];
            sq[I] += d * d;
        }
    }
    c.BSD[25] = std::sqrt(std::fabs(sq[25]) / 25);
    for (int I = 26; I <= 150; ++I) {
        c.BSD[I] = std::sqrt(std::fabs(sq[I]) / 25);
        c.BB1[I] = c.AVL[I] - c.BSD[I];
        c.BB2[I] = c.AVL[I] + c.BSD[I];
    }
}

void DrawAveragesAndBands(ChartState& c) {
    ChartSink& s = *c.sink;
    auto segments = [&](const BarTable& y, int first, int colour, LineStyle style) {
        for (int I = first; I <= 150; ++I) {
            const float x1 = static_cast<float>((I - 52) * 5 + 53) * XC;
            s.Line(Dev(x1), Dev(y[I - 1]), Dev(x1 + 5), Dev(y[I]), colour, style);
        }
    };
    // The first average stands at period + 1 and a segment also needs the bar before it, so a
    // period of 75 starts at 77. Bar 52 is the leftmost one drawn, so a period of 25 starts there.
    auto from = [](float period) { return std::max(PeriodBars(period) + 2, 52); };
    segments(c.MS, from(c.MSL), 13, LineStyle::Solid);
    segments(c.ML, from(c.LL), 7, LineStyle::Solid);
    segments(c.L3, from(c.LFL), 9, LineStyle::Solid);
    for (int I = 26; I <= 150; ++I) {
        c.BL1[I] = LineY(c.AVL[I] - c.BSD[I], c.GMINI, c.PX);
        c.BL2[I] = LineY(c.AVL[I] + c.BSD[I], c.GMINI, c.PX);
        c.BL11[I] = LineY(c.AVL[I] - 2 * c.BSD[I], c.GMINI, c.PX);
        c.BL22[I] = LineY(c.AVL[I] + 2 * c.BSD[I], c.GMINI, c.PX);
    }
    // Broken lines lie one deviation from the mean, solid ones two.
    segments(c.BL1, 52, 14, LineStyle::Broken);
    segments(c.BL2, 52, 14, LineStyle::Broken);
    segments(c.BL11, 52, 14, LineStyle::Solid);
    segments(c.BL22, 52, 14, LineStyle::Solid);
}

}  // namespace zen
