/*
 * Draws the trading-record menu and waits for one key, which picks the screen that runs next. Keys
 * outside the menu are ignored; an accepted one removes the title bitmaps and hides the cursor
 * before the next screen is returned, so a new way out has to do both as well. The sorts share one
 * screen function and are told apart by p.tradeScreens.SF.
 */
#include "portfolio/trade_record_menu.h"

#include <string>

#include "console/image_objects.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "portfolio/trade_record_entry.h"
#include "portfolio/trade_record_list.h"
#include "portfolio/trade_record_sort.h"
#include "program/program.h"

namespace zen {
namespace {

void DrawTradeRecordMenu(Program& p) {
    rt::Console& con = p.rt.console;
    const ConsoleState& cs = p.console;
    ShowTitleBitmapsHigh(p.rt, p.console);
    PrintAt(con, 58, 2, 15, "実績");
    p.rt.graphics.Box(Lx(cs, 205), Ly(cs, 86), Lx(cs, 590), Ly(cs, 410), 1);
    PrintAt(con, 24, 5, 7, "1　持株売買記録 ･･････ 閲覧");
    PrintAt(con, 24, 7, "　 登録済データ ･･････ 修正／更新");
    // This line and the next have no key of their own: modification and deletion are reached from
    // the list under key 1.
    PrintAt(con, 24, 9, " 　管理不要銘柄 ･･････ 削除 ");
    PrintAt(con, 24, 11, "2　新規売却銘柄 ･･････ 登録 ");
    PrintAt(con, 24, 13, "3　売却時年月順 ･･････ 整列");
    PrintAt(con, 24, 15, "4　銘柄コ－ド順 ･･････ 整列");
    PrintAt(con, 24, 17, 6, "9　実績終了 (起動メニューに移行)");
    PrintAt(con, 30, 19, 4, "[SPC] で持株メニュー");
    con.ShowCursor(true);
    PrintAt(con, 23, 21, 7, "( ) ←  番号で指定 （ CR は不要）");
    con.Color(6);
    // The cursor waits between the brackets, so the digit echoed by the key loop lands there in
    // colour 6.
    con.Locate(24, 21);
}

}  // namespace

Next ShowTradeRecordMenu(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, rt::TextRows);
    con.Color(7, 0);
    con.Cls();
    p.tradeScreens.AM = 0;
    p.tradeScreens.page.PLAST = 0;
    DrawTradeRecordMenu(p);
    // The keys are taken as they come: one typed ahead of the menu's drawing counts.
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Space) {
            DeleteTitleBitmaps(p.rt, p.console);
            con.ShowCursor(false);
            return p.screens[Screen::HoldingsMenu];
        }
        if (key != '1' && key != '2' && key != '3' && key != '4' && key != '9') continue;
        con.Print(std::string(1, static_cast<char>(key)));
        DeleteTitleBitmaps(p.rt, p.console);
        con.ShowCursor(false);
        switch (key) {
            case '1': return ShowTradeRecordList;
            case '2': return StartTradeRecordEntry;
            // SF has to be set before the sort runs: 2 asks for the order by sale month, 1 for the
            // order by code.
            case '3': p.tradeScreens.SF = 2; return SortTradeRecords;
            case '4': p.tradeScreens.SF = 1; return SortTradeRecords;
            default: return p.screens[Screen::MainMenu];
        }
    }
}

}  // namespace zen
