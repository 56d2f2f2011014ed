/*
 * Shows the registered stocks in pages of two columns and lets the user turn pages or pick what to
 * update. ShowUpdateStockList prepares the screen and the page count, then ListUpdateStockPage
 * draws from record LI and leaves the last record reached in RC. AskListPageAction works out the
 * page from RC and either sets a new LI for another drawing or leaves for the menu or the update
 * choice. LI and RC are thus the only link between drawing and prompting.
 */
#include "update/update_list.h"

#include <string>

#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "runtime/number_text.h"
#include "store/master_guards.h"
#include "store/master_record.h"
#include "update/stock_choice.h"

namespace zen {
namespace {

// Equals two columns of RowAfterColumn - FirstRow = 20 entries. Page numbers and LI are computed
// from it, so the three constants have to change together.
constexpr int PageSize = 40;
constexpr int FirstRow = 2;
constexpr int RowAfterColumn = 22;

// The rules above and below the entries.
void DrawListRules(Program& p) {
    const ConsoleState& cs = p.console;
    for (int y : {40, 42, 488}) p.rt.graphics.Line(Lx(cs, 10), Ly(cs, y), Lx(cs, 795), Ly(cs, y), 7);
}

void ClearListBand(Program& p) {
    rt::Console& con = p.rt.console;
    // The title and counts on row 0 are printed once per listing, so turning a page may clear only
    // the band of entries.
    con.SetTextWindow(FirstRow, 21);
    con.Color(7, 0);
    con.Cls();
    DrawListRules(p);
}

// Record n of file 1 for the listing. The master may hold fewer records than it had when it was
// counted: the listing then reads the last one counted, and a master shorter than that ends it.
bool ReadListedRecord(Program& p, int& n) {
    return AtSite(Site::BatchUpdateMasterRead, [&] {
        if (p.rt.files.TryGet(MasterFile, n)) return true;
        // n is the caller's loop variable: after the fallback the entry is printed under number IX
        // and the page ends there.
        n = p.market.IX;
        return p.rt.files.TryGet(MasterFile, n);
    });
}

// One entry of 39 columns at (col,row): number, code, kind letter, month-day of the last date,
// name, close, change text, volume.
void PrintListEntry(Program& p, int col, int row, int n, bool weekly) {
    rt::Console& con = p.rt.console;
    const StockMasterRecord r = MasterBuffer(p.rt.files, MasterFile);
    const float date = r.Get(weekly ? mf::WDT : mf::DT);
    con.Locate(col, row);
    con.Color(6);
    PrintUsing(con, "####", {n});
    con.Color(7);
    PrintUsing(con, " &  &", {r.Get(mf::CODE)});
    con.Color(5);
    con.Print(weekly ? "W" : "D");
    con.Color(4);
    // Keeps the last four digits of the date: 240315 prints as 315.
    PrintUsing(con, "####", {static_cast<int>(static_cast<std::int64_t>(date) % 10000)});
    con.Color(7);
    PrintUsing(con, "&    & ", {r.Get(mf::MEI)});
    con.Color(5);
    PrintUsing(con, "#####&    &#######", {r.Get(weekly ? mf::WF0 : mf::F0), r.Get(weekly ? mf::WSA : mf::DSA),
                                             r.Get(weekly ? mf::WD0 : mf::D0)});
}

// Declared ahead because this step and AskListPageAction each return the other.
Next ListUpdateStockPage(Program& p);

// The page number prompt: a number 1 to PGMAX, asked again until it is one.
int AskPageNumber(Program& p) {
    rt::Console& con = p.rt.console;
    UpdateChoiceState& c = p.update.choice;
    for (;;) {
        ClearRows(con, 23, 1);
        PrintAt(con, 10, 23, 7, "希望ページを");
        con.Color(5);
        PrintUsing(con, " 1 - ## ", {c.PGMAX});
        con.Color(7);
        con.Print("までの数値で指定して下さい ⇒ ");
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, 2);
        // The point is among the refused characters, so "2.5" is asked again instead of being cut
        // to 2.
        if (A.find_first_of(",*.+=/-") != std::string::npos) continue;
        const int page = static_cast<int>(rt::TextToNumber(A));
        if (page >= 1 && page <= c.PGMAX) return page;
    }
}

// The update choice: the kind of data to enter, then the stock to start at.
Next AskUpdateChoice(Program& p) {
    rt::Console& con = p.rt.console;
    ClearRows(con, 23, 1);
    p.app.menus.UP = 1;
    PrintAt(con, 12, 23, 7, "更新項目： [1] 日足　 [2] 週足　 [3] 信用取組み");
    FlushKeyboard(p.rt);
    int key;
    // '0' is accepted besides the three keys shown and takes the last branch, daily bars.
    do key = p.rt.keyboard.WaitKey();
    while (key < '0' || key > '3');
    // This is what carries the kind past the stock prompt: with SHEN 0 the way on leads through
    // ResetUpdateState, which zeroes the FDW set below.
    p.update.choice.ANS_s = std::string(1, static_cast<char>(key));
    ScreenModes& s = p.app.modes;
    if (key == '2') {
        s.FDW = 2;
        s.SFT = 16;
    } else if (key == '3') {
        s.FDW = 3;
    } else {
        s.FDW = 1;
        s.SFT = 1;
    }
    return AskStockNumberOrCode;
}

// The prompt at the end of a page; RC is the last record the page reached.
Next AskListPageAction(Program& p) {
    rt::Console& con = p.rt.console;
    UpdateChoiceState& c = p.update.choice;
    const int IX = p.market.IX;
    const int RC = p.market.RC;
    // RC 40 gives page 1 and RC 41 gives page 2.
    c.PAGE = (RC - 1) / PageSize + 1;
    con.Locate(72, 0);
    con.Color(7);
    PrintUsing(con, "p ##/##", {c.PAGE, c.PGMAX});
    ClearRows(con, 23, 1);
    const bool onePage = IX <= PageSize;
    const bool lastPage = !onePage && RC == IX;
    const bool firstPage = !onePage && !lastPage && c.PAGE == 1;
    // Only keys in this string end the wait, so it has to agree with the hints printed: CR joins
    // when records follow, the space when there is a page before.
    std::string keys = "912";
    con.Color(7);
    if (onePage) {
        PrintAt(con, 26, 23, "終了:メニュー=[9]      更新=[1]");
        keys = "91";
    } else if (firstPage) {
        PrintAt(con, 14, 23, "メニュー=[9]    更新=[1]    頁指定=[2]    次頁=");
    } else if (lastPage) {
        PrintAt(con, 12, 23, "メニュー=[9]    更新=[1]    頁指定=[2]    前頁=[SPC]");
    } else {
        PrintAt(con, 6, 23, "メニュー=[9]    更新=[1]    頁指定=[2]    前頁=[SPC]    次頁=");
    }
    if (!onePage && !lastPage) {
        con.Color(4);
        con.Print(" CR");
        keys += '\r';
    }
    if (!onePage && !firstPage) keys += ' ';
    FlushKeyboard(p.rt);
    int key;
    // Codes above 255 are ruled out before the cast, which would fold them onto characters: 313
    // would become '9'.
    do key = p.rt.keyboard.WaitKey();
    while (key > 255 || keys.find(static_cast<char>(key)) == std::string::npos);
    switch (key) {
        case '9': return p.screens[Screen::UpdateMenu];
        case '1': return AskUpdateChoice;
        // Page 3 starts at (3 - 1) * 40 + 1 = 81.
        case '2': c.LI = (AskPageNumber(p) - 1) * PageSize + 1; break;
        // The space is accepted only from page 2 on, so LI is at least 1; from page 3 it is 41.
        case ' ': c.LI = (c.PAGE - 2) * PageSize + 1; break;
        // Enter is accepted only while RC is below IX, so a record follows.
        default: c.LI = RC + 1; break;
    }
    return ListUpdateStockPage;
}

Next ListUpdateStockPage(Program& p) {
    ClearListBand(p);
    const bool weekly = p.app.modes.FDW == 2;
    const int IX = p.market.IX;
    int col = 0;
    int row = FirstRow;
    for (int n = p.update.choice.LI; n <= IX; ++n) {
        // A stock left out of the weekly list takes no row, so a weekly page can span more than 40
        // record numbers.
        if (weekly && p.tables.attr.DWW(n) == 0) continue;
        if (!ReadListedRecord(p, n)) break;
        PrintListEntry(p, col, row, n, weekly);
        ++row;
        if (n == IX) break;
        if (row < RowAfterColumn) continue;
        if (col == 0) {
            col = 40;
            row = FirstRow;
            continue;
        }
        // Both columns are full; n is the last entry shown, and Enter continues after it.
        p.market.RC = n;
        return AskListPageAction;
    }
    // Reached when the records run out or cannot be read. RC = IX marks the last page even if the
    // final records were skipped.
    p.market.RC = IX;
    return AskListPageAction;
}

}  // namespace

