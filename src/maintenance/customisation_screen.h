#pragma once
// The customisation screen: every setting of the system as 28 numbered items, each accepted
// change in effect and stored in DRVSET.DAT at once. Opened by main-menu [SPC] and by the
// recovery after its message about abnormal settings values; it ends in the main menu.
#include "console/flow.h"

namespace zen {

Next ShowCustomisationScreen(Program& p);

// The item prompt: a number opens that item's edit, an empty entry leaves the screen.
Next EditSettingItem(Program& p);

}  // namespace zen
