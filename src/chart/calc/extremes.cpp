#include "chart/calc/extremes.h"

#include <cmath>

#include "chart/calc/chart_geometry.h"

namespace zen {

using chart::Int;
using chart::YC;

void ComputeExtremes(ChartState& c, BarsFilled bars) {
    auto& b = c.bars;
    const int firstCandidate = bars == BarsFilled::Every ? 52 : 150;
    // The lowest low starts at the first low examined: a fixed starting value would hide the lows
    // of a stock whose prices all lie above it.
    c.MAX = 0;
    c.MIN = b.L[52];
    c.DDX = b.D[1];
    c.FMX = 0;
    c.FMN = 0;
    for (int I = 52; I <= 150; ++I) {
        c.IQ[I] = 0;
        if (b.F[I - 1] == 0) b.F[I - 1] = b.F[I - 2];
        if (I >= firstCandidate && b.F[I - 1] != 0) {
            const float UF = (b.F[I] - b.F[I - 1]) / b.F[I - 1];
            if (b.F[I] > b.O[I] && b.D[I] > b.D[I - 1] && UF >= 0.02f) c.IQ[I] = static_cast<float>(I);
        }
        if (b.H[I] > c.MAX) {
            c.MAX = b.H[I];
            if (I == 150) c.FMX = 1;
        }
        if (b.L[I] < c.MIN) {
            c.MIN = b.L[I];
            if (I == 150) c.FMN = 1;
        }
    }
    for (int I = 51; I <= 150; ++I)
        if (b.D[I] > c.DDX) c.DDX = b.D[I];
    if (c.DDX == 0) c.DDX = 1;
}

void ComputeBottomIndex(ChartState& c) {
    const auto& F = c.bars.F;
    float sum = 0;
    for (int J = 115; J <= 119; ++J) sum += F[J];
    for (int J = 120; J <= 150; ++J) {
        sum = sum + F[J] - F[J - 5];
        // Five closes of 0 (a stock that keeps only its newest bar) have no mean to compare
        // with, so the bar is no bottom. Keeping the older entry would hand this stock the index
        // of whichever stock was charted before it, and with it that stock's bottom flag.
        c.BT[J] = sum != 0 ? F[J] / (sum / 5) : 1;
    }
}

void ComputeScales(ChartState& c) {
    c.KFD = 52.5f * YC / c.DDX;
    float DIX = Int((c.MAX - c.MIN) * 0.2f);
    if (DIX == 0) DIX = 1;
    c.DIXA = DIX < 100 ? DIX : (DIX < 1000 ? 100.0f : 1000.0f);
    // The lowest low rounded down to a multiple of DIXA: whole-number division of the rounded
    // low by the rounded unit.
    const long low = std::lround(c.MIN);
    const long unit = std::lround(c.DIXA);
    c.MIN = static_cast<float>(low / unit * unit);
}

}  // namespace zen
