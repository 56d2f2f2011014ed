/*
 * Reduces the closes to the points of a kagi line, then draws them and reports whether the newest
 * point turned. The points and the scale pass between the two steps in BreakPanelState, so the
 * points must be computed first, with AV and KG0 already set. Drawing also needs the panel's GN,
 * SBF, F3 and lastRight. It finds the direction afresh from screen levels, where a smaller y is
 * higher.
 */
#include "chart/tools/kagi.h"

#include <algorithm>

#include "chart/calc/chart_geometry.h"
#include "chart/calc/device.h"

namespace zen {

using chart::Dev;
using chart::XC;
using chart::YC;

namespace {

constexpr int Rising = 2;
constexpr int Falling = 1;
constexpr float Step = 2.5f;  // device units between two verticals

void Record(BreakPanelState& b, float close) {
    // Once the array is full, further points are dropped, though the caller goes on following
    // extremes and turns.
    if (b.points < MaxKagiPoints) b.KI[++b.points] = close;
}

// The screen level of point i: the first on the start level's base 220, the others 10 units
// higher, none below its base.
float Level(const BreakPanelState& b, int i) {
    const float base = (i == 1 ? 220 : 210) * YC;
    return std::min(base - (b.KI[i] - b.GN) * b.SBF, base);
}

}  // namespace

void ComputeKagiPoints(BreakPanelState& b, const ChartSeries& bars, float reference) {
    const auto& F = bars.F;
    float low = reference, high = reference;
    b.points = 0;
    b.KI[0] = reference;
    b.KG = b.AV * b.KG0;
    // With reference 1000, KG 30 and bar 51 at 1010 the line starts rising. Closes of 1020, 1000,
    // 990 and 985 then add 1020 as a new high, pass over 1000 (only 20 back), turn at 990 (30
    // back) and add 985 as a new low.
    b.FGL = F[51] > reference ? Rising : F[51] < reference ? Falling : 0;
    for (int I = 52; I <= 150; ++I) {
        const float close = F[I];
        if (close == F[I - 1]) continue;
        // An undecided direction, 0, is handled like a falling one: new lows are added, and a rise
        // of KG turns the line up.
        if (b.FGL != Rising) {
            if (close < low) {
                low = close;
                Record(b, close);
            } else if (close - low >= b.KG) {
                b.FGL = Rising;
                high = close;
                Record(b, close);
            }
        } else if (close > high) {
            high = close;
            Record(b, close);
        } else if (high - close >= b.KG) {
            b.FGL = Falling;
            low = close;
            Record(b, close);
        }
    }
}

KagiTurn DrawKagi(ChartSink& s, const ChartInputs& in, BreakPanelState& b) {
    if (b.points == 0) {
        // A lone point at GN lies on the base, so the opening stroke can still be drawn; the loop
        // is then skipped and the turn is None.
        b.KI[1] = b.GN;
        b.points = 1;
    }
    const bool interactive = in.Interactive();
    const bool shown = in.DrawsFrame();
    const float startX = b.lastRight + 5;
    const float start = b.F3[0];
    auto line = [&](float x1, float y1, float x2, float y2, int colour) {
        s.Line(Dev(x1), Dev(y1), Dev(x2), Dev(y2), colour, LineStyle::Solid);
    };
    if (shown) {
        line(startX, start, startX + Step * XC, start, 15);
        line(startX + Step * XC, start, startX + Step * XC, Level(b, 1), 15);
    }
    bool rising = Level(b, 1) < start;
    KagiTurn newest = KagiTurn::None;
    // g counts the points that open no new column. A turn at point 2 stands at step 2; an
    // extension at point 3 raises g to 1 and stays at step 3 - 1 = 2; a turn at point 4 moves on
    // to step 3.
    int g = 0;
    const int n = b.points;
    for (int i = 2; i <= n; ++i) {
        const float before = Level(b, i - 1), level = Level(b, i);
        const int colour = i == n ? 9 : i == n - 1 ? 7 : 15;
        // Different closes can share a level, since those below GN are all held at the base; such
        // a point is neither extension nor turn.
        if (level == before) {
            ++g;
            continue;
        }
        if ((rising && level < before) || (!rising && level > before)) {
            ++g;
            const float x = startX + static_cast<float>(i - g) * Step * XC;
            if (rising ? shown : interactive) line(x, before, x, level, colour);
            continue;
        }
        const float x = startX + static_cast<float>(i - g) * Step * XC;
        if (shown) {
            line(x - Step, before, x, before, colour);
            line(x, before, x, level, colour);
        }
        rising = !rising;
        // Earlier turns only shape the line; the newest point alone gives a signal and a circle.
        if (i != n) continue;
        newest = rising ? KagiTurn::Up : KagiTurn::Down;
        if (rising && interactive) s.Circle(Dev(x), Dev(before + 4 * YC), 10, 11);
        if (!rising && shown) s.Circle(Dev(x), Dev(before + 4 * YC), 12, 13);
    }
    b.FGL = 0;
    return newest;
}

}  // namespace zen
