#pragma once
// The further choices of the selection menus' items: daily or weekly (ChooseDailyWeeklyAnalysis),
// the limits of the three-point buy (AskThreePointConditions), and the second key of the items
// that run one of two searches.
#include <string_view>

#include "console/flow.h"

namespace zen {

// On the white band of row 23: "[1] 日足分析", "[2] 週足分析", [Esc]; then a confirmation. Sets
// FDW to 1 or 2; [Esc] starts the menu in use (MNA) again.
void ChooseDailyWeeklyAnalysis(Program& p);

// The standard limits with Enter (deviation -5 %, RSI 25 %, volume ratio 70 %), or each typed
// within its range after [SPC]: JK1, JK2, JK3.
void AskThreePointConditions(Program& p);

// `prompt` at (15,23) in colour `fg` on background `bg` until "1" or "2" is typed; `again` shows
// the prompt once more after another key. Returns 1 or 2.
int ChooseOneOfTwo(Program& p, std::string_view prompt, int fg, int bg, bool again);

}  // namespace zen
