/*
 * Draws the update menu and turns one key into the next screen. Mode fields are cleared first and
 * the guards run before the panel is drawn; the chosen item then sets fields such as SFT, FDW and
 * HIN, which carry the choice over to screens that several items share. No stored prices are
 * updated here.
 */
#include "app/menus.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/sub_menu_frame.h"
#include "console/target_choice.h"
#include "console/window_frame.h"
#include "program/program.h"
#include "store/master_guards.h"

namespace zen {

Next ShowUpdateMenu(Program& p) {
    rt::Console& con = p.rt.console;
    FlushKeyboard(p.rt);
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    MenuModes& m = p.app.menus;
    // HIN, set to 1 by item 1, would otherwise still be set when item 4 opens the same list.
    m.SP = m.ST = m.MUP = m.FG = m.UP = m.WAT = m.FAMS = m.YP = m.HIN = 0;
    p.app.modes.FLG = 0;

    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);

    DrawSubMenuFrame(p.rt, p.console, "更新");
    p.rt.graphics.Box(Lx(p.console, 210), Ly(p.console, 110), Lx(p.console, 590),
                      Ly(p.console, 431), 1);
    PrintAt(con, 24, 6, 5, "0　Vexmora2受信データ→ 日足更新");
    PrintAt(con, 24, 8, 7, "1　株価日足データ ･･･ 手入力更新");
    PrintAt(con, 24, 10, "2　株価週足データ ･････ 一括更新");
    PrintAt(con, 24, 12, "3　信用取組データ ･････ 一括更新");
    PrintAt(con, 24, 14, "4　登録銘柄リスト ･････････ 表示");
    PrintAt(con, 24, 16, "5　更新株価データ ･･･ 閲覧・修正");
    PrintAt(con, 24, 18, 6, "9  終  了　    （起動メニュー）");

    con.ShowCursor(true);
    PrintAt(con, 22, 21, 7, "（ ）←  番号で指定 （ CR は不要）");
    // The full-width bracket takes columns 22 and 23, so the cursor waits at 24, between the
    // brackets.
    con.Color(6);
    con.Locate(24, 21);

    ScreenModes& s = p.app.modes;
    const ScreenTable& screens = p.screens;
    switch (TakeSubMenuKey(p.rt, p.console, "0123459")) {
        case '0':
            s.SFT = 1;
            s.FDW = 1;
            return screens[Screen::ReceivedPriceImport];
        case '1':
            s.SFT = 1;
            s.FDW = 1;
            m.HIN = 1;
            return screens[Screen::UpdateStockList];
        case '2':
            s.SFT = 16;
            s.FDW = 2;
            return screens[Screen::BatchUpdate];
        case '3':
            // SFT is not set here and keeps its earlier value; FDW 3 against 2 tells the shared
            // entry which item was chosen.
            s.FDW = 3;
            return screens[Screen::BatchUpdate];
        case '4':
            s.FDW = ChooseDailyWeeklyTarget(p.rt, false, screens[Screen::MainMenu]);
            return screens[Screen::UpdateStockList];
        case '5': return screens[Screen::CorrectionMenu];
        // Of the keys in the list, only 9 gets here.
        default: return screens[Screen::MainMenu];
    }
}

}  // namespace zen
