#pragma once
// Screens of parts of the system that are not in this build yet: the menus still offer them, and
// choosing one shows a one-line notice in the message band and returns to the menu.
#include <string_view>

#include "console/flow.h"

namespace zen {

// The notice for `name`, then `back`.
Next NotYetAvailable(Program& p, std::string_view name, Next back);

}  // namespace zen
