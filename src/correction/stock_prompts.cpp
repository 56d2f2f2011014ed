/*
 * Turns a typed registration number or stock code into CODE, the number of the stock to correct,
 * and returns the next screen or step instead of calling it. Numbers above 1000 and entries ending
 * in A go through one shared search of the code index; smaller numbers are checked against IX. A
 * rejected entry leads back to the same question, either inside the loop or by returning the
 * prompt itself.
 */
#include "correction/stock_prompts.h"

#include "console/code_not_registered.h"
#include "console/entry_check.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "correction/stepping.h"
#include "program/program.h"
#include "runtime/number_text.h"
#include "store/today.h"

namespace zen {
namespace {

// An entry ending in "a" or "A" is a code with "A" in its fourth place.
bool EndsInA(const std::string& A) { return !A.empty() && (A.back() == 'a' || A.back() == 'A'); }
// The letter is forced to a capital because the lookup compares exactly: "130a" becomes "130A". An
// entry under four characters keeps its own letter as well, "12a" giving "12aA".
std::string CodeWithA(const std::string& A) { return A.substr(0, 3) + "A"; }

}  // namespace

bool LookUpCodeForCorrection(Program& p, const std::string& code) {
    for (int n = 1; n <= p.market.IX; ++n) {
        if (p.tables.index.CD(1, n).substr(0, 4) != code) continue;
        p.app.menus.CODE = p.market.RC = n;
        return true;
    }
    ShowCodeNotRegistered(p.rt, code);
    rt::Console& con = p.rt.console;
    p.app.menus.AMCT = 0;
    con.Color(7, 0);
    BlankAt(con, 33, 2, 12);
    return false;
}

Next PromptStockToCorrect(Program& p) {
    rt::Console& con = p.rt.console;
    MenuModes& m = p.app.menus;
    ConsoleState& cs = p.console;
    for (;;) {
        m.FM0 = 0;
        cs.DFG = 0;
        cs.ICA = 1;
        con.Color(7, 0);
        ClearRows(con, 22, 2);
        m.AMCT = 1;
        PrintAt(con, 8, 22,
                {{7, "修正登録番号(1000未満) or 銘柄コード, "}, {5, "市場変更=[7] "}, {6, "中止=[9]"},
                 {7, " ⇒ "}});
        con.Locate(71, 22);
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, cs, 4);
        if (CheckEntryChars(cs) != 0) continue;
        if (EndsInA(A)) {
            if (!LookUpCodeForCorrection(p, CodeWithA(A))) continue;
        } else {
            if (A.empty()) continue;
            m.CODE = static_cast<int>(rt::TextToNumber(A));
            if (A == "7") {
                m.FSHU = 1;
                return p.screens[Screen::MarketChange];
            }
            if (A == "9") return p.screens[Screen::CorrectionMenu];
            // Entering 2500 first puts 2500 in CODE; a successful lookup replaces it with the
            // registration number, so the range test below then passes. Exactly 1000 still counts
            // as a registration number.
            if (m.CODE > 1000 && !LookUpCodeForCorrection(p, A)) continue;
            if (m.CODE < 1 || m.CODE > p.market.IX) continue;
        }
        p.market.RC = m.CODE;
        // SFG is tested before ABNM and so wins when both are set; EM changes no destination.
        if (m.SFG != 0) return StepMarginStock;
        if (m.ABNM != 0) return p.screens[Screen::SeriesToScale];
        if (m.EM != 0) m.EDUP = TodayYymmdd(*p.rt.clock);
        return RunBulkDeletion;
    }
}

Next PromptStockForDigitFix(Program& p) {
    rt::Console& con = p.rt.console;
    MenuModes& m = p.app.menus;
    // The numbers below 28 of the Prime market are its index averages and industry groups.
    const bool prime = p.market.SIJO == 1;
    // The entry column is where the prompt text ends: from column 16 it takes 38 columns with the
    // Prime range and 40 with the other.
    const int col = prime ? 54 : 56;
    const int lowest = prime ? 28 : 1;
    con.Color(7, 0);
    ClearPromptRow(con);
    con.SetTextWindow(0, 24);
    PrintAt(con, 16, 23, 7,
            prime ? "修正登録番号(28-999) or 銘柄コード ⇒ " : "修正登録番号(1000未満) or 銘柄コード ⇒ ");
    for (;;) {
        con.Locate(col, 23);
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, 4);
        if (EntryRefused(A, true)) {
            con.Color(7);
            BlankAt(con, col, 23, 4);
            continue;
        }
        if (EndsInA(A)) {
            // The lookup's message has overwritten row 23, so the prompt starts over to draw its
            // text again; refusals inside the loop blank just the four entry cells.
            if (!LookUpCodeForCorrection(p, CodeWithA(A))) return PromptStockForDigitFix;
            return p.screens[Screen::SeriesToScale];
        }
        m.CODE = static_cast<int>(rt::TextToNumber(A));
        if (m.CODE > 1000) {
            if (!LookUpCodeForCorrection(p, A)) return PromptStockForDigitFix;
            return p.screens[Screen::SeriesToScale];
        }
        if (m.CODE > p.market.IX || m.CODE < lowest) {
            con.Color(7);
            BlankAt(con, col, 23, 4);
            continue;
        }
        return p.screens[Screen::SeriesToScale];
    }
}

}  // namespace zen
