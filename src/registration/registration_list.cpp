/*
 * Lists the registered stocks a page at a time and turns keys into the next page or the next
 * screen. The page drawer leaves the last position drawn in XMC, and the key handler works out the
 * page number and the next start from it. Each answer comes back as a ListStep, and
 * ShowRegistrationList keeps drawing until one arrives without a position. RG replaces the page
 * keys by the question that follows a registration, and EAT decides whether leaving sorts and
 * rebuilds.
 */
#include "registration/registration_list.h"

#include <optional>
#include <string>
#include <string_view>

#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/rebuild_progress.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "program/program.h"
#include "registration/code_entry.h"
#include "registration/edit_menu.h"
#include "console/stock_room.h"
#include "store/code_sort.h"
#include "store/master_guards.h"

namespace zen {
namespace {

// Five columns of 20 entries make the 100 of a page, and five times 16 fills an 80-column row; the
// three values have to change together.
constexpr int PageEntries = 100;
constexpr int ColumnEntries = 20;
constexpr int ColumnWidth = 16;
constexpr int FirstRow = 2;

// What the keys of a page lead to: the next page, a page that starts elsewhere, or a screen.
struct ListStep {
    std::optional<int> from;  // the position to draw from
    Next next;                // when there is no page to draw
};

// Positions count from 1, so 100 is still on page 1 and 101 opens page 2.
int PageOf(int position) { return (position - 1) / PageEntries + 1; }

void DrawHead(Program& p) {
    rt::Console& con = p.rt.console;
    const RegistrationState& g = p.registration;
    PrintAt(con, 2, 0, {{7, "銘柄リスト"}, {5, "("}, {6, "黄番号"}, {5, "は週足管理) "}});
    con.Color(7);
    PrintUsing(con, " 登録件数= ####", {p.market.IX});
    con.Color(6);
    PrintUsing(con, "  残登録可能件数=######", {g.ZAN});
    const ConsoleState& cs = p.console;
    for (float y : {24.f, 27.f, 503.f})
        p.rt.graphics.Line(Lx(cs, 0), Ly(cs, y), Lx(cs, 799), Ly(cs, y), 1);
}

// The room left: what the drive holds, but never more than the master can take.
int RoomLeft(Program& p) {
    const int room = RoomOnDrive(p.rt, p.market.KD);
    if (room < 1) return 0;
    return room > IDX - p.market.IX ? IDX - p.market.IX : room;
}

void DrawEntry(Program& p, int J, int col, int row) {
    rt::Console& con = p.rt.console;
    con.Locate(col, row);
    con.Color(p.tables.attr.DWW(J) != 0 ? 6 : 5);
    // Number, code, letter and name take 5, 4, 1 and 6 columns, exactly ColumnWidth, so a wider
    // mask would run into the next column.
    PrintUsing(con, "####.", {J});
    con.Color(4);
    PrintUsing(con, "&  &", {p.tables.index.CD(1, J)});
    con.Print("D");
    con.Color(7);
    PrintUsing(con, "&    &", {p.tables.index.NA(1, J)});
}

void ClearList(rt::Console& con) { ClearRows(con, 2, 22); }

void PrintKeyLine(rt::Console& con, int col, std::string_view line, std::string_view cr = {}) {
    ClearRows(con, 23, 1);
    PrintAt(con, col, 23, {{7, line}, {4, cr}});
}

int WaitListKey(Program& p) {
    FlushKeyboard(p.rt);
    return p.rt.keyboard.WaitKey();
}

Next LeaveRegistrationList(Program& p) {
    rt::Console& con = p.rt.console;
    ClearRows(con, 23, 1);
    // A single stock is in order already. Otherwise the index is sorted in memory first, since the
    // rebuild follows the sorted order.
    if (p.registration.EAT != 0 && p.market.IX != 1) {
        SortIndexByCode(p.tables, p.market.IX);
        ShowRebuildInSortedOrder(p.rt, p.market, p.tables, p.flags);
        return ShowEditMenu;
    }
    PrintAt(con, 24, 23, {{7, "確認が終われば "}, {4, "CR "}, {7, "を押して下さい"}});
    p.rt.keyboard.WaitKey();
    return ShowEditMenu;
}

// The page number: asked again until it is a whole page of the list.
int AskPageNumber(Program& p) {
    rt::Console& con = p.rt.console;
    const int PGMAX = p.registration.PGMAX;
    for (;;) {
        ClearRows(con, 23, 1);
        PrintAt(con, 14, 23, 7, "希望ページを");
        con.Color(5);
        PrintUsing(con, " 1 - ## ", {PGMAX});
        con.Color(7);
        con.Print("までの数値で指定して下さい ⇒ ");
        con.Color(6);
        const std::string& A = EnterAtCursor(p.rt, p.console, 3);
        // Refused before conversion: 1.5 would otherwise pass the range test and be cut down to
        // page 1.
        if (A.find_first_of(",*.+=/-") != std::string::npos) continue;
        const double page = rt::TextToNumber(A);
        if (page >= 1 && page <= PGMAX) return static_cast<int>(page);
    }
}

ListStep GoToPage(Program& p, int page) {
    // The first position of the page: page 3 starts at 201.
    p.registration.LST = (page - 1) * PageEntries + 1;
    return {p.registration.LST, {}};
}

// After a registration with its price history: go on registering, or end the work.
ListStep PostRegistrationPrompt(Program& p) {
    rt::Console& con = p.rt.console;
    RegistrationState& g = p.registration;
    for (;;) {
        ClearRows(con, 23, 1);
        PrintAt(con, 20, 23, {{7, "新規登録継続="}, {6, "[SPC]"}, {7, "       登録作業終了="}, {4, " CR"}});
        const int key = WaitListKey(p);
        if (key == rt::key::Enter) {
            // With RG left set, the next list would ask this question again instead of taking the
            // page keys.
            g.RG = 0;
            g.ID_s.clear();
            g.FGT = 1;
            return {std::nullopt, EndRegistrationWork};
        }
        if (key == rt::key::Space) return {std::nullopt, PromptNextStockCode};
    }
}

// The keys of the page whose last entry drawn is at XMC.
ListStep HandleRegistrationListKeys(Program& p) {
    rt::Console& con = p.rt.console;
    RegistrationState& g = p.registration;
    const int IX = p.market.IX;
    ClearRows(con, 23, 1);
    // Relies on XMC from the page just drawn; the first and last page tests below follow from it.
    g.PAGE = PageOf(g.XMC);
    if (g.RG != 0) return PostRegistrationPrompt(p);
    con.Locate(71, 0);
    con.Color(7);
    PrintUsing(con, "p##/##", {g.PAGE, g.PGMAX});
    const bool lastPage = g.PAGE == g.PGMAX;
    const bool firstPage = g.PAGE == 1;
    for (;;) {
        if (!lastPage && firstPage)
            PrintKeyLine(con, 16, "終了=[9]   新規登録=[SPC]   頁指定=[1]   次頁=", " CR");
        else if (!lastPage)
            PrintKeyLine(con, 8, "終了=[9]   新規登録=[SPC]   頁指定=[1]   前頁=[BS]   次頁=", "CR");
        else if (IX > PageEntries)
            PrintKeyLine(con, 16, "終了=[9]    頁指定=[1]    前頁=[BS]    新規登録=[SPC]");
        else
            PrintKeyLine(con, 20, "新規登録=[SPC]       終了:メニュー=[9]");
        for (;;) {
            const int key = WaitListKey(p);
            if (key == rt::key::Space) return {std::nullopt, PromptNextStockCode};
            if (key == '9') {
                // A one-page list with nothing registered in this work closes at once; the other
                // cases go through the sort or a last key press.
                if (lastPage && IX <= PageEntries && g.EAT == 0) return {std::nullopt, ShowEditMenu};
                return {std::nullopt, LeaveRegistrationList};
            }
            if (key == '1' && (!lastPage || IX > PageEntries)) {
                const int page = AskPageNumber(p);
                // The chosen page may be the short last one. With 130 stocks, page 2 draws 30
                // entries, and the other 70 places would still show page 1.
                ClearList(con);
                return GoToPage(p, page);
            }
            // No clearing is needed on the way back: a page before the last is full, and its 100
            // entries cover every place in use.
            if (key == rt::key::Backspace && !firstPage && (!lastPage || IX > PageEntries))
                return GoToPage(p, g.PAGE - 1);
            if (key == rt::key::Enter && !lastPage) {
                ClearList(con);
                return {g.XMC + 1, {}};
            }
            // The last page of a long list waits on; the others show their key line again.
            if (!(lastPage && IX > PageEntries)) break;
        }
    }
}

// Draws from `from` (at most IX) to the end of its page or of the list, and takes that page's
// keys.
ListStep DrawRegistrationListPage(Program& p, int from) {
    const int IX = p.market.IX;
    int J = from;
    for (int shown = 0;; ++J) {
        // Fills downwards, then to the right: the 21st entry has shown at 20 and lands at column
        // 16, row 2.
        DrawEntry(p, J, (shown / ColumnEntries) * ColumnWidth, FirstRow + shown % ColumnEntries);
        // The end is tested by equality, so a start beyond IX would run past it. Leaving before J
        // moves on keeps J at the last entry drawn, which XMC needs.
        if (J == IX || ++shown == PageEntries) break;
    }
    p.registration.XMC = J;
    return HandleRegistrationListKeys(p);
}

}  // namespace

Next ShowRegistrationList(Program& p) {
    rt::Console& con = p.rt.console;
    RegistrationState& g = p.registration;
    con.SetTextWindow(0, 24);
    con.Color(7);
    con.Cls();
    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);
    // Read after the guards have run, because they are handed the market state and the tables.
    const int IX = p.market.IX;
    if (IX == 0) return PromptNextStockCode;  // nothing registered to list
    // A part page counts as a whole one: 200 stocks give 2 pages, 201 give 3.
    g.PGMAX = IX / PageEntries + (IX % PageEntries != 0 ? 1 : 0);
    if (g.FW != 0) {
        g.LST = 1;
    } else if (IX > 70 && g.FGT != 0) {
        // Shows the end of the list, where the newest stocks stand: with 120 registered it draws
        // 50 to 120, 71 entries, which fit on one page. This start is not on a page boundary, but
        // RG keeps the paging keys away from it.
        g.LST = IX - 70;
        g.RG = 1;
    } else {
        g.LST = 1;
    }
    // Must be set before DrawHead, which prints it.
    g.ZAN = RoomLeft(p);
    DrawHead(p);
    // The head stays on the screen between pages; later rounds redraw the entries, the page number
    // and the key line.
    for (int from = g.LST;;) {
        const ListStep step = DrawRegistrationListPage(p, from);
        if (!step.from) return step.next;
        from = *step.from;
    }
}

}  // namespace zen
