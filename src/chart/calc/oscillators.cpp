#include "chart/calc/oscillators.h"

#include <algorithm>

#include "chart/calc/chart_geometry.h"
#include "chart/calc/device.h"

namespace zen {

using chart::Dev;
using chart::Int;
using chart::XC;
using chart::YC;

// Both indicators sum a fixed window of per-change terms for every bar. Each bar's sum is added
// in the order of its window, term by term, as single precision requires; the terms are worked
// out once per change, and the bars' sums advance side by side, one window position at a time,
// so no bar waits on an unpredictable branch.

void ComputeVolumeRatio(ChartState& c, BarsFilled bars) {
    const auto& F = c.bars.F;
    const auto& D = c.bars.D;
    const int first = bars == BarsFilled::Every ? 76 : 150;
    // The volume of the earlier bar J of each change, credited to up, down or half to each.
    BarTable upTerm{}, downTerm{};
    for (int J = first - 25; J <= 149; ++J) {
        const bool rise = F[J + 1] > F[J], same = F[J + 1] == F[J];
        const float half = D[J] * 0.5f;
        upTerm[J] = rise ? D[J] : same ? half : 0.0f;
        downTerm[J] = rise ? 0.0f : same ? half : D[J];
    }
    BarTable up{}, down{};
    for (int k = 25; k >= 1; --k) {
        for (int I = first; I <= 150; ++I) {
            up[I] += upTerm[I - k];
            down[I] += downTerm[I - k];
        }
    }
    for (int I = first; I <= 150; ++I) {
        const float d = down[I] == 0 ? 1.0f : down[I];
        c.VRTIO[I] = up[I] * 100 / d;
    }
    c.VR0 = c.VRTIO[150];
}

void ComputeRsi(ChartState& c, const ChartInputs& in) {
    const auto& F = c.bars.F;
    const bool every = !in.StoresOnly();
    const int firstBar = every ? 51 : 150;
    BarTable gain{}, loss{};
    for (int J = firstBar - 14; J <= 149; ++J) {
        const float change = F[J + 1] - F[J];
        gain[J] = change > 0 ? change : 0.0f;
        loss[J] = change < 0 ? -change : 0.0f;
    }
    BarTable up{}, down{};
    for (int k = 14; k >= 1; --k) {
        for (int I = firstBar; I <= 150; ++I) {
            up[I] += gain[I - k];
            down[I] += loss[I - k];
        }
    }
    for (int I = firstBar; I <= 150; ++I) {
        float total = up[I] + down[I];
        if (total == 0) total = 0.1f;
        const float rsi = up[I] * 100 / total;
        if (every) c.RSI[I] = 415 * YC - rsi * 0.5f * YC;
        c.PL[I] = Int(rsi);
    }
    if (in.DrawsCandles()) {
        ChartSink& s = *c.sink;
        auto segments = [&](const BarTable& y, int first, int colour) {
            for (int I = first; I <= 149; ++I) {
                const float x1 = static_cast<float>((I - 50) * 5 + 48) * XC;
                const float x2 = static_cast<float>((I - 50) * 5 + 53) * XC;
                s.Line(Dev(x1), Dev(y[I]), Dev(x2), Dev(y[I + 1]), colour, LineStyle::Solid);
            }
        };
        segments(c.RSI, 60, 13);
        const int S = std::max(static_cast<int>(c.LL) + 1, 51);
        segments(c.DS, S + 9, 15);
        segments(c.DL, S + 9, 7);
    }
    if (in.RC >= 1 && in.RC <= IDX) c.FRSI[in.RC] = c.PL[150];
    if (c.PL[150] <= in.RSIL) c.AddSignal(SignalSource::RsiBuy);
    if (c.PL[150] >= in.RSIH) c.AddSignal(SignalSource::RsiSell);
}

}  // namespace zen
