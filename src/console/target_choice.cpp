/*
 * Asks for daily or weekly bars in two steps, a choice and its confirmation, and loops until Enter
 * accepts. Esc counts only in the first step; Backspace in the second clears the prompt rows and
 * starts over.
 */
#include "console/target_choice.h"

#include "console/screen_text.h"

namespace zen {

int ChooseDailyWeeklyTarget(rt::Runtime& r, bool forRun, Next escape) {
    rt::Console& con = r.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    con.SetTextWindow(22, 2);
    con.Cls();
    // The heading is printed inside the loop because a choice blanks its [Esc] hint, which a
    // correction has to bring back.
    for (;;) {
        if (forRun) {
            PrintAt(con, 6, 20, 6, "自動分析対象選別");
            con.Color(5);
            con.Print("  [Esc]で中止");
        }
        con.ShowCursor(false);
        PrintAt(con, 6, 22, 7, "[1] 日足 　[2] 週足");
        int FDW = 0;
        while (FDW == 0) {
            int Z = r.keyboard.WaitKey();
            if (Z == rt::key::Esc) ContinueAt(escape);
            // The key code becomes the value, so '2' gives 2; other keys leave FDW at 0 and the
            // wait goes on.
            if (Z == '1' || Z == '2') FDW = Z - '0';
        }
        PrintAt(con, 22, 20, "              ");
        con.Color(15, 0);
        if (FDW == 1)
            PrintAt(con, 5, 22, " [1] 日足 ");
        else
            PrintAt(con, 16, 22, " [2] 週足 ");
        con.Color(7, 0);
        con.ShowCursor(false);
        PrintAt(con, 54, 22, "訂正=[BS]  OK= CR ");
        for (;;) {
            int Z = r.keyboard.WaitKey();
            if (Z == rt::key::Backspace) {
                con.SetTextWindow(22, 2);
                con.Cls();
                break;
            }
            if (Z == rt::key::Enter) {
                con.SetTextWindow(20, 3);
                con.Cls();
                return FDW;
            }
        }
    }
}

}  // namespace zen
