#pragma once
// The start of the industry-group update from the industry menu: how many new days the groups
// get, and the group the update starts at.
#include <optional>
#include <string_view>

#include "console/flow.h"

namespace zen {

struct Program;

// A typed day count: empty is one day; otherwise a whole number of 1 to 99. Anything else (0, a
// sign, a fraction, letters) is refused and asked again, as the update builds 1 to 99 bars.
std::optional<int> ParseDayCount(std::string_view entry);
// A typed start group: empty is group 3; otherwise a whole number of 3 to 27.
std::optional<int> ParseStartGroup(std::string_view entry);

struct IndustryUpdatePlan {
    int DMAX = 1;   // new days
    int first = 3;  // start group
};

// The dialogue: the newest date of group 3, the day count, the start group and the
// confirmation. Sets DSE to 0. Nothing when the user leaves with [Esc].
std::optional<IndustryUpdatePlan> AskIndustryUpdateDays(Program& p);

// Industry-menu item "1": a new grid, the dialogue, then the update; [Esc] returns to the menu.
Next StartIndustryUpdate(Program& p);

}  // namespace zen
