/*
 * Draws the common frame of a sub-menu and takes the key that ends it; the title bitmaps put up by
 * DrawSubMenuFrame stay until TakeSubMenuKey deletes them.
 */
#include "console/sub_menu_frame.h"

#include "console/image_objects.h"
#include "console/screen_text.h"
#include "console/window_frame.h"

namespace zen {

void DrawSubMenuFrame(rt::Runtime& r, ConsoleState& cs, std::string_view name) {
    rt::Console& con = r.console;
    r.graphics.FillBox(Lx(cs, 20), Ly(cs, 18), Lx(cs, 779), Ly(cs, 508), 0);
    ShowTitleBitmaps(r, cs);
    con.Color(15, 0);
    PrintAt(con, 58, 3, name);
    con.Color(7);
}

int TakeSubMenuKey(rt::Runtime& r, ConsoleState& cs, std::string_view keys) {
    int key;
    // Codes above 255 are refused before the cast, which would otherwise fold them onto an
    // ordinary character.
    do key = r.keyboard.WaitKey();
    while (key > 255 || keys.find(static_cast<char>(key)) == std::string_view::npos);
    DeleteTitleBitmaps(r, cs);
    return key;
}

}  // namespace zen
