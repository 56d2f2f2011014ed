/*
 * Draws the common frame of a sub-menu and takes its key; the title images shown by
 * DrawSubMenuFrame stay until TakeSubMenuKey deletes them.
 */
#include "app/sub_menu_frame.h"

#include "console/image_objects.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "program/program.h"

namespace zen {

void DrawSubMenuFrame(Program& p, std::string_view name) {
    rt::Console& con = p.rt.console;
    const ConsoleState& cs = p.console;
    p.rt.graphics.FillBox(Lx(cs, 20), Ly(cs, 18), Lx(cs, 779), Ly(cs, 508), 0);
    ShowTitleBitmaps(p.rt, p.console);
    con.Color(15, 0);
    PrintAt(con, 58, 3, name);
    con.Color(7);
}

int TakeSubMenuKey(Program& p, std::string_view keys) {
    int key;
    // The range test comes before the cast, which would otherwise cut a code such as 304 down to
    // 48, the character 0.
    do key = p.rt.keyboard.WaitKey();
    while (key > 255 || keys.find(static_cast<char>(key)) == std::string_view::npos);
    DeleteTitleBitmaps(p.rt, p.console);
    return key;
}

}  // namespace zen
