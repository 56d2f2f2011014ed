/*
 * Holds the entry at a refused or doubtful typed row until its message is acknowledged. Neither
 * function returns the key, so the caller alone decides whether the row is typed again.
 */
#include "registration/bar_messages.h"

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"

namespace zen {
namespace {

constexpr int MessageColumn = 24;
constexpr int MessageWidth = 40;

// The date-without-year message asks for [BS] or "3"; other keys are ignored.
void WaitForCorrectionOrOk(Program& p) {
    rt::Console& con = p.rt.console;
    ClearRows(con, 23, 1);
    PrintAt(con, 26, 23, {{7, "訂正=[BS]      OK= "}, {4, "[3]"}});
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Backspace || key == '3') break;
    }
    ClearRows(con, 23, 1);
}

}  // namespace

void ShowBarInputError(Program& p, BarError code, int COT) {
    rt::Console& con = p.rt.console;
    const int row = COT + 1;
    PrintAt(con, MessageColumn, row, 7, BarErrorMessage(code));
    if (code == BarError::DateWithoutYear)
        WaitForCorrectionOrOk(p);
    else
        p.rt.keyboard.WaitKey();
    con.Color(7);
    // Clears columns 24 to 63, the whole width kept for a message; a longer text would leave its
    // tail on the row.
    BlankAt(con, MessageColumn, row, MessageWidth);
    // Keys typed ahead must not run into the next row entry.
    FlushKeyboard(p.rt);
}

void ShowIllogicalBarMessage(Program& p) {
    rt::Console& con = p.rt.console;
    ClearRows(con, 23, 1);
    PrintAt(con, 10, 23, 6, "論理ミス入力あり. 正しいデ－タを入力して下さい. 確認=[SPC]");
    p.rt.keyboard.WaitKey();
    ClearRows(con, 23, 1);
}

}  // namespace zen
