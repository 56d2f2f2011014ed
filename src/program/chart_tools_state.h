#pragma once
// The state of the chart tools that the chart computation calls: the Kestrova chart's tables and
// turn marks, and the break panel with its three-line break and kagi line. The computation fills
// them for the stock charted; the tools' own screens read them. What the chart's header and
// readouts show of the tools (AVM, MSD, S3, FPF) is kept with the chart's own results.
#include "program/chart_tables.h"

namespace zen {

struct KestrovaState {
    BarInts MUP{}, MDN{};   // direction of each bar's short-average candle: up or down, never both
    BarTable Y1{}, KY{};    // scaled close of the short-average candle and of the bar itself
    int S = 151;            // first bar with a candle
    int MSBUY = 0, MSELL = 0;
    float MMIM = 0, MMAM = 0;  // lowest and highest of the short and medium averages
    float MID = 0;             // step of the price labels
};

inline constexpr int MaxBreakLines = 100;  // one a bar of the chart
inline constexpr int MaxKagiPoints = 99;   // one a bar after the first
using BreakTable = FixedTable<float, MaxBreakLines>;

struct BreakPanelState {
    float KG0 = 0.03f;  // kagi reversal as a fraction of the mean close (S3 the percent)

    // Three-line break.
    int K = 0;          // lines; F1(0) is the reference price, F1(k) the end of line k
    BreakTable F1{};
    BreakTable F3{};    // screen levels: F3(0) of the reference, F3(1..Z) of the lines kept
    int Z = 0;
    FixedTable<std::int8_t, MaxBreakLines> R2{}, R7{};  // line k rising / falling
    float GMAX = 0, GN = 0, SC = 1, SBF = 1;            // the panel's price scale
    float SMF = 0, AV = 0;  // sum and mean of the closes the kagi's reversal comes from
    float lastRight = 0;    // right edge of the last box (of the start tick without a box)

    // Kagi line.
    float KG = 0;                                // reversal amount
    FixedTable<float, MaxKagiPoints + 1> KI{};   // KI(0) the reference, KI(1..n) the points
    int points = 0;
    int FGL = 0;  // direction while the points are found: 2 rising, otherwise falling
};

}  // namespace zen
