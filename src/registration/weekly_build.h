#pragma once
// Weekly management added to a stock managed daily, its first weekly history built from its own
// 150 daily bars: each week of the grid takes its trading days from the daily series, newest
// first, and the older part of the weekly series is filled with flat bars.
#include <optional>

#include "console/flow.h"

namespace zen {

struct PriceSeries;
struct WeekDefinitions;

// The built dates DM() of weeks 1 to NJ: week 1 in the two-digit year `year` (that of the newest
// daily bar); an older week whose month and day lie above those of the next newer week (December
// typed after January) in the year before that week's, so that the dates never run backwards.
void DateBuildWeeks(WeekDefinitions& w, int year);

struct WeekExtremes {
    float KMAX = 0;  // highest high of the built weeks
    float KMIN = 0;  // lowest low
};

// Turns the daily series into the weekly one in place: week I (dated DM(I)) from daily bars S1 to
// S2, S2 being 150 less the days of the newer weeks, stored at index 151 - I (open of its first
// day, close of its last, highest high, lowest low, summed volume); indices 1 to 150 - NJ flat at
// the mean weekly close, dated as the oldest week, volume 1. Days without a date are left out;
// nothing when no week has a dated day.
std::optional<WeekExtremes> BuildWeeklyFromDaily(PriceSeries& s, const WeekDefinitions& w);

// The build of the stock RC: its daily bars read (a stock without them is told so and the entry
// ends as abandoned), the weeks built and saved as its weekly ring with its weekly fields.
Next BuildWeeklyHistory(Program& p);

}  // namespace zen
