/*
 * Turns prices into heights on a price area 256 units tall whose bottom edge is y 286, and draws
 * the candles, guide lines, volume bars and grid there. SetPriceScale has to run first, since the
 * candles, the bottom circle and the guides all read its GMINI and PX. DrawCandles then leaves X2
 * and Y5 behind for EvaluateBottomFlag, which places its circles with them.
 */
#include "chart/calc/candles.h"

#include <cmath>

#include "chart/calc/chart_geometry.h"
#include "chart/calc/device.h"

namespace zen {

using chart::BarX;
using chart::Dev;
using chart::Int;
using chart::XC;
using chart::YC;

void SetPriceScale(ChartState& c) {
    c.UHIGE = 0;
    float IBB = c.KMAX - c.MIN;
    if (IBB == 0) IBB = 1;
    // Screen units per unit of price: a band from 1000 to 1512 gives 0.5, so 1256 stands 128 above
    // the bottom, at y 158.
    c.PX = 256 * YC / IBB;
    c.GMINI = c.MIN;
    c.bars.F[0] = c.bars.F[1];
}

void DrawCandles(ChartState& c, bool draw, BarsFilled bars) {
    const auto& b = c.bars;
    ChartSink& s = *c.sink;
    for (int I = draw || bars == BarsFilled::Every ? 51 : 149; I <= 150; ++I) {
        const float x = BarX(I);
        const float x2 = x + XC;
        const float Yo = Int((b.O[I] - c.GMINI) * c.PX);
        const float Yc = Int((b.F[I] - c.GMINI) * c.PX);
        const float Yh = Int((b.H[I] - c.GMINI) * c.PX);
        const float Yl = Int((b.L[I] - c.GMINI) * c.PX);
        const float yo = 286 * YC - Yo, yc = 286 * YC - Yc, yh = 286 * YC - Yh, yl = 286 * YC - Yl;
        // A close equal to the open counts as rising, so it is drawn as a hollow box without
        // height.
        const bool rising = b.F[I] >= b.O[I];
        if (draw) {
            if (rising) {
                s.Box(Dev(x), Dev(yc), Dev(x + 2 * XC), Dev(yo), 11);
                // The wick is drawn in two pieces to keep the hollow body empty.
                s.Line(Dev(x2), Dev(yh), Dev(x2), Dev(yc), 11, LineStyle::Solid);
                s.Line(Dev(x2), Dev(yo), Dev(x2), Dev(yl), 11, LineStyle::Solid);
            } else {
                s.FilledBox(Dev(x), Dev(yc), Dev(x + 2 * XC), Dev(yo), 15);
                s.Line(Dev(x2), Dev(yl), Dev(x2), Dev(yh), 15, LineStyle::Solid);
            }
        }
        if (I == 150) {
            // Measured from the open: downwards for a rising bar, upwards for a falling one. With
            // open, close and low at heights 100, 102 and 60 the ratio is 40 / 2 = 20, just enough
            // for the flag.
            const float shadow = rising ? Yo - Yl : Yh - Yo;
            float body = std::fabs(Yo - Yc);
            if (body == 0) body = 1;
            c.UHIGE = shadow / body >= 20 ? 1 : 0;
            c.X = x;
            c.X2 = x2;
        }
        if (I == 149) c.Y5 = yl;
    }
}

void EvaluateBottomFlag(ChartState& c, const ChartInputs& in) {
    if (in.FDW == 2) {
        c.FBT = 0;
        return;
    }
    // Needs BT from ComputeBottomIndex. A close of 95 after four of 100 gives 95 / 99, about 0.96,
    // and sets the flag.
    c.FBT = (c.BT[149] < 0.97f || c.BT[150] < 0.97f) ? 1 : 0;
    if (c.FBT == 0 || !in.Interactive() || in.SFT != 1) return;
    float cx = c.X2, cy = c.Y5;
    // Bar 150 wins when both bars qualify; its low is worked out here because Y5 holds that of bar
    // 149.
    if (c.BT[150] < 0.97f) {
        cy = 286 * YC - Int((c.bars.L[150] - c.GMINI) * c.PX);
    } else {
        cx = c.X2 - 4;
    }
    c.sink->Circle(Dev(cx), Dev(cy), 7, 9);
    c.sink->Circle(Dev(cx), Dev(cy), 9, 9);
}

void DrawGuidesAndVolumeBars(ChartState& c, const ChartInputs& in) {
    ChartSink& s = *c.sink;
    const float ytq = 286 * YC - (c.TQ - c.GMINI) * c.PX;
    if (ytq > 30 * YC && ytq < 286 * YC)
        s.Line(Dev(50 * XC), Dev(ytq), Dev(548 * XC), Dev(ytq), 15, LineStyle::Broken);
    const float ymq = 286 * YC - (c.MQ - c.GMINI) * c.PX;
    if (ymq > 30 * YC && ymq < 286 * YC)
        s.Line(Dev(50 * XC), Dev(ymq), Dev(548 * XC), Dev(ymq), 9, LineStyle::Broken);
    // Replaces the price read above, so another call needs MQ set to a price again.
    c.MQ = ymq;
    const float base = 365 * YC;
    for (int I = 51; I <= 150; ++I) {
        const float x = BarX(I);
        s.FilledBox(Dev(x), Dev(base), Dev(x + 2), Dev(base - Int(c.bars.D[I] * c.KFD)), 8);
    }
    // VOL3 is already truncated, so a ratio of 3.9 stays plain and 4 repaints the newest bar.
    if (in.VOL3 > 3) {
        const float x = BarX(150);
        s.FilledBox(Dev(x), Dev(base), Dev(x + 2), Dev(base - Int(c.bars.D[150] * c.KFD)), 15);
    }
    DrawChartGrid(c);
}

void DrawChartGrid(ChartState& c) {
    ChartSink& s = *c.sink;
    c.HIGP = 0;
    c.HIGPS = 0;
    auto line = [&](float x1, float y1, float x2, float y2, int colour, LineStyle style) {
        s.Line(Dev(x1 * XC), Dev(y1 * YC), Dev(x2 * XC), Dev(y2 * YC), colour, style);
    };
    line(50, 30, 50, 286, 11, LineStyle::Solid);
    line(50, 286, 550, 286, 11, LineStyle::Solid);
    line(95, 415, 550, 415, 11, LineStyle::Broken);
    line(95, 375, 550, 375, 7, LineStyle::Broken);
    line(95, 455, 550, 455, 7, LineStyle::Broken);
    for (int k = 0; k <= 4; ++k) line(50, 30 + 64 * k, 550, 30 + 64 * k, 1, LineStyle::Broken);
}

}  // namespace zen
