#pragma once
// One entry of the industry-group update's progress grid: a member stock with its newest close,
// or, for a member already up to date, its name greyed with no close.
#include <optional>

namespace zen {

struct Program;

// The member RC at the grid's next cell (counter GUP, page PAGE): `close` for a member whose bars
// were added, nothing for one already up to date, which row 23 notes for a moment (its columns
// 50-69 are blank afterwards).
void ShowIndustryProgressEntry(Program& p, int RC, std::optional<float> close);

}  // namespace zen
