#pragma once
// Where the chart puts things. Coordinates are device units of the 800 x 528 surface; the
// surface is never resized (the window only scales the finished picture), so the device units
// per logical unit XC and YC are exactly 1. The stored crossing and breakout flags compare
// screen units, so they must be computed with these constants and never with the window's size.
#include <cmath>

namespace zen::chart {

inline constexpr float XC = 1.0f;
inline constexpr float YC = 1.0f;

// Largest whole number not above v: the chart's INT, also for negative values. Exactly
// std::floor (a -0 stays -0, a NaN stays NaN), without the library call that the chart's
// thousands of INTs per stock would otherwise make in an automatic run.
inline float Int(float v) {
    if (!(std::fabs(v) < 8388608.0f)) return v;  // 2^23 and beyond are whole already; NaN
    int i = static_cast<int>(v);  // toward zero
    i -= v < static_cast<float>(i);  // one below for a negative fraction, without a branch
    // The sign of v is the sign of its floor, zeros included.
    return std::copysign(static_cast<float>(i), v);
}

// Left edge of bar I's candle body; the wick is one unit to the right.
inline float BarX(int I) { return static_cast<float>((I - 51) * 5 + 53) * XC; }

// Screen y of price p on the price band (truncated form used by candles and crossings).
inline float PriceY(float p, float GMINI, float PX) { return 286 * YC - Int((p - GMINI) * PX); }

// Screen y of price p for the average and band lines (rounded form).
inline float LineY(float p, float GMINI, float PX) { return 286 * YC - Int((p - GMINI) * PX + 0.5f); }

}  // namespace zen::chart
