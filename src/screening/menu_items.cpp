/*
 * Holds the two selection menus as constant tables and prints them from there. Each item has up to
 * three coloured pieces and one replacement text, and both kinds go through PartText, which
 * converts to CP932 and fills in settings. PrintSelectionMenuItems draws a whole menu;
 * PrintChosenItem later prints over a single item at the same position, so it relies on the menu
 * being on screen already.
 */
#include "screening/menu_items.h"

#include "console/screen_text.h"
#include "runtime/encoding.h"

namespace zen {
namespace {

using Part = SelectionMenuItem::Part;
using S = Settings;

// The order matters: Item finds an entry by its key's digit, not by searching the key field, so
// entry n has to be the item for key n.
constexpr std::array<SelectionMenuItem, 10> ItemsA{{
    {'0', 12, 6, {Part{"0  ", 5}, Part{"急変動マーク", 10}, Part{"  示現銘柄", 5}}, {"0  急変動マーク  示現銘柄", 3}},
    {'1', 12, 8, {Part{"1  底指数≦.96", 5}, Part{" / ", 7}, Part{"RSI≦##%", 5, {&S::RSIL}}}, {}},
    {'2', 12, 10, {Part{"2  RSI≦##%", 5, {&S::RSIL}}, Part{" and ", 7}, Part{"RCI≦###%", 5, {&S::RCIL}}}, {}},
    {'3', 12, 12, {Part{"3  一目均衡表転換　 銘柄", 4}}, {"3  一目均衡表転換　 銘柄", 3}},
    {'4', 12, 14, {Part{"4  ROE値 ≧10%      選別", 5}}, {"4  ROE値 ≧10%   　 選別", 3}},
    {'5', 44, 6, {Part{"5  -11%≦RCI≦11%     示現", 5}}, {"5  -11%≦RCI≦11%   示現", 3}},
    {'6', 44, 8, {Part{"6  安値３連続上昇下落 銘柄", 5}}, {"6  安値３連続上昇下落 銘柄", 3}},
    {'7', 44, 10, {Part{"7  Kestrova陽転・陰転 銘柄", 4}}, {"7  Kestrova陽転・陰転 銘柄", 3}},
    {'8', 44, 12, {Part{"8 １株利益≧50円,+5%  銘柄", 5}}, {"8 １株利益≧50円,+5%   銘柄", 3}},
    {'9', 44, 14, {Part{"9　A 終了 (起動メニュー)", 6}}, {}},
}};

// Ordered by key like the first table. The settings of a piece are listed in the order of its
// number fields: with RSIH 70 and RCIH 80, item 6 reads 70% for RSI and 80% for RCI.
constexpr std::array<SelectionMenuItem, 10> ItemsB{{
    {'0', 12, 6, {Part{"0  逆W↑, 新値足陽転 銘柄", 4}}, {"0  逆W↑, 新値足陽転 銘柄", 3}},
    {'1', 12, 8, {Part{"1  出来高 ## 倍急増  銘柄", 5, {&S::VOLR}}}, {"1  出来高 ## 倍急増  銘柄", 3, {&S::VOLR}}},
    {'2', 12, 10, {Part{"2  逆W切返,RSI or RCI下限", 4}}, {"2  逆W切返,RSI or RCI下限", 3}},
    {'3', 12, 12, {Part{"3  ３点ヴォルテ買い  銘柄", 5}}, {"3  3点ヴォルテ買い   銘柄", 3}},
    {'4', 12, 14, {Part{"4  高値, 安値ゾーン　銘柄", 4}}, {"4  高値, 安値ゾーン　銘柄", 3}},
    {'5', 44, 6, {Part{"5  終値３連続変動  銘柄", 5}}, {"5  終値３連続変動  銘柄", 3}},
    {'6', 44, 8, {Part{"6  ##%≦RSI and ##%≦RCI", 5, {&S::RSIH, &S::RCIH}}},
     {"6  ##%≦RSI and ##%≦RCI", 3, {&S::RSIH, &S::RCIH}}},
    {'7', 44, 10, {Part{"7  上下長ヒゲ示現　銘柄", 4}}, {"7  上下長ヒゲ示現　銘柄", 3}},
    {'8', 44, 12, {Part{"8  信用買売比 ≦## 銘柄", 7, {&S::SZAN}}}, {"8  信用買売比≦## 銘柄", 3, {&S::SZAN}}},
    {'9', 44, 14, {Part{"9  B 終了(起動メニュー)", 6}}, {}},
}};

// The piece's text, as CP932, with the settings it shows.
std::string PartText(const Part& part, const Settings& s) {
    const std::string mask = rt::Utf8ToCp932(part.utf8);
    // A piece without settings is returned as plain text and is not treated as a print mask. The
    // pointers fill from the front, so an empty first one means there are none.
    if (part.values[0] == nullptr) return mask;
    if (part.values[1] == nullptr) return rt::FormatUsing(mask, {s.*part.values[0]});
    return rt::FormatUsing(mask, {s.*part.values[0], s.*part.values[1]});
}

// The key has to be '0' to '9'; the index is not checked, and another character would read outside
// the table.
const SelectionMenuItem& Item(SelectionMenu menu, char key) {
    return SelectionMenuItems(menu)[static_cast<std::size_t>(key - '0')];
}

}  // namespace

const std::array<SelectionMenuItem, 10>& SelectionMenuItems(SelectionMenu menu) {
    return menu == SelectionMenu::A ? ItemsA : ItemsB;
}

void PrintSelectionMenuItems(rt::Console& con, const Settings& s, SelectionMenu menu) {
    for (const SelectionMenuItem& item : SelectionMenuItems(menu)) {
        con.Locate(item.col, item.row);
        for (const Part& part : item.parts) {
            // Unused pieces at the end of the array have no text, so the first empty one ends the
            // item.
            if (part.utf8 == nullptr) break;
            con.Color(part.colour);
            con.PrintSjis(PartText(part, s));
        }
    }
}

void PrintChosenItem(rt::Console& con, const Settings& s, SelectionMenu menu, char key) {
    const SelectionMenuItem& item = Item(menu, key);
    // Items with no replacement text, such as 1 and 2 of menu A and 9 of both menus, stay as they
    // were printed.
    if (item.chosen.utf8 == nullptr) return;
    con.Locate(item.col, item.row);
    con.Color(item.chosen.colour);
    con.PrintSjis(PartText(item.chosen, s));
}

}  // namespace zen
