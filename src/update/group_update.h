#pragma once
// The daily bars of the 25 industry groups of the Prime market, built from their member stocks:
// each new bar is the average of the bars of the members that have a newer bar than the group.
// The industry menu runs it for the days the user asks for; the received price import runs it
// for each day it imports.
#include <optional>

#include "console/flow.h"

namespace zen {

struct Program;

// Builds p.update.DMAX (1-99) new daily bars for groups `first` to 27, showing every member met
// in the progress grid (counter GUP, page PAGE), and writes each changed group's bars and its
// newest-bar summary. A group whose members have no newer bar, or that has no members, is left
// as it is. Ends, tested in this order: the weekend mark FWE set: the weekly timeframe (SFT 16,
// FDW 2) with Prime current and the weekly update menu; DSE 1: back to the caller (nothing
// returned); DSE 2: the same, with the price grid's counter MUP cleared; otherwise the main menu.
std::optional<Next> UpdateIndustryGroupBars(Program& p, int first);

// The received price import's hand-over after an imported day (DSE 1 after a one-day file, 2
// inside a one-week file): one new day for every group, on a new grid from its first page.
std::optional<Next> UpdateIndustryGroupsForImport(Program& p, int DSE);

// Stores the date, close, change (" ±0", "+n" or "-n" from SA) and volume of group g's newest bar
// into its record and into DT(), F0() and D0(). A group record that cannot be read is not
// written.
void WriteGroupMasterRecord(Program& p, int g, float date, float SA, float F0, float D0);

}  // namespace zen
