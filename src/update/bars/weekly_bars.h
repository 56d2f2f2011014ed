#pragma once
// Weekly bars built from the newest daily bars of a stock. A plan is one or more weeks, newest
// first, each with its date and its number of trading days; the newest week ends with the newest
// daily bar, each older week ends where the newer one begins. A week's bar takes the open of its
// first day, the close of its last, the highest high and lowest low of its days and the sum of
// their volumes; days without a date (the stock has fewer bars) are left out, and a week with no
// dated day gives no bar.
#include <vector>

#include "program/update_state.h"
#include "store/price_series.h"

namespace zen {

struct PlanWeek {
    float date = 0;  // YYMMDD
    int days = 0;    // 1-5
};

struct WeeklyBuild {
    std::vector<UpdateBar> bars;  // newest first, one a week of the plan that has dated days
    float WMAX = 0, WMIN = 0;     // the stock's recorded weekly high and low, raised and lowered
};

// The weeks of `plan` from the daily bars at indices 151 - total days .. 150 of `daily`, with the
// stock's recorded weekly high and low as the start of its extremes. Only weeks dated after
// `after` (the stock's newest weekly date; 0 when it has none) are built.
WeeklyBuild BuildWeeksFromDaily(const PriceSeries& daily, const std::vector<PlanWeek>& plan, float after,
                                float WMAX, float WMIN);

}  // namespace zen
