#pragma once
// The entry screen of one stock in the hand-entry walk, for daily or weekly bars: one bar at the
// common date, or up to ten bars a screen each with its own date, typed as open, high, low,
// close and volume, or as one price for all four with a volume. Each line is checked (form, digit
// counts, change against the previous close, order of the prices), confirmed, and pushed into the
// series in memory as the newest bar; the walk saves the stock when its lines are done.
#include "console/flow.h"

namespace zen {

// The lines of stock RC, from the first; the entry screen's head is drawn.
Next StartBarEntryLines(Program& p);

}  // namespace zen
