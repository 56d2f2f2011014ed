#include "chart/calc/rci.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace zen {

namespace {

// Periods outside this range have no windows inside the 100 shown bars, or none at all.
constexpr int MinPeriod = 2;
constexpr int MaxPeriod = 100;

bool SameCloses(const BarTable& a, const BarTable& b) {
    return std::equal(a.begin() + 51, a.begin() + 151, b.begin() + 51);
}

bool MayReuse(ChartState& c, const ChartInputs& in) {
    RciCache& k = c.rciCache;
    k.RCOT += 1;
    if (k.RCOT == 1) {
        k.RCD_s = in.KCD;
        return false;
    }
    if (c.RCIT == in.RCI2 && k.RCD_s == in.KCD) return false;
    if (k.RCD_s != in.KCD) {
        k.RCOT = 0;
        return false;
    }
    return k.valid && k.FDW == in.FDW && k.RCI1 == in.RCI1 && SameCloses(k.closes, c.bars.F);
}

}  // namespace

namespace {

// Price ranks from the highest close down; a run of equal closes shares its mean rank: with
// above[j] closes of the window higher than close j and same[j] equal to it (itself included),
// it ranks above + 1 + (same - 1) / 2. The correlation with the date ranks (the newest bar 1).
int RciOfRanks(const int* above, const int* same, int n) {
    float S = 0;
    for (int j = 0; j < n; ++j) {
        const float rank = static_cast<float>(above[j] + 1) + static_cast<float>(same[j] - 1) / 2;
        const float dateRank = static_cast<float>(n - j);
        const float d = rank - dateRank;
        S += d * d;
    }
    const float N = static_cast<float>(n);
    const float v = (1 - 6 * S / (N * N * N - N)) * 100;
    return static_cast<int>(std::lround(v));
}

// The counts of close `x` against the closes [first, last]; branch-free, as prices are not
// predictable.
void CountAgainst(const float* closes, int first, int last, float x, int& above, int& same) {
    above = 0;
    same = 0;
    for (int k = first; k <= last; ++k) {
        above += closes[k] > x;
        same += closes[k] == x;
    }
}

// RCI of every window of n closes ending at bars 50 + n .. 150. A window moving on by one bar
// changes each remaining close's counts only by the close that left and the one that came, so
// the counts are carried from window to window instead of being taken afresh.
void RciSeries(const BarTable& F, int n, BarInts& out) {
    std::array<int, IA + 2> above{}, same{};
    for (int j = 51; j <= 50 + n; ++j) CountAgainst(F.data(), 51, 50 + n, F[j], above[j], same[j]);
    out[50 + n] = static_cast<std::int16_t>(RciOfRanks(&above[51], &same[51], n));
    for (int first = 52; first <= 151 - n; ++first) {
        const int last = first + n - 1;
        const float gone = F[first - 1], come = F[last];
        for (int j = first; j < last; ++j) {
            above[j] += (come > F[j]) - (gone > F[j]);
            same[j] += (come == F[j]) - (gone == F[j]);
        }
        CountAgainst(F.data(), first, last, come, above[last], same[last]);
        out[last] = static_cast<std::int16_t>(RciOfRanks(&above[first], &same[first], n));
    }
}

}  // namespace

int RciOfWindow(const float* closes, int n) {
    std::array<int, MaxPeriod> above{}, same{};
    for (int j = 0; j < n; ++j) CountAgainst(closes, 0, n - 1, closes[j], above[j], same[j]);
    return RciOfRanks(above.data(), same.data(), n);
}

std::string RciText(int value) {
    std::string t = (value < 0 ? "-" : " ") + std::to_string(std::abs(value));
    if (t.size() < 4) t.insert(0, 4 - t.size(), ' ');
    return t;
}

int ComputeRci(ChartState& c, const ChartInputs& in) {
    RciCache& k = c.rciCache;
    const int n = static_cast<int>(c.RCIT);
    const bool usable = c.RCIT == static_cast<float>(n) && n >= MinPeriod && n <= MaxPeriod;
    if (in.StoresOnly()) {
        // The newest window alone: its ranks are those the series carries from window to window.
        k.valid = false;
        c.RCI[150] = static_cast<std::int16_t>(usable ? RciOfWindow(&c.bars.F[151 - n], n) : 0);
        return c.RCI[150];
    }
    if (MayReuse(c, in)) {
        // The reused series keeps to the bars a fresh computation fills: a short period it
        // cannot compute (a stored -5 or -32768) gives no values, as computed afresh.
        for (int I = usable ? n + 1 : 1; I <= 150; ++I) c.RCI[I] = k.P1RC[I];
        return k.P1RC[150];
    }
    const bool isShort = c.RCIT == in.RCI1, isLong = c.RCIT == in.RCI2;
    // Bars without a window of their own read 0, never a value of an earlier stock.
    const int firstValue = usable ? 50 + n : 151;
    for (int I = 1; I < firstValue; ++I) c.RCI[I] = 0;
    if (usable) RciSeries(c.bars.F, n, c.RCI);
    if (isShort) k.P1RC = c.RCI;
    if (isLong) k.P2RC = c.RCI;
    if (isShort) {
        k.FDW = in.FDW;
        k.RCI1 = in.RCI1;
        k.closes = c.bars.F;
        k.valid = true;
    }
    return k.P1RC[150];
}

}  // namespace zen
