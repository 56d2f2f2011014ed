#include "app/pending_screen.h"

#include "console/screen_text.h"
#include "program/program.h"

namespace zen {
namespace {

Next ShowPendingNotice(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(20, 3);
    con.Color(7, 0);
    con.Cls();
    con.ShowCursor(false);
    PrintAt(con, 4, 21, 6, p.app.pending.name);
    con.Color(7);
    con.Print(" はこの版ではまだ使えません  確認=[SPC]");
    p.rt.keyboard.Flush();
    p.rt.keyboard.WaitKey();
    con.SetTextWindow(0, 24);
    return p.app.pending.back;
}

}  // namespace

Next NotYetAvailable(Program& p, std::string_view name, Next back) {
    p.app.pending = {std::string(name), back};
    return ShowPendingNotice;
}

}  // namespace zen
