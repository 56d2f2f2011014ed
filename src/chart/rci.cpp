#include "chart/rci.h"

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

int RciOfWindow(const float* closes, int n) {
    std::array<int, MaxPeriod> order{};
    for (int j = 0; j < n; ++j) order[j] = j;
    // Windows are short (the periods are at most 50 in the settings): insertion sort.
    for (int j = 1; j < n; ++j) {
        const int v = order[j];
        int k = j;
        for (; k > 0 && closes[order[k - 1]] > closes[v]; --k) order[k] = order[k - 1];
        order[k] = v;
    }
    // Price ranks from the highest close down; a run of equal closes shares its mean rank.
    std::array<float, MaxPeriod> rank{};
    for (int p = 0; p < n;) {
        int q = p;
        while (q + 1 < n && closes[order[q + 1]] == closes[order[p]]) ++q;
        const float r = static_cast<float>(n - q);
        const float mean = r + static_cast<float>(q - p) / 2;
        for (int t = p; t <= q; ++t) rank[order[t]] = mean;
        p = q + 1;
    }
    float S = 0;
    for (int j = 0; j < n; ++j) {
        const float dateRank = static_cast<float>(n - j);  // the newest bar 1
        const float d = rank[j] - dateRank;
        S += d * d;
    }
    const float N = static_cast<float>(n);
    const float v = (1 - 6 * S / (N * N * N - N)) * 100;
    return static_cast<int>(std::lround(v));
}

std::string RciText(int value) {
    std::string t = (value < 0 ? "-" : " ") + std::to_string(std::abs(value));
    if (t.size() < 4) t.insert(0, 4 - t.size(), ' ');
    return t;
}

int ComputeRci(ChartState& c, const ChartInputs& in) {
    RciCache& k = c.rciCache;
    if (MayReuse(c, in)) {
        for (int I = static_cast<int>(in.RCI1) + 1; I <= 150; ++I) c.RCI[I] = k.P1RC[I];
        return k.P1RC[150];
    }
    const int n = static_cast<int>(c.RCIT);
    const bool usable = c.RCIT == static_cast<float>(n) && n >= MinPeriod && n <= MaxPeriod;
    const bool isShort = c.RCIT == in.RCI1, isLong = c.RCIT == in.RCI2;
    // Bars without a window of their own read 0, never a value of an earlier stock.
    const int firstValue = usable ? 50 + n : 151;
    for (int I = 1; I < firstValue; ++I) c.RCI[I] = 0;
    for (int I = 51; usable && I <= 151 - n; ++I) c.RCI[I + n - 1] = static_cast<std::int16_t>(RciOfWindow(&c.bars.F[I], n));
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
