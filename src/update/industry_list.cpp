/*
 * Prints one line per industry group from the master and waits for a key before going back to the
 * industry menu. PrintGroupLine takes code and name from the index tables and the figures of the
 * newest bar from the group's own record, and it places the line by group number alone, so a
 * missing record leaves a gap instead of moving the later groups up.
 */
#include "update/industry_list.h"

#include <cmath>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "program/program.h"
#include "store/industry_codes.h"
#include "store/master_guards.h"
#include "store/master_record.h"
#include "update/industry_menu.h"

namespace zen {
namespace {

constexpr int LastLeftGroup = 22;

void Rule(Program& p, int y) {
    p.rt.graphics.Line(Lx(p.console, 10), Ly(p.console, y), Lx(p.console, 795), Ly(p.console, y), 1);
}

// One group's line; a group whose record the master does not hold yet keeps its line empty.
void PrintGroupLine(Program& p, int g) {
    rt::FileTable& files = p.rt.files;
    if (!files.TryGet(MasterFile, g)) return;
    const StockMasterRecord r = MasterBuffer(files, MasterFile);
    rt::Console& con = p.rt.console;
    const bool left = g <= LastLeftGroup;
    // The row follows from the group number in each half: group 3 goes to row 2 and group 22 to
    // row 21 on the left, then group 23 starts again at row 2 from column 40.
    con.Locate(left ? 0 : 40, left ? g - 1 : g - LastLeftGroup + 1);
    con.Color(6);
    PrintUsing(con, "#### ", {g});
    con.Color(7);
    PrintUsing(con, "&  &", {p.tables.index.CD(1, g)});
    con.Color(5);
    con.Print("D");
    con.Color(4);
    // Drops the year from a six-digit date to fit four columns: 240315 is shown as 315.
    PrintUsing(con, "####", {std::fmod(r.Get(mf::DT), 10000.0f)});
    con.Color(7);
    PrintUsing(con, "&    & ", {p.tables.index.NA(1, g)});
    con.Color(5);
    PrintUsing(con, "#####&    &#######", {r.Get(mf::F0), r.Get(mf::DSA), r.Get(mf::D0)});
}

}  // namespace

Next ShowIndustryList(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);
    con.SetTextWindow(2, 21);

    PrintAt(con, 4, 0, 5, "業種別管理リスト");
    for (int y : {40, 42, 488}) Rule(p, y);
    for (int g = FirstIndustryCode; g <= LastIndustryCode; ++g) PrintGroupLine(p, g);

    // The window shrinks to the bottom row before Cls, so that the prompt's row is cleared and the
    // list above stays.
    con.SetTextWindow(23, 1);
    con.Color(7, 0);
    con.Cls();
    PrintAt(con, 20, 23, 7, "管理銘柄の確認が終われば ");
    con.Color(4);
    con.Print("CR ");
    con.Color(7);
    con.Print("を押して下さい");
    FlushKeyboard(p.rt);
    p.rt.keyboard.WaitKey();
    return ShowIndustryMenu;
}

}  // namespace zen
