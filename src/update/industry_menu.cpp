/*
 * Draws the industry menu, waits for a valid digit and returns the screen function that belongs to
 * it. The screens started from here return to ShowIndustryMenu, so it sets up the window, the
 * colours and the modes afresh on each visit instead of relying on what the last screen left.
 */
#include "update/industry_menu.h"

#include <string>

#include "console/image_objects.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "program/program.h"
#include "store/master_guards.h"
#include "store/price_file.h"
#include "update/index_averages.h"
#include "update/industry_days.h"
#include "update/industry_list.h"

namespace zen {

Next ShowIndustryMenu(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    RunMasterGuards(r.files, p.market, p.tables, p.flags);

    ShowTitleBitmaps(r, p.console);
    PrintAt(con, 58, 3, 15, "業種");
    // Set before any choice is taken, since the averaging screen passes FDW on when it loads a
    // member's fields.
    p.app.modes.FDW = 1;
    p.app.modes.SFT = DailyRing;
    r.graphics.Box(Lx(p.console, 214), Ly(p.console, 120), Lx(p.console, 600), Ly(p.console, 408), 1);
    PrintAt(con, 24, 6, 7, "1　業種別株価日足　　自動作成更新");
    PrintAt(con, 24, 8, "2　日経平均225銘柄　 経済指標更新");
    PrintAt(con, 24, 10, "3　TOPIX  構成銘柄　 経済指標更新");
    PrintAt(con, 24, 13, "4  業種管理リスト　　更新日の確認");
    PrintAt(con, 24, 17, 6, "9　作業終了  (起動メニューに移行)");

    PrintAt(con, 23, 20, 7, "( ) ←  番号で指定 （ CR は不要）");
    con.Color(6);
    // Column 24 is the blank between the parentheses printed at column 23; the chosen digit is
    // echoed there.
    con.Locate(24, 20);
    con.ShowCursor(true);
    FlushKeyboard(r);
    int key;
    do key = r.keyboard.WaitKey();
    while (key != '1' && key != '2' && key != '3' && key != '4' && key != '9');
    con.ShowCursor(false);
    con.Print(std::string(1, static_cast<char>(key)));
    // Items 2 and 3 share one screen function, which tells them apart by this number alone.
    p.update.NN = key - '0';
    DeleteTitleBitmaps(r, p.console);

    switch (key) {
        case '1': return StartIndustryUpdate;
        case '2':
        case '3': return ComputeIndexFinancialAverages;
        case '4': return ShowIndustryList;
        // The key loop lets nothing else through, so this is the case of '9'.
        default: return p.screens[Screen::MainMenu];
    }
}

}  // namespace zen
