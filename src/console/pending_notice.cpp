/*
 * Confines the notice to a three-row text window so that clearing it spares the other rows, then
 * waits for a key, whichever it is.
 */
#include "console/pending_notice.h"

#include "console/screen_text.h"

namespace zen {

void ShowPendingNotice(rt::Runtime& r, std::string_view name) {
    rt::Console& con = r.console;
    con.SetTextWindow(20, 3);
    con.Color(7, 0);
    con.Cls();
    con.ShowCursor(false);
    PrintAt(con, 4, 21, 6, name);
    con.Color(7);
    con.Print(" はこの版ではまだ使えません  確認=[SPC]");
    r.keyboard.Flush();
    r.keyboard.WaitKey();
    con.SetTextWindow(0, 24);
}

}  // namespace zen
