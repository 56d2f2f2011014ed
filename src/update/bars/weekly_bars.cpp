/*
 * Walks the plan from the newest week back, cutting the daily series into adjoining index ranges
 * from its end and folding the dated days of a range into one weekly bar.
 */
#include "update/bars/weekly_bars.h"

#include <algorithm>

namespace zen {

WeeklyBuild BuildWeeksFromDaily(const PriceSeries& daily, const std::vector<PlanWeek>& plan, float after,
                                float WMAX, float WMIN) {
    WeeklyBuild out{{}, WMAX, WMIN};
    int s2 = IA;  // last day of the week being built
    for (const PlanWeek& week : plan) {
        // Weeks of 5 and then 4 days take bars 146-150 and 142-145; the lower bound of 1 shortens
        // a week that would start before the series.
        const int s1 = std::max(s2 + 1 - week.days, 1);
        if (week.date > after) {
            UpdateBar bar;
            bool dated = false;
            for (int i = s1; i <= s2; ++i) {
                if (daily.MD(i) == 0) continue;
                if (!dated) {
                    bar = {week.date, daily.O(i), daily.H(i), daily.L(i), 0, 0};
                    dated = true;
                }
                bar.H = std::max(bar.H, daily.H(i));
                bar.L = std::min(bar.L, daily.L(i));
                bar.F = daily.F(i);
                bar.D += daily.D(i);
            }
            if (dated) {
                out.WMAX = std::max(out.WMAX, bar.H);
                out.WMIN = std::min(out.WMIN, bar.L);
                out.bars.push_back(bar);
            }
        }
        // Moves back for a week that was not built too, so older weeks keep their own days.
        s2 = s1 - 1;
        if (s2 < 1) break;
    }
    return out;
}

}  // namespace zen
