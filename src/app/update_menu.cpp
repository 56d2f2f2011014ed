#include "app/menus.h"
#include "app/pending_screen.h"
#include "app/program.h"
#include "console/image_objects.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/target_choice.h"
#include "console/window_frame.h"

namespace zen {

Next ShowUpdateMenu(Program& p) {
    rt::Console& con = p.rt.console;
    const ConsoleState& cs = p.console;
    FlushKeyboard(p.rt);
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    MenuModes& m = p.app.menus;
    m.SP = m.ST = m.MUP = m.FG = m.UP = m.WAT = m.FAMS = m.YP = m.HIN = 0;
    p.app.modes.FLG = 0;

    RunMasterGuards(p);

    p.rt.graphics.FillBox(Lx(cs, 20), Ly(cs, 18), Lx(cs, 779), Ly(cs, 508), 0);
    ShowTitleBitmaps(p.rt, p.console);
    con.Color(15, 0);
    PrintAt(con, 58, 3, "更新");
    con.Color(7);
    p.rt.graphics.Box(Lx(cs, 210), Ly(cs, 110), Lx(cs, 590), Ly(cs, 431), 1);

    PrintAt(con, 24, 6, 5, "0　Vexmora2受信データ→ 日足更新");
    PrintAt(con, 24, 8, 7, "1　株価日足データ ･･･ 手入力更新");
    PrintAt(con, 24, 10, "2　株価週足データ ･････ 一括更新");
    PrintAt(con, 24, 12, "3　信用取組データ ･････ 一括更新");
    PrintAt(con, 24, 14, "4　登録銘柄リスト ･････････ 表示");
    PrintAt(con, 24, 16, "5　更新株価データ ･･･ 閲覧・修正");
    PrintAt(con, 24, 18, 6, "9  終  了　    （起動メニュー）");

    con.ShowCursor(true);
    PrintAt(con, 22, 21, 7, "（ ）←  番号で指定 （ CR は不要）");
    con.Color(6);
    con.Locate(24, 21);

    int key = 0;
    while (!((key >= '0' && key <= '5') || key == '9')) key = p.rt.keyboard.WaitKey();
    DeleteTitleBitmaps(p.rt, p.console);

    ScreenModes& s = p.app.modes;
    switch (key) {
        case '0':
            s.SFT = 1;
            s.FDW = 1;
            return NotYetAvailable(p, "受信データの日足更新", ShowUpdateMenu);
        case '1':
            s.SFT = 1;
            s.FDW = 1;
            m.HIN = 1;
            return NotYetAvailable(p, "株価日足データの手入力更新", ShowUpdateMenu);
        case '2':
            s.SFT = 16;
            s.FDW = 2;
            return NotYetAvailable(p, "株価週足データの一括更新", ShowUpdateMenu);
        case '3':
            s.FDW = 3;
            return NotYetAvailable(p, "信用取組データの一括更新", ShowUpdateMenu);
        case '4':
            s.FDW = ChooseDailyWeeklyTarget(p.rt, p.console, false);
            return NotYetAvailable(p, "登録銘柄リスト", ShowUpdateMenu);
        case '5': return ShowDataCorrectionMenu;
        default: return ShowMainMenu;
    }
}

}  // namespace zen
