/*
 * Draws the holdings menu and turns one key into the next screen. ShowHoldingsMenu resets what an
 * earlier list left, makes sure the holdings are loaded, has DrawHoldingsMenu paint the screen,
 * then waits for a key it knows. The title bitmaps stay from the drawing until such a key comes,
 * and both ways out of the key loop delete them.
 */
#include "portfolio/holdings_menu.h"

#include <string>

#include "console/image_objects.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "portfolio/holding_registration.h"
#include "portfolio/holdings_edit.h"
#include "portfolio/holdings_list.h"
#include "program/program.h"

namespace zen {
namespace {

void DrawHoldingsMenu(Program& p) {
    rt::Console& con = p.rt.console;
    const ConsoleState& cs = p.console;
    con.Color(7);
    ShowTitleBitmapsHigh(p.rt, p.console);
    PrintAt(con, 58, 2, 15, "持株");
    p.rt.graphics.Box(Lx(cs, 205), Ly(cs, 89), Lx(cs, 590), Ly(cs, 396), 1);
    PrintAt(con, 24, 5, 7, "1　持株時価総額 ･･････ 評価");
    PrintAt(con, 24, 7, " 　登録済データ ･･････ 修正／更新");
    PrintAt(con, 24, 9, " 　管理不要銘柄 ･･････ 削除 ");
    PrintAt(con, 24, 11, "2　新規買い銘柄 ･･････ 登録");
    PrintAt(con, 24, 13, "3　銘柄コ－ド順 ･･････ 整列");
    PrintAt(con, 24, 16, 6, "9　持株終了 (起動メニューに移行)");
    PrintAt(con, 30, 19, 5, "[SPC] で実績メニュー");
    con.ShowCursor(true);
    PrintAt(con, 23, 21, 7, "( ) ←  番号で指定 （ CR は不要）");
    con.Color(6);
    // This is the blank between the brackets printed from column 23. The chosen digit is echoed
    // here in colour 6, so nothing may print or move the cursor after this.
    con.Locate(24, 21);
}

}  // namespace

Next ShowHoldingsMenu(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, rt::TextRows);
    con.Color(7, 0);
    con.Cls();
    HoldingsState& s = p.holdingScreens;
    s.totals.TC = s.totals.TG = s.totals.TL = 0;
    // With FDLS at 0, a sort chosen here comes back to the menu instead of going on to the list.
    s.FDLS = 0;
    // An empty result leaves before the menu is drawn, so there are no bitmaps to delete on this
    // way out.
    if (!p.flags.FSTF &&
        OpenAndLoadHoldings(p.rt.files, p.market.XD, p.holdings, p.flags) == HoldingsLoad::Empty)
        return p.screens[Screen::MainMenu];
    DrawHoldingsMenu(p);
    // The keys are taken as they come: one typed ahead of the menu's drawing counts.
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Space) {
            DeleteTitleBitmaps(p.rt, p.console);
            con.ShowCursor(false);
            return p.screens[Screen::TradeRecordMenu];
        }
        // Other keys are passed over without an echo, which leaves '9' as the one key for the
        // default case below.
        if (key != '1' && key != '2' && key != '3' && key != '9') continue;
        con.Print(std::string(1, static_cast<char>(key)));
        DeleteTitleBitmaps(p.rt, p.console);
        con.ShowCursor(false);
        switch (key) {
            case '1': return ShowHoldingsList;
            case '2': return StartHoldingRegistration;
            case '3': return SortHoldingsByCode;
            default: return p.screens[Screen::MainMenu];
        }
    }
}

}  // namespace zen
