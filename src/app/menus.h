#pragma once
// The start of the system and its hub: the main menu, which every screen ends at, and the two
// dispatch menus of the updates and the corrections.
#include "console/flow.h"

namespace zen {

// Prepares the window, today's dates, the tables, the settings and the drives, then the main menu.
Next StartProgram(Program& p);

// The hub. Resets the screen modes, draws its four panels, runs the guards that open what an
// earlier screen closed, and takes one key.
Next ShowMainMenu(Program& p);

// Main-menu key "4": the received-data imports, hand entry, weekly build, margin updates.
Next ShowUpdateMenu(Program& p);

// Main-menu key "5" and update item "5": browse and correct the stored data.
Next ShowDataCorrectionMenu(Program& p);

}  // namespace zen
