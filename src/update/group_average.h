#pragma once
// The arithmetic of an industry group's new daily bars: the members' bars of the same day summed
// and divided by the members that were added, and the group's recorded extremes widened by the
// new bars.
#include <array>

#include "store/price_series.h"

namespace zen {

// Moves bars 1+DMAX..150 down to 1..150-DMAX; the newest DMAX bars stay until they are replaced.
void ShiftSeries(PriceSeries& series, int DMAX);

// The sums of the newest DMAX bars (indices 151-DMAX to 150) over the members added.
class GroupBarSums {
public:
    explicit GroupBarSums(int DMAX);

    // Adds the member's bars at the new indices; each new bar takes the date of the member added
    // last.
    void Add(const PriceSeries& member);
    int Added() const { return added_; }
    // Bars 151-DMAX..150 of `group` become the averages. Only meaningful after an Add.
    void AverageInto(PriceSeries& group) const;

private:
    struct Sums {
        float MD = 0, O = 0, H = 0, L = 0, F = 0, D = 0;
    };
    int DMAX_;
    int added_ = 0;
    std::array<Sums, IA + 1> sums_{};
};

// The group's recorded high and low (MAX$, MIN$) after the new bars, and whether a new bar raised
// or lowered them (NEWH$, NEWL$ are then set; they are never cleared here).
struct GroupExtremes {
    float MAX = 0, MIN = 0;
    bool NEWH = false, NEWL = false;
};
GroupExtremes WidenGroupExtremes(const PriceSeries& group, int DMAX, float MAX, float MIN);

}  // namespace zen
