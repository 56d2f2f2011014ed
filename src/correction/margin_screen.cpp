/*
 * Shows the 24 margin weeks of the stock in market.RC, twelve to a screen, and runs the command
 * line below them. Drawing goes one way: the entry clears the screen, the header resets to the
 * first screen, the table prints its rows and ends in the command line, which waits for a key.
 * Edits and page turns come back in at whichever of these steps has to be redrawn. The screen
 * number, the daily view flag and FLGS carry what the next step must know.
 */
#include "correction/margin_screen.h"

#include <string>

#include "console/entry_check.h"
#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "correction/margin_edits.h"
#include "correction/stepping.h"
#include "correction/stock_prompts.h"
#include "program/program.h"
#include "runtime/number_text.h"
#include "store/margin_table.h"
#include "store/price_file.h"
#include "store/price_series.h"

namespace zen {
namespace {

// Any value other than 2 or 3 is labelled Prime.
const char* MarketLabel(float SHIJO) {
    if (SHIJO == 2) return "Standard";
    if (SHIJO == 3) return "Growth";
    return "Prime";
}

// "6" and the ends of the register: the correction list from its first stock in margin mode.
Next ToMarginList(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    p.app.menus.SFG = 1;
    p.app.modes.FDW = 3;
    return p.screens[Screen::CorrectionStockList];
}

}  // namespace

// Both screens use rows 8-19: No. 1 gives 1 + 7 = 8 on the first, No. 13 gives 13 - 5 = 8 on the
// second.
int MarginEntryRow(const Program& p, int n) { return p.correction.marginScreen.page == 1 ? n + 7 : n - 5; }

// The two difference columns compare a week with the one before it, index i - 1. No. 24 is index 1
// and has none, so nine blanks are printed, which also cover the digits of an earlier drawing. The
// last column takes closes 127 to 150 from whatever series is in bars, so that has to be loaded
// beforehand.
void PrintMarginEntry(Program& p, int n, int row) {
    rt::Console& con = p.rt.console;
    const MarginTable& m = p.series.margin;
    const int i = 25 - n;
    con.Locate(7, row);
    con.Color(5);
    PrintUsing(con, "##  ", {n});
    con.Color(7);
    PrintUsing(con, "##/##  ######.# ", {m.M1(i), m.D1(i), m.UN(i)});
    con.Color(3);
    if (i > 1) PrintUsing(con, "#######.#", {m.UN(i) - m.UN(i - 1)});
    else con.Print("         ");
    con.Color(7);
    PrintUsing(con, " #######.# ", {m.KN(i)});
    con.Color(6);
    if (i > 1) PrintUsing(con, "#######.#", {m.KN(i) - m.KN(i - 1)});
    else con.Print("         ");
    con.Color(7);
    PrintUsing(con, " ######.### ", {m.RT(i)});
    con.Color(4);
    PrintUsing(con, "  #####", {p.series.bars.F(126 + i)});
}

Next ShowMarginCorrection(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    // Cleared so that a request left over from an earlier editing does not open the number prompt
    // at once.
    p.app.menus.FLGS = 0;
    // A later margin update by hand reads the block again rather than take this screen's copy.
    p.series.margin.FGS = 0;
    return ShowMarginHeader(p);
}

Next ShowMarginHeader(Program& p) {
    rt::Console& con = p.rt.console;
    const int RC = p.market.RC;
    con.Locate(28, 1);
    con.Color(7);
    con.Print("No.");
    PrintUsing(con, "####: ", {RC});
    con.Color(4);
    PrintUsing(con, "&  & ", {p.tables.index.CD(1, RC)});
    con.Color(6);
    con.PrintSjis(p.tables.index.NA(1, RC));
    con.Locate(55, 1);
    con.Color(13);
    PrintUsing(con, " &      & ", {MarketLabel(p.tables.attr.SHIJO(RC))});
    con.Locate(31, 4);
    con.Color(5);
    PrintUsing(con, "&      &データの修正", {rt::Utf8ToCp932("信用取組")});
    p.correction.marginScreen.page = 1;
    return ShowMarginTable(p);
}

Next ShowMarginTable(Program& p) {
    rt::Console& con = p.rt.console;
    con.Locate(21, 6);
    con.Color(7);
    PrintUsing(con, "&  &                &  &              &       &   株価",
               {rt::Utf8ToCp932("売残"), rt::Utf8ToCp932("買残"), rt::Utf8ToCp932("買/売比率")});
    const int first = p.correction.marginScreen.page == 1 ? 1 : 13;
    for (int n = first; n < first + 12; ++n) PrintMarginEntry(p, n, MarginEntryRow(p, n));
    return RunMarginCommandLine(p);
}

Next RunMarginCommandLine(Program& p) {
    rt::Console& con = p.rt.console;
    MarginScreenState& ms = p.correction.marginScreen;
    MenuModes& m = p.app.menus;
    FlushKeyboard(p.rt);
    // FLGS is a request for one time: it is taken back before the editing starts, or every later
    // return here would open it again.
    if (m.FLGS != 0) {
        m.FLGS = 0;
        return ModifyMarginEntry(p);
    }
    for (;;) {
        con.Locate(2, 22);
        con.Color(7);
        PrintUsing(con,
                   ms.page == 1 ? "9)menu 1)挿入 2)削除 3)修正 画面2=[SPC] 4)変更 5)&  & 6)List 前=[BS] 次="
                                : "9)menu 1)挿入 2)削除 3)修正 画面1=[SPC] 4)変更 5)&  & 6)List 前=[BS] 次=",
                   {rt::Utf8ToCp932("日足")});
        con.Color(4);
        con.Print("CR");
        con.Color(7);
        // In the daily view the edit commands and key 5 are blanked out. The line starts at column
        // 2 and its menu item takes seven, so the three edits begin at 9; key 5 stands at 49.
        if (ms.dailyView) {
            BlankAt(con, 9, 22, 20);
            BlankAt(con, 49, 22, 6);
        }
        // Keys 1 to 3 are swallowed while the daily view lasts. The first other key ends the view,
        // whatever it does.
        int key = p.rt.keyboard.WaitKey();
        while (ms.dailyView && key >= '1' && key <= '3') key = p.rt.keyboard.WaitKey();
        ms.dailyView = false;
        switch (key) {
            case rt::key::Enter:
                // RC is moved before it is tested, so beyond either end it stands one outside the
                // register and no stock may be read with it; both ends lead to the list. FBAK
                // tells the stepping the direction: 2 forward, 0 back.
                if (++p.market.RC > p.market.IX) return ToMarginList(p);
                p.correction.FBAK = 2;
                return StepMarginStock;
            case rt::key::Backspace:
                if (--p.market.RC < 1) return ToMarginList(p);
                p.correction.FBAK = 0;
                return StepMarginStock;
            case '9': return p.screens[Screen::CorrectionMenu];
            case '6': return ToMarginList(p);
            case '1': return InsertMarginEntry(p);
            case '2': return DeleteMarginEntry(p);
            case '3': return ModifyMarginEntry(p);
            case rt::key::Space:
                // Clears rows 5-21, which covers the column heading and all twelve weeks but
                // leaves the stock's name above.
                ClearRows(con, 5, 17);
                ms.page = ms.page == 1 ? 2 : 1;
                return ShowMarginTable(p);
            case '4':
                if (m.FAMS == 0) return p.screens[Screen::HandEntryStockPrompt];
                return PromptOtherMarginStock(p);
            case '5':
                // Set after the flag was cleared above, so it lasts until the command line comes
                // up again under the redrawn screen.
                ms.dailyView = true;
                p.app.modes.SFT = DailyRing;
                ReadPriceSeries(p.rt.files, p.flags, p.series.DKR, DailyRing, p.series.bars);
                return ShowMarginCorrection(p);
            default: break;
        }
    }
}

// Takes a registration number or a stock code and repeats until it names a stock that can be
// shown. Both ways must leave the registration number in CODE, which is then checked once for
// both.
Next PromptOtherMarginStock(Program& p) {
    rt::Console& con = p.rt.console;
    MenuModes& m = p.app.menus;
    // The Prime market's numbers below 3 are its index averages; both wordings refuse them.
    bool firstWording = p.market.SIJO == 1;
    for (;;) {
        // The second wording is longer, so its entry field begins two columns further right.
        const int col = firstWording ? 63 : 65;
        con.Color(7, 0);
        ClearRows(con, 23, 1);
        PrintAt(con, 15, 23, 7,
                firstWording ? "修正登録番号(3-999) or 銘柄コード, 中止=[9] ⇒ "
                             : "修正登録番号(1000未満) or 銘柄コード, 中止=[9] ⇒ ");
        std::string A;
        do {
            con.Color(7);
            BlankAt(con, col, 23, 4);
            con.Locate(col, 23);
            con.Color(6);
            A = EnterAtCursor(p.rt, p.console, 4);
        } while (EntryRefused(A, true) || A.empty());
        // Tested before the entry is read as a number, so a lone 9 always cancels.
        if (A == "9") {
            con.Color(7, 0);
            ClearRows(con, 21, 3);
            return RunMarginCommandLine(p);
        }
        // A final letter A or a value above 1000 means a code, anything else a registration
        // number. A small letter is made a capital before the search, 130a becoming 130A.
        const bool code = A.back() == 'a' || A.back() == 'A' || rt::TextToNumber(A) > 1000;
        if (code) {
            // FAMS is 2 only while the search runs and goes back to 1 on both outcomes.
            m.FAMS = 2;
            const bool found = LookUpCodeForCorrection(p, A.back() == 'a' || A.back() == 'A' ? A.substr(0, 3) + "A" : A);
            m.FAMS = 1;
            if (!found) {
                firstWording = false;
                continue;
            }
        } else {
            m.CODE = static_cast<int>(rt::TextToNumber(A));
        }
        if (m.CODE < 3 || m.CODE > p.market.IX) continue;
        // Stocks whose SFLG is 0 are refused, as the margin list leaves them out.
        if (p.tables.attr.SFLG(m.CODE) == 0) continue;
        // RC changes only once every check has passed, so a refused entry or a cancel leaves the
        // current stock in place.
        p.market.RC = m.CODE;
        ReadMarginStock(p);
        return ShowMarginCorrection(p);
    }
}

}  // namespace zen
