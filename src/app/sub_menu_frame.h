#pragma once
// What the update and correction menus share: the black area under the title images with the
// menu's name at the top right, and the single-key wait that ends with the images deleted.
#include <string_view>

namespace zen {

struct Program;

// The area (20,18)-(779,508) emptied, the title images at the sub-menu places and `name` at
// (58,3) in 15 on 0; the foreground is 7 afterwards.
void DrawSubMenuFrame(Program& p, std::string_view name);

// Waits for one of `keys` (others are ignored), deletes the title images and returns the key.
int TakeSubMenuKey(Program& p, std::string_view keys);

}  // namespace zen
