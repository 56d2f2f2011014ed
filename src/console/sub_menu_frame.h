#pragma once
// What the sub-menus of the main menu share: the black area under the title images with the
// menu's name at the top right, and the single-key wait that ends with the images deleted.
#include <string_view>

#include "runtime/runtime.h"

namespace zen {

struct ConsoleState;

// The area (20,18)-(779,508) emptied, the title images at the sub-menu places and `name` at
// (58,3) in 15 on 0; the foreground is 7 afterwards.
void DrawSubMenuFrame(rt::Runtime& r, ConsoleState& cs, std::string_view name);

// Waits for one of `keys` (others are ignored), deletes the title images and returns the key.
int TakeSubMenuKey(rt::Runtime& r, ConsoleState& cs, std::string_view keys);

}  // namespace zen
