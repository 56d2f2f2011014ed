/*
 * Computes a volume ratio over 25 changes and an RSI over 14 changes, summing each bar's window
 * afresh. The windows reach back before the first bar filled: to bar 51 for the ratio and to bar
 * 37 for the RSI. The RSI step also draws lines when candles are drawn, then records the newest
 * value and raises signals from it.
 */
#include "chart/oscillators.h"

#include <algorithm>

#include "chart/chart_geometry.h"
#include "chart/device.h"

namespace zen {

using chart::Dev;
using chart::Int;
using chart::XC;
using chart::YC;

void ComputeVolumeRatio(ChartState& c) {
    const auto& F = c.bars.F;
    const auto& D = c.bars.D;
    for (int I = 76; I <= 150; ++I) {
        float up = 0, down = 0;
        for (int J = I - 25; J <= I - 1; ++J) {
            if (F[J + 1] > F[J]) {
                up += D[J];
            } else if (F[J + 1] == F[J]) {
                up += D[J] * 0.5f;
                down += D[J] * 0.5f;
            } else {
                down += D[J];
            }
        }
        // Without any falling volume the divisor becomes 1, so the ratio is up * 100.
        if (down == 0) down = 1;
        c.VRTIO[I] = up * 100 / down;
    }
    c.VR0 = c.VRTIO[150];
}

void ComputeRsi(ChartState& c, const ChartInputs& in) {
    const auto& F = c.bars.F;
    for (int I = 51; I <= 150; ++I) {
        float up = 0, down = 0;
        for (int J = I - 14; J <= I - 1; ++J) {
            const float change = F[J + 1] - F[J];
            if (change > 0) up += change;
            else if (change < 0) down += -change;
        }
        float total = up + down;
        // In a window without any change up is 0 too, so the RSI comes out as 0, not 50.
        if (total == 0) total = 0.1f;
        const float rsi = up * 100 / total;
        // An RSI of 0 lies at 415 * YC and one of 100 at 365 * YC.
        c.RSI[I] = 415 * YC - rsi * 0.5f * YC;
        c.PL[I] = Int(rsi);
    }
    if (in.DrawsCandles()) {
        ChartSink& s = *c.sink;
        auto segments = [&](const BarTable& y, int first, int colour) {
            // The loop stops at 149 because each segment also reads bar I + 1.
            for (int I = first; I <= 149; ++I) {
                const float x1 = static_cast<float>((I - 50) * 5 + 48) * XC;
                const float x2 = static_cast<float>((I - 50) * 5 + 53) * XC;
                s.Line(Dev(x1), Dev(y[I]), Dev(x2), Dev(y[I + 1]), colour, LineStyle::Solid);
            }
        };
        segments(c.RSI, 60, 13);
        // An LL of 75 gives S = 76, so both average lines start at bar 85; they start at bar 60 at
        // the earliest.
        const int S = std::max(static_cast<int>(c.LL) + 1, 51);
        segments(c.DS, S + 9, 15);
        segments(c.DL, S + 9, 7);
    }
    if (in.RC >= 1 && in.RC <= ChartStocks) c.FRSI[in.RC] = c.PL[150];
    if (c.PL[150] <= in.RSIL) c.AddSignal(SignalSource::RsiBuy);
    if (c.PL[150] >= in.RSIH) c.AddSignal(SignalSource::RsiSell);
}

}  // namespace zen
