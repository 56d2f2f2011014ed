#pragma once
// The notice of a screen that is not in this build yet: the menus and screens still offer it,
// and choosing it says so in the message band until a key is pressed.
#include <string_view>

#include "runtime/runtime.h"

namespace zen {

// `name` (what the user asked for) and the note in rows 20-22, then waits for a key; the whole
// screen is the text window again afterwards.
void ShowPendingNotice(rt::Runtime& r, std::string_view name);

}  // namespace zen
