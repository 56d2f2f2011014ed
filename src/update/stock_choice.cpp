/*
 * Asks for a stock by registration number or code, turns the answer into a record number and hands
 * it to the next step. The list's prompt leaves the number in CODE, and StartUpdateAtStock rounds
 * it into RC; AskStockToUpdate sets RC itself and goes directly to the walk. SHEN selects the
 * wording of the list's prompt and also where StartUpdateAtStock leads, so it must be set before
 * the prompt and cleared on each way out. Steps return the next step instead of calling it.
 */
#include "update/stock_choice.h"

#include <cmath>
#include <string>

#include "console/code_not_registered.h"
#include "console/entry_check.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/number_text.h"
#include "store/record_view.h"
#include "update/manual_walk.h"
#include "update/received_codes.h"
#include "update/update_kind.h"

namespace zen {
namespace {

constexpr int FirstStockRecord = 28;  // records 1-27 are the index averages and the groups

// Searches from record 1 up, so the lowest record wins when a code occurs twice. Only the stored
// code is trimmed, X is compared as passed, and 0 can mean "none" because records start at 1.
int FindCode(const Program& p, const std::string& X) {
    for (int n = 1; n <= p.market.IX; ++n)
        if (TrimRight(p.tables.index.CD(1, n)) == X) return n;
    return 0;
}

bool StockNumberInRange(const Program& p, float CODE) {
    return CODE >= FirstStockRecord && CODE <= p.market.IX;
}

Next LeaveForUpdateMenu(Program& p) {
    // Cleared so that the list's next prompt does not open in its correction form.
    p.update.choice.SHEN = 0;
    return p.screens[Screen::UpdateMenu];
}

}  // namespace

Next AskStockNumberOrCode(Program& p) {
    rt::Console& con = p.rt.console;
    UpdateChoiceState& c = p.update.choice;
    for (;;) {
        ClearRows(con, 23, 1);
        if (c.SHEN == 0) {
            PrintAt(con, 18, 23, 7, "更新登録No(28-999) or 銘柄コード ⇒ ");
        } else {
            PrintAt(con, 15, 23, 7, "修正登録番号(1000未満) or 銘柄コード, ");
            con.Color(6);
            con.Print("中止=[9] ");
            con.Color(7);
            con.Print("⇒ ");
        }
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, 4);
        if (A.find_first_of("*-+=,") != std::string::npos) continue;
        if (A == "9") return LeaveForUpdateMenu(p);
        c.CODE = static_cast<float>(rt::TextToNumber(A));
        // Only values above 1000 are searched as codes; 1000 itself is still tested as a
        // registration number.
        if (c.CODE > 1000) {
            const auto found = FindStockCodeForUpdate(p, A);
            if (!found) continue;
            // The record found goes on without the range test that a typed number has to pass.
            c.CODE = static_cast<float>(*found);
            return StartUpdateAtStock;
        }
        if (StockNumberInRange(p, c.CODE)) return StartUpdateAtStock;
    }
}

Next AskCorrectionStockForUpdate(Program& p) {
    p.update.choice.SHEN = 1;
    return AskStockNumberOrCode;
}

Next StartUpdateAtStock(Program& p) {
    UpdateChoiceState& c = p.update.choice;
    // CODE is a single and may hold a fraction: 28.5 passes the range test and becomes record 29.
    p.market.RC = static_cast<int>(std::lround(c.CODE));
    p.app.modes.FLGP = 0;
    p.app.menus.UP = 1;
    p.app.FSELL = 0;
    p.update.entry.KPLS = 0;
    // The correction must bypass ResetUpdateState, which would set FDW to 0 and lose the kind
    // being corrected.
    if (c.SHEN != 0) {
        c.SHEN = 0;
        return BeginWalk;
    }
    return ResetUpdateState;
}

Next AskStockToUpdate(Program& p) {
    rt::Console& con = p.rt.console;
    UpdateChoiceState& c = p.update.choice;
    p.app.menus.FLGS = 0;
    p.app.menus.UP = 0;
    p.summary.FKR = false;
    for (;;) {
        con.SetTextWindow(0, 24);
        con.Color(7, 0);
        con.Cls();
        PrintAt(con, 18, 12, 7, "（現在登録済番号 = ");
        con.Color(5);
        PrintUsing(con, "28-#### ", {p.market.IX});
        con.Color(7);
        con.Print("）");
        PrintAt(con, 14, 10, "更新銘柄の登録番号(28-999) or 銘柄コード ⇒ ");
        std::string A;
        // A refused entry is blanked and typed again in place, whereas each continue further down
        // redraws the whole screen.
        do {
            BlankAt(con, 58, 10, 4);
            con.Locate(58, 10);
            con.Color(6);
            A = EnterAtCursor(p.rt, p.console, 4);
        } while (CheckEntryChars(p.console) != 0);
        if (A == "9") return LeaveForUpdateMenu(p);
        c.CODE = static_cast<float>(rt::TextToNumber(A));
        if (c.CODE > 1000) {
            // FindStockCodeForUpdate sets this back to 0 when it finds the code; after a miss it
            // is still 2 when the prompt returns.
            p.app.menus.UP = 2;
            const auto found = FindStockCodeForUpdate(p, A);
            if (!found) continue;
            c.CODE = static_cast<float>(*found);
        }
        // Applied to a found code as well, so a code belonging to records 1-27 is asked again
        // here.
        if (!StockNumberInRange(p, c.CODE)) continue;
        p.market.RC = static_cast<int>(std::lround(c.CODE));
        if (p.app.modes.FDW == 2 && p.market.RC == p.market.IX) return p.screens[Screen::UpdateMenu];
        return BeginWalk;
    }
}

std::optional<int> FindStockCodeForUpdate(Program& p, const std::string& X) {
    // Stays 0 on a miss too: this search reports through its empty result, and only the batch form
    // sets NFOUND to 1.
    p.update.choice.NFOUND = 0;
    if (const int n = FindCode(p, X)) {
        p.app.menus.UP = 0;
        return n;
    }
    ShowCodeNotRegistered(p.rt, X);
    return std::nullopt;
}

// On a miss RC and CODE keep the previous stock's values, so a caller has to look at NFOUND before
// using them.
void FindStockCodeForUpdateBatch(Program& p, const ReceivedCodeLookup& codes, const std::string& X) {
    const int n = codes.MarginLineStock(X);
    p.update.choice.NFOUND = n == 0 ? 1 : 0;
    if (n != 0) {
        p.update.choice.CODE = static_cast<float>(n);
        p.market.RC = n;
    }
}

void PrintConfirmKeys(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 30, 22, 7, "訂正=[BS]    　OK= ");
    con.Color(4);
    con.Print("CR");
}

void BackCorrectEntryLine(int& I, int& COT, int firstCOT) {
    --I;
    --COT;
    if (I < 1) {
        I = 1;
        COT = firstCOT;
    }
}

void FindNextStockName(Program& p) {
    UpdateChoiceState& c = p.update.choice;
    const StockAttributeTables& a = p.tables.attr;
    const int FDW = p.app.modes.FDW;
    c.NN_s.clear();
    // With RC at the last record the loop does not run and the name stays empty.
    for (int n = p.market.RC + 1; n <= p.market.IX; ++n) {
        // The walk's own rule: weekly bars are typed only for stocks that keep no daily bars.
        const bool visits = FDW == 2 ? a.DW(n) == 0 : FDW == 3 ? a.SFLG(n) != 0 : true;
        if (visits) {
            c.NN_s = p.tables.index.NA(1, n);
            return;
        }
    }
}

}  // namespace zen
