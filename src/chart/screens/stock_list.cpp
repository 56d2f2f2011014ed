/*
 * Shows the current market's stocks page by page and turns each key into the next screen. Both
 * ways in ready the window, run the master guards and set the page count before a page is drawn.
 * market.RC is the shared position: the cursor keys and the page prompt write it, and the drawing
 * reads it. Each step is returned as a Next for the caller to run.
 */
#include "chart/screens/stock_list.h"

#include <string>

#include "chart/draw/stock_list_page.h"
#include "chart/screens/chart_entry.h"
#include "chart/screens/stock_prompt.h"
#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/number_text.h"
#include "store/master_guards.h"

namespace zen {
namespace {

constexpr std::string_view EmptyMasterMessage =
    "この市場には登録銘柄がありません.  メニュー=[9]";

// The page prompt. An empty entry leaves it for the list's keys.
Next PromptPage(Program& p) {
    rt::Console& con = p.rt.console;
    StockListState& s = p.chartEntry.list;
    for (;;) {
        con.SetTextWindow(23, 1);
        con.Cls();
        PrintAt(con, 14, 23, 7, rt::FormatUsing("希望ページを 1-## ", {s.PGMAX}));
        con.Print("までの数値で指定して下さい ⇒ ");
        const std::string& A = EnterAtCursor(p.rt, p.console, 2);
        if (A.empty()) return DrawStockListPage;
        if (ListEntryRefused(A)) continue;
        const int page = static_cast<int>(rt::TextToNumber(A));
        if (page < 1 || page > s.PGMAX) continue;
        // The cursor goes to the first entry of the page: with 120 stocks a page, page 3 gives 2 x
        // 120 + 1 = 241.
        p.market.RC = (page - 1) * ListPageSize + 1;
        s.HM = 0;
        return DrawStockListPage;
    }
}

// The list's window and state made ready and the master guarded, with the cursor on entry RC.
void OpenStockList(Program& p, int RC) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 8);
    con.Cls();
    con.SetTextWindow(2, 21);
    StockListState& s = p.chartEntry.list;
    s.HM = 0;
    s.MLST = 0;
    // The stock chosen next has not had its holding profit computed, whichever was charted last.
    p.chart.STKF = 0;
    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);
    // PGMAX is also the limit the page prompt accepts, so it is taken from IX once the guards have
    // run.
    s.PGMAX = StockListPages(p.market.IX);
    p.market.RC = RC;
    s.KDTA = RC;
}

}  // namespace

Next ShowStockList(Program& p) {
    OpenStockList(p, 1);
    return DrawStockListPage;
}

Next ShowStockListAtStock(Program& p) {
    // RC is passed by value, so the list opens at this stock whatever the guards do to the market.
    OpenStockList(p, p.market.RC);
    return DrawStockListPage;
}

Next DrawStockListPage(Program& p) {
    rt::Runtime& r = p.rt;
    StockListState& s = p.chartEntry.list;
    const int IX = p.market.IX;
    int& RC = p.market.RC;
    DrawListPage(r, p.tables, IX, RC, s, p.app.modes.WD_s);
    if (IX == 0) PrintAt(r.console, 6, 2, 6, EmptyMasterMessage);
    for (;;) {
        ShowListCursor(r, s, RC, IX);
        FlushKeyboard(r);
        const int key = r.keyboard.WaitKey();
        // With IX 0 there is no entry for RC to stand on, so the cursor keys and Enter do nothing;
        // the prompts and the menu key still answer.
        if (IX > 0) {
            if (auto move = ListCursorKey(key, RC, IX)) {
                RC = move->RC;
                if (move->drawPage) return DrawStockListPage;
                continue;
            }
            if (key == rt::key::Enter) return StartAnalysisAtStock;
        }
        switch (key) {
            case '1':
                r.console.SetTextWindow(23, 1);
                r.console.Cls();
                s.MLST = 1;
                // MLST has to be 1 before this call: the prompt returns nothing only while it is
                // 0, and the result is dereferenced without a test.
                return *PromptStockNumberOrCode(p);
            case '0':
            case '2':
                return PromptPage(p);
            case '9':
                return p.screens[Screen::MainMenu];
            default:
                break;
        }
    }
}

}  // namespace zen
