#pragma once
// The update kind step: update-menu items "2" (weekly bars) and "3" (margin balances), the list's
// update choice, and a step back from the entry-mode prompt pass through it on their way to the
// hand entry, the weekly update menu or the margin updates.
#include "console/flow.h"

namespace zen {

// Update-menu items "2" and "3" (FDW 2 or 3 set by the menu): the kind is the menu's key.
Next StartUpdateKindFromMenu(Program& p);

// Clears the hand entry's mode and counters, then ChooseUpdateKind.
Next ResetUpdateState(Program& p);

// Branches on ANS$: daily bars to the hand entry, weekly bars to the weekly update menu, margin
// balances to the choice of the received file or the hand entry.
Next ChooseUpdateKind(Program& p);

}  // namespace zen
