#include "app/menus.h"
#include "app/pending_screen.h"
#include "app/program.h"
#include "console/image_objects.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/window_frame.h"

namespace zen {
namespace {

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
    const ConsoleState& cs = p.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    ScreenModes& s = p.app.modes;
    MenuModes& m = p.app.menus;
    s.FDW = 0;
    m.EM = m.SFG = m.SLAM = m.ABNM = m.CORCT = m.FML = 0;

    RunMasterGuards(p);

    p.rt.graphics.FillBox(Lx(cs, 20), Ly(cs, 18), Lx(cs, 779), Ly(cs, 508), 0);
    FlushKeyboard(p.rt);
    ShowTitleBitmaps(p.rt, p.console);
    con.Color(15, 0);
    PrintAt(con, 58, 3, "修正");
    con.Color(7);
    m.CODE = m.X = m.COT = m.FM0 = m.SUP = m.DUP = 0;
    s.PT = 0;
    p.market.FDL = 0;
    m.FAMS = 1;

    DrawLeftPanel(p);
    DrawRightPanel(p);
    PrintAt(con, 26, 21, 7, "番号で指定 （ CR 不要）⇒ ");
    con.ShowCursor(true);
    con.Locate(52, 21);

    int key = 0;
    while (!((key >= '0' && key <= '7') || key == '9')) key = p.rt.keyboard.WaitKey();
    DeleteTitleBitmaps(p.rt, p.console);
    con.SetTextWindow(0, 24);
    con.Cls();

    switch (key) {
        case '0':
            s.FDW = 1;
            s.SFT = 1;
            m.EM = 0;
            return NotYetAvailable(p, "日足データの閲覧修正", ShowDataCorrectionMenu);
        case '1':
            s.FDW = 2;
            s.SFT = 16;
            m.EM = 0;
            return NotYetAvailable(p, "週足データの閲覧修正", ShowDataCorrectionMenu);
        case '2':
            m.EM = 1;
            return NotYetAvailable(p, "業績データの更新修正", ShowDataCorrectionMenu);
        case '3':
            s.FDW = 3;
            m.SFG = 1;
            return NotYetAvailable(p, "信用データの閲覧修正", ShowDataCorrectionMenu);
        case '4':
            s.FDW = 0;
            m.SLAM = 1;
            m.EM = 1;
            return NotYetAvailable(p, "銘柄リスト→選択修正", ShowDataCorrectionMenu);
        case '5': return NotYetAvailable(p, "銘柄の並べ替え・整列", ShowDataCorrectionMenu);
        case '6': return NotYetAvailable(p, "株価信用データの削除", ShowDataCorrectionMenu);
        case '7':
            m.ABNM = 1;
            return NotYetAvailable(p, "異常桁数値発生の訂正", ShowDataCorrectionMenu);
        default: return ShowMainMenu;
    }
}

}  // namespace zen
