#pragma once
// Single bars of a series, as the hand updates move them: one bar read out or put in at an index,
// a new newest bar pushed in (the oldest drops out) and taken back again.
#include "program/update_state.h"
#include "store/price_series.h"

namespace zen {

inline UpdateBar BarAt(const PriceSeries& s, int i) { return {s.MD(i), s.O(i), s.H(i), s.L(i), s.F(i), s.D(i)}; }

inline void PutBar(PriceSeries& s, int i, const UpdateBar& b) {
    s.MD(i) = b.MD;
    s.O(i) = b.O;
    s.H(i) = b.H;
    s.L(i) = b.L;
    s.F(i) = b.F;
    s.D(i) = b.D;
}

// `newest` becomes bar 150, every other bar one older; returns the bar that dropped out.
inline UpdateBar PushNewest(PriceSeries& s, const UpdateBar& newest) {
    const UpdateBar oldest = BarAt(s, 1);
    for (int i = 1; i < IA; ++i) PutBar(s, i, BarAt(s, i + 1));
    PutBar(s, IA, newest);
    return oldest;
}

// The newest bar leaves again: every bar one newer, `oldest` (the one it pushed out) back at 1.
inline void TakeNewestBack(PriceSeries& s, const UpdateBar& oldest) {
    for (int i = IA; i > 1; --i) PutBar(s, i, BarAt(s, i - 1));
    PutBar(s, 1, oldest);
}

}  // namespace zen
