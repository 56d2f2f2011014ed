/*
 * Shows a three-way menu that reorders the registered stocks, then has the master rewritten to
 * match. One key picks the reordering: both moves to the front go through MoveToFront, which
 * reports progress on a screen of its own, and Enter sorts the tables directly. Whichever ran,
 * control then falls to the same rebuild. Escape leaves with no reordering done.
 */
#include "correction/stock_sort_menu.h"

#include "console/keyboard_helpers.h"
#include "console/rebuild_progress.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "store/code_sort.h"
#include "store/master_guards.h"

namespace zen {
namespace {

// The move's own screen: its heading, the stock being moved and the stocks making room for it.
void MoveToFront(Program& p, MarkedStocks OS) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    PrintAt(con, 20, 4, 7, "登録銘柄を指定のコード順に並べ替えます");
    PrintAt(con, 22, 8, 6,
            OS == MarkedStocks::Standard ? "名証銘柄をリスト前部に強制移動設定" : "／付加銘柄をリスト先頭強制移動設定");
    constexpr const char* Mask = "####:&   & &        &";
    MoveProgress progress;
    // Both callbacks hold references to p and con, so they are good only while this function runs.
    // The two labels are equally wide and share Mask, which keeps the two progress rows aligned.
    progress.moving = [&](int I, const std::string& code, const std::string& name) {
        PrintAt(con, 22, 12, 7, "移動設定銘柄 = ");
        con.Color(5);
        PrintUsing(con, Mask, {I, code, name});
        p.rt.keyboard.PresentThrottled();
    };
    progress.shifted = [&](int J, const std::string& code, const std::string& name) {
        PrintAt(con, 22, 14, 5, "並べ替え銘柄 = ");
        con.Color(4);
        PrintUsing(con, Mask, {J, code, name});
        p.rt.keyboard.PresentThrottled();
    };
    MoveMarkedStocksToFront(p.rt.files, p.tables, p.market.IX, OS, progress);
}

}  // namespace

Next RunStockSortMenu(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);
    // With one stock or none there is no order to change.
    if (p.market.IX <= 1) return p.screens[Screen::CorrectionMenu];

    PrintAt(con, 20, 2, 6, "登録銘柄を指定のコード順に並べ替えます");
    ClearRows(con, 5, 17);
    PrintAt(con, 20, 4, 15, " 移動銘柄設定の前に必ず普通整列を実施 ");
    PrintAt(con, 26, 7, {{7, "Ａ）コード順普通整列 ="}, {4, " CR"}});
    PrintAt(con, 26, 10, 7, "Ｂ）名証銘柄移動設定 =[1] ");
    PrintAt(con, 26, 13, "Ｃ）／印銘柄移動設定 =[2]");
    PrintAt(con, 28, 20, 6, "[Esc]で修正メニュー");
    // Keys typed ahead are dropped, so an earlier Enter cannot start the sort before the menu is
    // seen.
    FlushKeyboard(p.rt);
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Esc) return p.screens[Screen::CorrectionMenu];
        if (key == '1') MoveToFront(p, MarkedStocks::Standard);
        else if (key == '2') MoveToFront(p, MarkedStocks::Slashed);
        else if (key == rt::key::Enter) SortIndexByCode(p.tables, p.market.IX);
        else continue;
        break;
    }
    ShowRebuildInSortedOrder(p.rt, p.market, p.tables, p.flags);
    return p.screens[Screen::CorrectionMenu];
}

}  // namespace zen
