/*
 * Changes a stock's bars in memory and reads the typed entries that name them; saving is left to
 * the callers. Bars lie oldest first from index 1 to IA, so every shift starts or ends at index 1.
 * The parsers return nothing for a bad entry, while the changing functions take their bar numbers
 * unchecked.
 */
#include "correction/bar_changes.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "runtime/number_text.h"
#include "update/bars/series_bars.h"

namespace zen {
namespace {

bool InSeries(int n) { return n >= 1 && n <= IA; }

void CopyBar(PriceSeries& s, int to, int from) { PutBar(s, to, BarAt(s, from)); }

}  // namespace

std::optional<ScaleRange> ParseScaleRange(std::string_view ID) {
    const std::size_t comma = ID.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma > 2) return std::nullopt;
    if (ID.size() == 4 && comma == 2) return std::nullopt;
    const std::string_view newer = ID.substr(0, comma);
    if (!std::all_of(newer.begin(), newer.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    const ScaleRange r{static_cast<int>(rt::TextToNumber(newer)),
                       static_cast<int>(rt::TextToNumber(ID.substr(comma + 1)))};
    if (!InSeries(r.KX) || !InSeries(r.CST)) return std::nullopt;
    return r;
}

// For "12,18" K runs from index 133 to 139, seven bars.
void ScaleBarRange(PriceSeries& s, ScaleRange range, float DRT, bool volumes) {
    const int last = BarIndex(range.KX);
    int K = BarIndex(range.CST);
    do {
        if (volumes) {
            s.D(K) *= DRT;
        } else {
            s.O(K) *= DRT;
            s.H(K) *= DRT;
            s.L(K) *= DRT;
            s.F(K) *= DRT;
        }
    } while (++K <= last);
}

// Walks upward so that each bar is read before it is overwritten. With n = 5 the result is 145:
// indices 2 to 145 move to 1 to 144, and 145 still holds the old No. 6.
int MakeRoomForBar(PriceSeries& s, int n) {
    const int at = IA - n;
    for (int k = 1; k < at; ++k) CopyBar(s, k, k + 1);
    return at;
}

// Walks downward, again reading before overwriting. For No. 150 the loop does not run and only
// index 1 changes.
void RemoveBar(PriceSeries& s, int n) {
    for (int k = BarIndex(n); k >= 2; --k) CopyBar(s, k, k - 1);
    CopyBar(s, 1, 2);
}

std::optional<RightsOffEntry> ParseRightsOff(std::string_view entry) {
    const std::size_t comma = entry.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const RightsOffEntry r{static_cast<int>(rt::TextToNumber(entry.substr(0, comma))),
                           static_cast<float>(rt::TextToNumber(entry.substr(comma + 1)))};
    // The negated comparison also refuses a factor that is not a number.
    if (!InSeries(r.n) || !(r.factor > 0)) return std::nullopt;
    return r;
}

void ScaleOlderPrices(PriceSeries& s, int last, float factor) {
    for (int K = 1; K <= last; ++K)
        for (BoundedTable<float>* t : {&s.O, &s.H, &s.L, &s.F}) (*t)(K) = std::floor((*t)(K) * factor);
}

float PriceChangeLimits(float larger) {
    if (larger <= 1000) return 100;
    if (larger <= 2000) return 300;
    if (larger <= 5000) return 500;
    if (larger <= 30000) return 2000;
    return 100;
}

bool AbnormalPriceChange(float reference, float price) {
    // In double, where the difference of two singles of these sizes is exact.
    const double d = std::abs(static_cast<double>(reference) - price);
    // 100 is the smallest limit, so this early return agrees with the table. Beyond it the larger
    // price decides: 900 to 1050 passes under 300, while 800 to 950 exceeds 100.
    if (d <= 100) return false;
    return d > PriceChangeLimits(std::max(reference, price));
}

}  // namespace zen
