#include "chart/tools/reverse_watch.h"

#include <algorithm>
#include <cmath>

#include "chart/calc/chart_geometry.h"
#include "chart/calc/device.h"

namespace zen {

using chart::Dev;
using chart::Int;
using chart::XC;
using chart::YC;

namespace {

// MAS() and AD() of bars m+1..150 from windows of n bars, n the short period and m the medium
// one. A period change can make the short period the longer: the first window then ends at bar
// n, so that no window begins before the first bar. Bars without an average hold 0 rather than
// the averages of the stock charted before.
void ComputeAverages(ReverseWatchState& rw, const ChartSeries& b, float KMS, float KML) {
    const int n = std::clamp(static_cast<int>(KMS), 1, 149);
    const int m = std::clamp(static_cast<int>(KML), n, 149);
    const float period = static_cast<float>(n);
    rw.MAS.fill(0);
    rw.AD.fill(0);
    float closes = 0, volumes = 0;
    for (int I = m - n + 1; I <= m; ++I) {
        closes += b.F[I];
        volumes += b.D[I];
    }
    if (volumes < 1) volumes = period;
    for (int I = m + 1; I <= 150; ++I) {
        closes = closes - b.F[I - n] + b.F[I];
        volumes = volumes - b.D[I - n] + b.D[I];
        rw.MAS[I] = Int(closes / period);
        rw.AD[I] = volumes / period;
    }
}

// The curve keeps at least the three points the buy shape is judged on.
int FirstBar(float WR) { return std::clamp(150 - static_cast<int>(WR), 1, 148); }

void DrawFrame(ChartSink& s) {
    constexpr int Colour = 11;
    s.Line(Dev(600 * XC), Dev(250 * YC), Dev(600 * XC), Dev(460 * YC), Colour, LineStyle::Solid);
    s.Line(Dev(600 * XC), Dev(460 * YC), Dev(795 * XC), Dev(460 * YC), Colour, LineStyle::Solid);
    for (int x = 600; x <= 750; x += 30)
        s.Line(Dev(x * XC), Dev(461 * YC), Dev(x * XC), Dev(464 * YC), Colour, LineStyle::Solid);
}

// Price and volume ranges of the curve, and its points held inside the panel.
void ScaleCurve(ReverseWatchState& rw) {
    float GMAX = rw.MAS[rw.STG], GMIN = rw.MAS[rw.STG];
    for (int I = rw.STG; I <= 150; ++I) {
        GMAX = std::max(GMAX, rw.MAS[I]);
        GMIN = std::min(GMIN, rw.MAS[I]);
    }
    // The base lies 6 to 15 below the smallest average, so the step is at least 10.
    rw.GN = 10 * Int(GMIN * 0.1f - 0.6f);
    rw.SC = 10 * std::round((GMAX - rw.GN) * 0.025f + 0.5f);
    rw.SFF = 40 * YC / rw.SC;
    // The first point's volume average is not part of the range: it may lie further right.
    float DX = 0;
    for (int I = rw.STG + 1; I <= 150; ++I) DX = std::max(DX, rw.AD[I]);
    rw.DX = DX == 0 ? 10 : DX;
    rw.WFD = 150 * XC / rw.DX;
    for (int I = rw.STG; I <= 150; ++I) {
        rw.RWK[I] = std::clamp(460 * YC - (rw.MAS[I] - rw.GN) * rw.SFF, 250 * YC, 465 * YC);
        float x = 600 * XC + rw.AD[I] * rw.WFD;
        if (x < 601 * XC) x = 602 * XC;
        rw.RWD[I] = std::min(x, 779 * XC);
    }
}

// The segment into the newest point stands out; those starting at bars 146 and 148 too.
int SegmentColour(int I) {
    if (I == 149) return 9;
    if (I == 146 || I == 148) return 5;
    return 15;
}

}  // namespace

bool ReverseWatchBuyShape(const ReverseWatchState& rw) {
    const auto& x = rw.RWD;
    const auto& y = rw.RWK;
    const bool bothRiseInto150 = x[150] > x[149] && y[150] < y[149];
    const bool bothRoseInto149 = x[149] > x[148] && y[149] < y[148];
    return bothRiseInto150 && x[149] != x[148] && !bothRoseInto149;
}

bool DrawReverseWatchCurve(ChartState& c, const ChartInputs& in) {
    ReverseWatchState& rw = c.reverseWatch;
    ChartSink& s = *c.sink;
    ScaleCurve(rw);
    if (in.DrawsCandles()) {
        for (int I = rw.STG; I <= 149; ++I)
            s.Line(Dev(rw.RWD[I]), Dev(rw.RWK[I]), Dev(rw.RWD[I + 1]), Dev(rw.RWK[I + 1]), SegmentColour(I),
                   LineStyle::Solid);
    }
    if (in.Interactive()) {
        // "s" marks where the curve starts, kept below the panel's top.
        const float y = std::max(Int(rw.RWK[rw.STG] - 8 * YC), 240 * YC);
        s.Symbol(Dev(rw.RWD[rw.STG]), Dev(y), 7, "s");
    }
    const bool shape = ReverseWatchBuyShape(rw);
    if (shape && in.Interactive()) s.Circle(Dev(rw.RWD[150]), Dev(rw.RWK[150]), 12, 11);
    return shape;
}

void DrawReverseWatchFrame(ChartState& c, const ChartInputs& in) {
    if (in.DrawsCandles()) DrawFrame(*c.sink);
    DrawReverseWatchCurve(c, in);
}

void RedrawReverseWatch(ChartState& c, const ChartInputs& in) {
    ComputeAverages(c.reverseWatch, c.bars, in.KMS, in.KML);
    c.reverseWatch.STG = FirstBar(in.WR);
    DrawReverseWatchFrame(c, in);
}

void ComputeReverseWatch(ChartState& c, const ChartInputs& in) {
    ComputeAverages(c.reverseWatch, c.bars, in.KMS, in.KML);
    c.reverseWatch.STG = FirstBar(in.WR);
    if (in.DrawsCandles()) DrawFrame(*c.sink);
    const bool shape = DrawReverseWatchCurve(c, in);
    if (in.RC >= 1 && in.RC <= IDX) c.RW[in.RC] = shape ? 1.0f : 0.0f;
    if (shape) c.AddSignal(SignalSource::ReverseWatchBuy);
}

}  // namespace zen
