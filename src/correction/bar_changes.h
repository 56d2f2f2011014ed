#pragma once
// What the price correction does to a stock's bars in memory: the range digit scaling, the shift
// of an insertion or a deletion, the rights-off factor, the change check of a typed price, and
// the entries that name the bars. Bars are named by their number, No. 1 the newest (index 150).
#include <optional>
#include <string_view>

#include "store/price_series.h"

namespace zen {

// The index of bar No. n.
inline int BarIndex(int n) { return IA + 1 - n; }

// A range of the range digit scaling: the newer number KX and the older number CST.
struct ScaleRange {
    int KX = 0;
    int CST = 0;
};

// "12,18": one or two digits before the comma, both numbers in 1-150; otherwise nothing, and the
// range is asked again. "12,5" (two digits, comma, one digit) is asked again too.
std::optional<ScaleRange> ParseScaleRange(std::string_view ID);

// Multiplies the prices (or the volumes) of indices 151 - CST up to 151 - KX by DRT, without
// rounding. The first index is always scaled, so a reversed range scales bar No. CST alone.
void ScaleBarRange(PriceSeries& s, ScaleRange range, float DRT, bool volumes);

// Shifts the older bars one place older for a bar inserted just older than No. n (0-149; 0 the
// top): the oldest bar is dropped. Returns the new bar's index, which holds the bar it will
// stand next to until the new one is stored.
int MakeRoomForBar(PriceSeries& s, int n);

// Removes bar No. n (1-150): older bars move one place newer and the oldest place takes a copy of
// the bar now next to it.
void RemoveBar(PriceSeries& s, int n);

// The rights-off entry "5,0.33": bar number 1-150 and a factor above 0; otherwise nothing.
struct RightsOffEntry {
    int n = 0;
    float factor = 0;
};
std::optional<RightsOffEntry> ParseRightsOff(std::string_view entry);

// Open, high, low and close of indices 1 to `last` become the integer part of value x factor.
void ScaleOlderPrices(PriceSeries& s, int last, float factor);

// The largest change of a typed price against the reference close that passes without a
// warning, by the larger of the two prices.
float PriceChangeLimits(float larger);

// Whether a typed price is so far from the reference close that the user is asked to confirm.
bool AbnormalPriceChange(float reference, float price);

}  // namespace zen
