/*
 * Lays the registered stocks out in pages and turns cursor keys into new entry numbers.
 * DrawListPage derives the page from entry RC and stores it; ShowListCursor reads that stored page
 * for the numbers it prints, so a move to another page needs DrawListPage first. ListCursorKey
 * only works out the move and leaves all state to its caller.
 */
#include "chart/draw/stock_list_page.h"

#include <algorithm>
#include <string>

#include "console/screen_text.h"
#include "runtime/encoding.h"
#include "runtime/number_text.h"

namespace zen {
namespace {

constexpr int EntryColour = 0;
constexpr int CursorColour = 2;
constexpr int EntryCells = 11;

void DrawFrame(rt::Runtime& r, std::string_view WD_s) {
    r.graphics.FillBox(4, 28, 795, 488, 15);
    r.graphics.Box(5, 29, 788, 487, 0);
    r.graphics.Paint(100, 50, 0, 0);
    r.console.Color(7);
    r.console.Locate(1, 0);
    r.console.PrintSjis(rt::FormatUsing(rt::Utf8ToCp932("【 銘柄リスト:カーソル移動は →↑↓← 】&  &"),
                                        {rt::Utf8ToCp932(WD_s)}));
}

void PrintKeyHelp(rt::Runtime& r, int PAGE, int PGMAX) {
    r.console.SetTextWindow(23, 1);
    r.console.Cls();
    r.console.Color(7);
    if (PAGE >= PGMAX)
        PrintAt(r.console, 6, 23, "メニュー=[9]  銘柄指定=[1]  頁指定=[2]  前画面=[BS]  分析=CR");
    else if (PAGE > 1)
        PrintAt(r.console, 3, 23,
                "メニュー=[9]  銘柄指定=[1]  頁指定=[2]  前画面=[BS]  次画面=[SPC]  分析=CR");
    else
        PrintAt(r.console, 8, 23, "メニュー=[9]  銘柄指定=[1]   頁指定=[2]   次画面=[SPC]  分析=CR");
}

void PrintPageCounter(rt::Runtime& r, const StockListState& s) {
    r.console.Color(7);
    r.console.Locate(64, 0);
    r.console.Print(rt::FormatUsing("Page ##/##", {s.PAGE, s.PGMAX}));
}

int FirstOfPage(int PAGE) { return (PAGE - 1) * ListPageSize + 1; }
// The last page is cut at IX: with 130 entries, page 2 runs from 121 to 130, not 240.
int LastOfPage(int PAGE, int IX) { return std::min(PAGE * ListPageSize, IX); }

}  // namespace

ListPlace StockListPlace(int J) {
    // Entries run down a column before the next begins. J = 145 gives II = 24, hence column 24 /
    // 20 * 12 + 4 = 16 and row 24 % 20 + 2 = 6.
    const int II = (J - 1) % ListPageSize;
    return {II / ListColumnSize * 12 + 4, II % ListColumnSize + 2};
}

int StockListPages(int IX) { return (IX + ListPageSize - 1) / ListPageSize; }

void DrawListPage(rt::Runtime& r, const StockTables& t, int IX, int RC, StockListState& s,
                  std::string_view WD_s) {
    // The frame and title are drawn only while HM is at most 1. The last page sets HM back to 0,
    // so they are drawn there and once more on the page that follows.
    s.HM += 1;
    s.PAGE = (RC - 1) / ListPageSize + 1;
    if (s.PAGE >= s.PGMAX) s.HM = 0;
    PrintPageCounter(r, s);
    if (s.HM <= 1) DrawFrame(r, WD_s);
    PrintKeyHelp(r, s.PAGE, s.PGMAX);
    r.console.SetTextWindow(2, 20);
    r.console.Cls();
    r.console.Color(EntryColour);
    for (int J = FirstOfPage(s.PAGE); J <= LastOfPage(s.PAGE, IX); ++J) {
        const ListPlace at = StockListPlace(J);
        r.console.Locate(at.col, at.row);
        r.console.PrintSjis(rt::FormatUsing("&  & &    & ", {t.index.CD(1, J), t.index.NA(1, J)}));
    }
}

void ShowListCursor(rt::Runtime& r, StockListState& s, int RC, int IX) {
    if (IX > 0) {
        // The old entry is recoloured first, so that when RC equals KDTA the entry ends in the
        // cursor colour.
        const ListPlace was = StockListPlace(s.KDTA);
        r.console.Recolor(was.col, was.row, EntryCells, EntryColour);
        const ListPlace now = StockListPlace(RC);
        r.console.Recolor(now.col, now.row, EntryCells, CursorColour);
    }
    s.KDTA = RC;
    PrintPageCounter(r, s);
    r.console.Locate(48, 0);
    r.console.Print("No.");
    r.console.Print(rt::FormatUsing("####", {FirstOfPage(s.PAGE)}));
    r.console.Print("-");
    r.console.Print(rt::FormatUsing("####", {LastOfPage(s.PAGE, IX)}));
}

std::optional<CursorMove> ListCursorKey(int key, int RC, int IX) {
    const int onPage = (RC - 1) % ListPageSize + 1;
    switch (key) {
        case rt::key::Down:
            if (RC + 1 > IX) return CursorMove{1, true};
            // Leaving the last entry of a page needs a new page: from 120, 120 % 120 is 0, so 121
            // comes with drawPage set.
            return CursorMove{RC + 1, RC % ListPageSize == 0};
        case rt::key::Up:
            if (RC - 1 < 1) return CursorMove{IX, true};
            return CursorMove{RC - 1, (RC - 1) % ListPageSize == 0};
        case rt::key::Right:
            // Right works only from the first five columns, so RC + 20 stays on the same page and
            // no drawing is needed.
            if (onPage > ListPageSize - ListColumnSize || RC + ListColumnSize > IX) return {};
            return CursorMove{RC + ListColumnSize, false};
        case rt::key::Left:
            if (onPage <= ListColumnSize) return {};
            return CursorMove{RC - ListColumnSize, false};
        case rt::key::Space:
            // The place on the page is kept where possible: 5 goes to 125, but with 122 entries it
            // stops at 122.
            return CursorMove{std::min(RC + ListPageSize, IX), true};
        case rt::key::Backspace:
            return CursorMove{std::max(RC - ListPageSize, 1), true};
        default:
            return {};
    }
}

void DrawScrollArrows(rt::Runtime& r) {
    r.graphics.Symbol(72, 450, "→", 1, 13);
    r.graphics.Symbol(529, 450, "←", 1, 13);
}

}  // namespace zen
