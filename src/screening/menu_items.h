#pragma once
// The items of the two selection menus (SelectionMenuItems): where each is printed, in which
// colours, and the text printed over it in colour 3 once it is chosen. Texts that hold a setting
// (an RSI or RCI limit, the volume factor, the margin ratio limit) show its value.
#include <array>
#include <string>

#include "runtime/runtime.h"
#include "store/settings.h"

namespace zen {

enum class SelectionMenu { A, B };

struct SelectionMenuItem {
    // A piece of the item's text in one colour; a print mask when it shows settings.
    struct Part {
        const char* utf8 = nullptr;
        int colour = 7;
        std::array<float Settings::*, 2> values{};
    };
    char key;
    int col, row;
    std::array<Part, 3> parts;
    Part chosen;  // printed over it when chosen (colour 3); no text: the item stays as it is
};

// The items of a menu, keys "0" to "9".
const std::array<SelectionMenuItem, 10>& SelectionMenuItems(SelectionMenu menu);

// Prints every item of the menu, and the chosen text of item `key`.
void PrintSelectionMenuItems(rt::Console& con, const Settings& s, SelectionMenu menu);
void PrintChosenItem(rt::Console& con, const Settings& s, SelectionMenu menu, char key);

}  // namespace zen
