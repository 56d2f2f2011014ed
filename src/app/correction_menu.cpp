/*
 * Shows the data correction menu in two panels, takes one digit and turns it into the next screen
 * plus the mode values that screen starts from. On entry the modes kept in the shared program
 * state are cleared and the master guards run, before the frame and panels are drawn. The row of
 * CorrectionItems with the pressed key supplies what is handed on, so a new item needs a panel
 * text, a row and its digit among the accepted keys.
 */
#include "app/menus.h"

#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/sub_menu_frame.h"
#include "console/window_frame.h"
#include "program/program.h"
#include "store/master_guards.h"

namespace zen {
namespace {

// The screen an item opens and the correction modes it starts with (the menu cleared them all on
// entry).
struct CorrectionItem {
    char key;
    Screen entry;
    int FDW, SFT, EM, SFG, SLAM, ABNM;
};

constexpr Screen List = Screen::CorrectionStockList;
constexpr CorrectionItem CorrectionItems[] = {
    {'0', List, 1, 1, 0, 0, 0, 0},
    {'1', List, 2, 16, 0, 0, 0, 0},
    {'2', List, 0, 0, 1, 0, 0, 0},
    {'3', List, 3, 0, 0, 1, 0, 0},
    {'4', List, 0, 0, 1, 0, 1, 0},
    {'5', Screen::StockSortMenu, 0, 0, 0, 0, 0, 0},
    {'6', Screen::BulkDeletion, 0, 0, 0, 0, 0, 0},
    {'7', List, 0, 0, 0, 0, 0, 1},
};

void DrawLeftPanel(Program& p) {
    rt::Console& con = p.rt.console;
    const ConsoleState& cs = p.console;
    p.rt.graphics.FillBox(Lx(cs, 150), Ly(cs, 130), Lx(cs, 335), Ly(cs, 152), 1);
    p.rt.graphics.Box(Lx(cs, 105), Ly(cs, 115), Lx(cs, 365), Ly(cs, 385), 1);
    PrintAt(con, 17, 6, 7, "データ閲覧,修正");
    PrintAt(con, 12, 8, "0　日足データの閲覧修正");
    PrintAt(con, 12, 10, "1　週足データの閲覧修正");
    PrintAt(con, 12, 12, "2　業績データの更新修正");
    PrintAt(con, 12, 14, "3　信用データの閲覧修正");
    PrintAt(con, 12, 16, "4　銘柄リスト→選択修正");
}

void DrawRightPanel(Program& p) {
    rt::Console& con = p.rt.console;
    const ConsoleState& cs = p.console;
    p.rt.graphics.FillBox(Lx(cs, 470), Ly(cs, 130), Lx(cs, 665), Ly(cs, 152), 1);
    p.rt.graphics.Box(Lx(cs, 425), Ly(cs, 115), Lx(cs, 685), Ly(cs, 385), 1);
    // This heading names no colour and takes the 7 that the left panel ended with, so the left
    // panel has to be drawn first.
    PrintAt(con, 49, 6, "データ整列,削除");
    PrintAt(con, 44, 8, "5　銘柄の並べ替え・整列");
    PrintAt(con, 44, 10, "6  株価信用データの削除");
    PrintAt(con, 46, 11, 1, "(株価等の桁調整初期化)");
    PrintAt(con, 44, 12, 7, "7  異常桁数値発生の訂正");
    PrintAt(con, 44, 16, 6, "9　終了 (起動メニュ－）");
}

}  // namespace

Next ShowDataCorrectionMenu(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    ScreenModes& s = p.app.modes;
    MenuModes& m = p.app.menus;
    s.FDW = s.SFT = 0;
    // CORCT and FML have no column in the item table, so this line alone resets them here. The
    // other modes stay 0 when the menu is left with '9'.
    m.EM = m.SFG = m.SLAM = m.ABNM = m.CORCT = m.FML = 0;

    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);

    FlushKeyboard(p.rt);
    DrawSubMenuFrame(p.rt, p.console, "修正");
    m.CODE = m.X = m.COT = m.FM0 = m.SUP = m.DUP = 0;
    s.PT = 0;
    p.market.FDL = 0;
    m.FAMS = 1;

    DrawLeftPanel(p);
    DrawRightPanel(p);
    PrintAt(con, 26, 21, 7, "番号で指定 （ CR 不要）⇒ ");
    con.ShowCursor(true);
    con.Locate(52, 21);

    const int key = TakeSubMenuKey(p.rt, p.console, "012345679");
    con.SetTextWindow(0, 24);
    con.Cls();
    // Key '1' matches the second row: the stock list opens with FDW 2, SFT 16 and the other four
    // modes 0.
    for (const CorrectionItem& item : CorrectionItems) {
        if (item.key != key) continue;
        m.SELA_s = std::string(1, item.key);
        s.FDW = item.FDW;
        s.SFT = item.SFT;
        m.EM = item.EM;
        m.SFG = item.SFG;
        m.SLAM = item.SLAM;
        m.ABNM = item.ABNM;
        return p.screens[item.entry];
    }
    // '9' is accepted but has no row, so it ends here with SELA_s unchanged.
    return p.screens[Screen::MainMenu];
}

}  // namespace zen
