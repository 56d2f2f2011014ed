#pragma once
// Bars for the chart computation tests: a flat series that each test bends where it matters.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen::test {

inline void FlatBars(ChartState& c, float price = 1000, float volume = 100) {
    for (int I = 0; I <= 151; ++I) {
        c.bars.MD[I] = static_cast<float>(I);
        c.bars.O[I] = price;
        c.bars.H[I] = price;
        c.bars.L[I] = price;
        c.bars.F[I] = price;
        c.bars.D[I] = volume;
    }
}

inline void SetBar(ChartState& c, int I, float o, float h, float l, float f, float d) {
    c.bars.O[I] = o;
    c.bars.H[I] = h;
    c.bars.L[I] = l;
    c.bars.F[I] = f;
    c.bars.D[I] = d;
}

inline ChartInputs DailyInputs() {
    ChartInputs in;
    in.AT = 0;
    in.FDW = 1;
    in.SFT = 1;
    in.RC = 30;
    in.KCD = "7203";
    in.KMS = 5;
    in.KML = 13;
    in.MLL = 25;
    in.WMS = 5;
    in.WML = 10;
    in.WLL = 20;
    in.RSIH = 75;
    in.RSIL = 15;
    in.RCIH = 80;
    in.RCIL = -80;
    in.RCI1 = 9;
    in.RCI2 = 26;
    in.TKN = 9;
    in.KJN = 17;
    return in;
}

}  // namespace zen::test
