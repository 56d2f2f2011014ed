/*
 * Lists the trade book in pages of 20 rows, the highest record number on top, and takes the keys
 * that turn the page or leave for modification, deletion or the menu. Each step returns the next
 * one to run: the start resets the page state, the printer fills the rows, and the key handler
 * changes the state and hands back to the printer. They share p.tradeScreens.page, whose LST is
 * the record on the top row and has to be set before a page is printed.
 */
#include "portfolio/trade_record_list.h"

#include <algorithm>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "portfolio/holdings_console.h"
#include "portfolio/trade_book.h"
#include "portfolio/trade_record_deletion.h"
#include "portfolio/trade_record_modification.h"
#include "portfolio/trade_record_row.h"
#include "program/program.h"
#include "runtime/files.h"

namespace zen {
namespace {

constexpr int PageRows = 20;

// The rule under the header and the two around the footer, drawn after the rows they touch,
// whose cells would paint over them.
void DrawListRules(Program& p) {
    const ConsoleState& cs = p.console;
    for (const int y : {22, 461, 485})
        p.rt.graphics.Line(Lx(cs, 10), Ly(cs, static_cast<float>(y)), Lx(cs, 795),
                           Ly(cs, static_cast<float>(y)), 7);
}

void PrintFooter(Program& p) {
    rt::Console& con = p.rt.console;
    con.Locate(8, 21);
    con.Color(4);
    PrintUsing(con, "持株売買記録(&        &)", {p.rt.clock->TodayText()});
    con.Locate(44, 21);
    con.Color(6);
    PrintUsing(con, "純益総額 ######,.### 万円", {p.tradeScreens.total.TGAIN});
    DrawListRules(p);
}

void PrintKeyLine(Program& p) {
    rt::Console& con = p.rt.console;
    const TradeListPage& g = p.tradeScreens.page;
    ClearRows(con, 23, 1);
    if (g.PLAST != 0) {
        PrintAt(con, 11, 23, 7, "終了:メニュー=[9]    修正=[1]    削除=[2]    第1頁=[BS]");
        return;
    }
    PrintAt(con, 11, 23, 7,
            g.RPG == 1 ? "終了:メニュー=[9]     修正=[1]    削除=[2]    次頁="
                       : "終了:メニュー=[9]  修正=[1]  削除=[2]  第1頁=[BS]  次頁=");
    con.Color(4);
    con.Print("CR");
}

// The end of a full page: counted, unless it is the last page shown again.
Next AdvanceTradeRecordPage(Program& p) {
    ClearRows(p.rt.console, 23, 1);
    TradeListPage& g = p.tradeScreens.page;
    if (g.PLAST == 0) ++g.RPG;
    return HandleTradeRecordListKeys;
}

// The page from record LST down: 20 rows, or down to record 1.
Next PrintTradeRecordPage(Program& p) {
    rt::Console& con = p.rt.console;
    TradeListPage& g = p.tradeScreens.page;
    // Only full pages count: 45 records give 2, and the 5 left over are reached through the last
    // page, which overlaps the one before.
    g.MXPG = p.trades.RMAX / PageRows;
    PrintAt(con, 3, 0, 7, "No.Code  銘柄名    買付   買値    株数 売却    売値     利益   利益率 年利率");
    ClearRows(con, 1, PageRows);
    int row = 0;
    for (int n = g.LST; n >= 1; --n) {
        PrintTradeRecordRow(p, n, ++row);
        if (row == PageRows) {
            // Enter continues from the record below this one. A page that reaches record 1 before
            // row 20 leaves ILAS and RPG as they were.
            g.ILAS = n;
            return AdvanceTradeRecordPage;
        }
    }
    return HandleTradeRecordListKeys;
}

}  // namespace

int TradeRecordRow(const Program& p, int n) {
    const int LST = p.tradeScreens.page.LST;
    // With LST at 45 the page holds 45 down to 26: record 45 gives row 1, 26 gives row 20 and 25
    // gives 0.
    if (n < 1 || n > LST || n <= LST - PageRows) return 0;
    return LST + 1 - n;
}

void PrintTradeRecordRow(Program& p, int n, int row) {
    rt::Console& con = p.rt.console;
    // The row shows what the file holds: the decode overwrites the entry in p.trades, so a change
    // not yet written is lost here.
    p.rt.files.Get(TradeBookFile, n);
    DecodeTradeRecord(p.rt.files, p.trades, n);
    const TradeRowText t = FormatTradeRow(p.trades(n));
    con.Locate(2, row);
    con.Color(6);
    con.PrintSjis(t.number);
    con.Color(t.margin ? 3 : 5);
    con.PrintSjis(t.code);
    con.Color(5);
    con.PrintSjis(t.body);
}

Next HandleTradeRecordListKeys(Program& p) {
    TradeListPage& g = p.tradeScreens.page;
    PrintFooter(p);
    // A book of fewer than 20 records arrives with RPG still 0; as page 1, its key line leaves out
    // the return to the first page.
    if (g.RPG == 0) g.RPG = 1;
    PrintKeyLine(p);
    FlushKeyboard(p.rt);
    for (;;) {
        switch (p.rt.keyboard.WaitKey()) {
            case rt::key::Enter:
                // With 45 records MXPG is 2: Enter on page 1 leads to 25 down to 6, and on page 2
                // to the last page, which shows 20 to 6 again above 5 to 1.
                if (g.RPG >= g.MXPG) {
                    // The last page: records 20 down to 1, or every record of a shorter book.
                    g.LST = std::min(PageRows, p.trades.RMAX);
                    g.PLAST = 1;
                } else {
                    g.LST = g.ILAS - 1;
                }
                return PrintTradeRecordPage;
            case rt::key::Backspace:
                g.RPG = 0;
                g.LST = p.trades.RMAX;
                g.PLAST = 0;
                return PrintTradeRecordPage;
            case '9': return p.screens[Screen::TradeRecordMenu];
            case '1':
                ClearRows(p.rt.console, 23, 1);
                return ModifyTradeRecord;
            case '2': return DeleteTradeRecord;
            default: break;
        }
    }
}

Next ShowTradeRecordList(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, rt::TextRows);
    con.ShowCursor(false);
    if (!p.flags.KFGF) OpenTradeRecordFiles(p.rt.files, p.market.XD, p.trades, p.flags);
    if (p.trades.RMAX == 0) {
        PrintAt(con, 21, 23, 6, "登録件数はゼロです [SPC]を押して下さい");
        FlushKeyboard(p.rt);
        p.rt.keyboard.WaitKey();
        return p.screens[Screen::TradeRecordMenu];
    }
    if (OpenAndLoadTradeBook(p) == TradeRecordsLoad::Empty) return p.screens[Screen::TradeRecordMenu];
    TradeListPage& g = p.tradeScreens.page;
    g.LST = p.trades.RMAX;
    g.RPG = 0;
    g.PLAST = 0;
    // Registering or modifying a record sets FCAL to 0, so the total is worked out again before
    // the footer prints it.
    if (p.tradeScreens.total.FCAL == 0) AggregateTradeBook(p);
    con.Color(7, 0);
    con.Cls();
    return PrintTradeRecordPage;
}

}  // namespace zen
