/*
 * Places typed entries and fixed notes on the text screen for the holdings and trading-record
 * forms. The entry helpers build on one another: blanking comes before EnterAt, which sets the
 * cursor and colour EnterAtCursor starts from, and the row entry repeats EnterAt until
 * EntryRefused lets the text through.
 */
#include "portfolio/holdings_console.h"

#include "console/entry_check.h"
#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/number_text.h"

namespace zen {

const std::string& EnterAt(Program& p, int col, int row, int length, int fg) {
    p.rt.console.Locate(col, row);
    p.rt.console.Color(fg);
    return EnterAtCursor(p.rt, p.console, length);
}

const std::string& EnterOverBlanks(Program& p, int col, int row, int length, int fg) {
    p.rt.console.Color(fg);
    BlankAt(p.rt.console, col, row, length);
    return EnterAt(p, col, row, length, fg);
}

std::string EnterRowField(Program& p, int col, int y, int length, bool flushFirst) {
    for (;;) {
        // Flushing sits inside the loop, so keys typed ahead are dropped before each retry as well
        // as before the first entry.
        if (flushFirst) FlushKeyboard(p.rt);
        const std::string& A = EnterAt(p, col, y, length, 6);
        if (!EntryRefused(A, true)) return A;
    }
}

void PrintReducedPriceNotes(rt::Console& con, int first) {
    PrintAt(con, 8, first, 7, "（信用売りは買値先頭に－記号, 無償株は CR）");
    PrintAt(con, 10, first + 2, 5, "NTTなどの高株価銘柄は，株価を4桁に桁下げ調整入力したあと");
    PrintAt(con, 10, first + 3, "次の入力部で[SPC]を押し，相当する桁下げ補正数値を登録します.");
    PrintAt(con, 14, first + 5, 7, "例:JR東日本　買値 35万 １株 → ");
    con.Color(6);
    // 3500 with adjustment 2 stands for 3500 x 100 = 350000 yen, and .01 hundred is one share.
    con.Print("3500,.01 ");
    con.Color(7);
    con.Print("と入力し");
    PrintAt(con, 29, first + 6, 7, "次の桁下げ補正数値として");
    con.Color(6);
    con.Print(" 2 ");
    con.Color(7);
    con.Print("を登録");
    PrintAt(con, 10, first + 8, 5, "株価4桁以上の通常銘柄では，桁下げなし= CR を選択");
}

void PrintUnchangedHint(rt::Console& con, int col) {
    PrintAt(con, col, 23, 7, "無変更=");
    con.Color(4);
    con.Print("CR ");
    con.Color(7);
    con.Print("株数=");
    con.Color(6);
    con.Print("100株");
    con.Color(7);
    con.Print("単位");
}

// The mask is as wide as the field: width 8 gives two & marks around 6 spaces. The width must be
// at least 2, or the space count turns into a huge unsigned number.
std::string FittedText(const std::string& cp932, int width) {
    // A text field of the print mask cuts at a character's edge.
    return rt::FormatUsing("&" + std::string(static_cast<std::size_t>(width - 2), ' ') + "&", {cp932});
}

}  // namespace zen
