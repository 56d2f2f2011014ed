/*
 * Makes room for new group bars, sums the members' bars index by index, divides by the number of
 * members and compares the result with the recorded extremes. The caller shifts first, adds the
 * members, then averages, and widens the extremes last because that step reads the averaged bars.
 */
#include "update/group_average.h"

namespace zen {

void ShiftSeries(PriceSeries& s, int DMAX) {
    // Runs upwards because the copy is in place: a bar is read before it is overwritten. With DMAX
    // 2, bar 3 goes to 1 and bar 150 to 148.
    for (int j = 1; j <= IA - DMAX; ++j) {
        s.MD(j) = s.MD(j + DMAX);
        s.O(j) = s.O(j + DMAX);
        s.H(j) = s.H(j + DMAX);
        s.L(j) = s.L(j + DMAX);
        s.F(j) = s.F(j + DMAX);
        s.D(j) = s.D(j + DMAX);
    }
}

GroupBarSums::GroupBarSums(int DMAX) : DMAX_(DMAX) {}

void GroupBarSums::Add(const PriceSeries& m) {
    for (int i = IA + 1 - DMAX_; i <= IA; ++i) {
        Sums& s = sums_[static_cast<std::size_t>(i)];
        s.O += m.O(i);
        s.H += m.H(i);
        s.L += m.L(i);
        s.F += m.F(i);
        s.D += m.D(i);
        s.MD = m.MD(i);
    }
    ++added_;
}

void GroupBarSums::AverageInto(PriceSeries& g) const {
    const auto n = static_cast<float>(added_);
    for (int i = IA + 1 - DMAX_; i <= IA; ++i) {
        const Sums& s = sums_[static_cast<std::size_t>(i)];
        g.MD(i) = s.MD;
        g.O(i) = s.O / n;
        g.H(i) = s.H / n;
        g.L(i) = s.L / n;
        g.F(i) = s.F / n;
        g.D(i) = s.D / n;
    }
}

GroupExtremes WidenGroupExtremes(const PriceSeries& g, int DMAX, float MAX, float MIN) {
    GroupExtremes e{MAX, MIN};
    for (int i = IA + 1 - DMAX; i <= IA; ++i) {
        // An equal high sets no mark, and a raised high becomes the bar to beat for the later
        // days.
        if (g.H(i) > e.MAX) {
            e.MAX = g.H(i);
            e.NEWH = true;
        }
        if (g.L(i) < e.MIN) {
            e.MIN = g.L(i);
            e.NEWL = true;
        }
    }
    return e;
}

}  // namespace zen