int RemainingCapacity(std::uint64_t freeBytes, int IX) {
    // Dividing before the cast keeps the largest 64-bit count within the signed range. 600 bytes
    // give 99; fewer than 12 give less than 1 and so 0.
    const std::int64_t room = static_cast<std::int64_t>(freeBytes / 6) - 1;
    if (room < 1) return 0;
    // Caps the total at IDX, which also keeps the value returned below within an int.
    if (room + IX > IDX) return IDX - IX;
    return static_cast<int>(room);
}

Next ShowUpdateStockList(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);
    UpdateChoiceState& c = p.update.choice;
    const int IX = p.market.IX;
    // Rounds up: 85 stocks need 2 + 1 = 3 pages, 80 need 2.
    c.PGMAX = IX / PageSize + (IX % PageSize != 0 ? 1 : 0);
    p.market.RC = 1;
    int room = 0;
    try {
        const std::string& KD = p.market.KD;
        room = RemainingCapacity(p.rt.home.FreeSpace(KD.empty() ? 'C' : KD[0]), IX);
    } catch (const rt::RuntimeError&) {
        room = 0;  // a drive that does not answer takes no more stocks
    }
    PrintAt(con, 4, 0, 5, "登録銘柄リスト");
    con.Locate(22, 0);
    con.Color(7);
    PrintUsing(con, "登録件数= ####", {IX});
    con.Color(5);
    PrintUsing(con, "   残登録可能件数=######", {room});
    c.LI = 1;
    return ListUpdateStockPage;
}

}  // namespace zen
