#include "registration/edit_menu.h"

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/sub_menu_frame.h"
#include "console/window_frame.h"
#include "program/program.h"
#include "registration/code_entry.h"
#include "registration/registration_list.h"
#include "console/stock_room.h"
#include "store/master_guards.h"
#include "store/open_flags.h"

namespace zen {
namespace {

void ResetWorkFlags(Program& p) {
    p.app.menus.SP = 0;
    p.app.menus.ST = 0;
    RegistrationState& g = p.registration;
    g.FW = g.RG = g.FGT = g.LST = g.FWK = 0;
}

// A transfer or a deletion may have left files 1 and 2 open on its own directories: they are
// closed, so that the guards open the current market's pair again.
void CloseOtherMasterPair(Program& p) {
    MarketState& m = p.market;
    if (m.TEN != 0) {
        m.TEN = 0;
        CloseEveryFile(p.rt.files, p.flags);
    }
    if (m.FDL != 0) {
        m.FDL = 0;
        CloseEveryFile(p.rt.files, p.flags);
    }
}

void DrawEditMenu(Program& p) {
    rt::Console& con = p.rt.console;
    DrawSubMenuFrame(p.rt, p.console, "編集");
    p.rt.graphics.Box(Lx(p.console, 220), Ly(p.console, 115), Lx(p.console, 580),
                      Ly(p.console, 420), 1);
    PrintAt(con, 25, 6, 7, "1  「ゼノバⅡ」への新規銘柄登録");
    PrintAt(con, 25, 7, 5, "    日  足 → 週足自動作成登録");
    PrintAt(con, 25, 9, 7, "2   登録銘柄データ････････転送");
    PrintAt(con, 25, 11, "3   登録銘柄データ････････削除");
    PrintAt(con, 25, 13, "4   日週足信用の最新登録日変更");
    PrintAt(con, 25, 17, 6, "9   終  了　  （起動メニュー）");
    PrintAt(con, 23, 21, 7, "（ ）←  番号で指定 （ CR は不要）");
    con.ShowCursor(true);
    con.Color(6);
    con.Locate(25, 21);
}

// Shows the disk-full message until a key other than Enter finds room again; Enter gives up.
bool WaitForRoom(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        p.registration.ZAN = RoomOnDrive(p.rt, p.market.KD);
        if (p.registration.ZAN > 0) return true;
        PrintAt(con, 28, 8, 5, "データディスクが満杯です");
        PrintAt(con, 24, 12, {{4, "CR "}, {7, "でメニューにもどります"}});
        if (p.rt.keyboard.WaitKey() == rt::key::Enter) return false;
    }
}

}  // namespace

Next ShowEditMenu(Program& p) {
    rt::Console& con = p.rt.console;
    FlushKeyboard(p.rt);
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    ResetWorkFlags(p);
    CloseOtherMasterPair(p);
    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);

    DrawEditMenu(p);
    const int key = TakeSubMenuKey(p.rt, p.console, "12349");
    con.ShowCursor(false);
    con.Color(7);
    switch (key) {
        case '1': return StartNewRegistration;
        case '2': return p.screens[Screen::StockTransfer];
        case '3': return p.screens[Screen::StockDeletion];
        case '4': return p.screens[Screen::LastUpdateDates];
        default: return p.screens[Screen::MainMenu];
    }
}

Next StartNewRegistration(Program& p) {
    rt::Console& con = p.rt.console;
    RegistrationState& g = p.registration;
    g.EAT = 0;
    con.SetTextWindow(0, 24);
    con.Cls();
    g.RG = 0;
    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);
    if (!WaitForRoom(p)) return ShowEditMenu;
    // A full master is refused at the code entry, not here: a weekly addition still fits.
    if (g.ZAN > IDX) g.ZAN = IDX;
    if (p.market.IX != 0) return ShowRegistrationList;
    return PromptNextStockCode;
}

}  // namespace zen
