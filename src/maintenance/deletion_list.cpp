/*
 * Draws the deletion list page by page and turns keys into the next step: another page, the number
 * entry or the end of the run. In the loop of ShowDeletionList, DrawPlaces reports the last place
 * reached, and the page number, the kind of page and the keys accepted follow from it. DeletionRun
 * carries the state between visits: PT is the page the number entry was opened on, LI the first
 * place drawn, and PGMAX the page count, which DrawHeader must set before a page is classified. An
 * unreadable master record ends the list.
 */
#include "maintenance/deletion_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "maintenance/drive_room.h"
#include "maintenance/number_entry.h"
#include "maintenance/stock_deletion.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "runtime/files.h"

namespace zen {
namespace {

// PageSize must equal ListRows times the number of Columns, 20 x 4; the page arithmetic and the
// place-to-cell functions both depend on it.
constexpr int PageSize = 80;
constexpr int ListRows = 20;
constexpr int Columns[] = {1, 21, 40, 59};

// A place not shown: it repeats the name or the code of the place before it.
bool Repeats(const Program& p, int place) {
    const StockCodeIndex& x = p.tables.index;
    return place > 1 && (x.NA(1, place) == x.NA(1, place - 1) || x.CD(1, place) == x.CD(1, place - 1));
}

void DrawRow(Program& p, int place, int col, int row) {
    rt::Console& con = p.rt.console;
    const StockCodeIndex& x = p.tables.index;
    const StockAttributeTables& a = p.tables.attr;
    con.Locate(col, row);
    con.Color(a.DWW(place) != 0 ? 6 : 5);
    PrintUsing(con, "#### ", {x.IXA(place)});
    con.Color(5);
    PrintUsing(con, "&  &", {x.CD(1, place)});
    con.Color(4);
    // Dropping the year leaves month and day: 240315 prints as 315.
    PrintUsing(con, "####", {std::fmod(a.DT(place), 10000.0f)});
    con.Color(7);
    PrintUsing(con, "&    &", {x.NA(1, place)});
}

struct PageDrawn {
    bool read = true;  // every record of the page could be read
    int last = 0;      // the last place reached
};

// The places from `from` on, four columns of 20 rows at the most, each record read as its row
// is written.
PageDrawn DrawPlaces(Program& p, int from) {
    PageDrawn page{true, from - 1};
    int column = 0, row = 2;
    for (int place = from; place <= p.market.QMAX && column < 4; ++place) {
        // Recorded before the repeat test: a skipped place counts as reached though it takes no
        // row, so the next page starts after it.
        page.last = place;
        if (Repeats(p, place)) continue;
        const int rec = p.tables.index.IXA(place);
        // The row is drawn from the tables; the read only proves that the master still has this
        // record, and a failure ends the page.
        if (!AtSite(Site::DeletionListMasterRead, [&] { return p.rt.files.TryGet(MasterFile, rec); }))
            return {false, place};
        DrawRow(p, place, Columns[column], row);
        if (++row > 21) {
            row = 2;
            ++column;
        }
    }
    return page;
}

void ClearList(rt::Console& con) {
    con.Color(7);
    ClearRows(con, 2, 22);
}

void DrawHeader(Program& p) {
    rt::Console& con = p.rt.console;
    DeletionRun& run = p.maintenance.deletion;
    const int QMAX = p.market.QMAX;
    // Rounds up: 160 stocks give 2 pages, 161 give 3, none gives 0.
    run.PGMAX = (QMAX + PageSize - 1) / PageSize;
    int ZAN = StocksRoomOnDrive(p.rt, p.market.DE);
    // Room on the drive is capped by the places left in the tables. The inner max keeps the upper
    // limit from going below 0, since std::clamp needs it no lower than the lower one.
    ZAN = std::clamp(ZAN, 0, std::max(0, IDX - QMAX));
    con.Color(7);
    ClearRows(con, 0, 1);
    PrintAt(con, 4, 0, 5, "登録銘柄リスト");
    con.Locate(22, 0);
    con.Color(7);
    PrintUsing(con, "登録件数= ####", {QMAX});
    con.Locate(41, 0);
    con.Color(5);
    PrintUsing(con, "残登録可能件数=######", {ZAN});
    for (int y : {40, 41, 483})
        p.rt.graphics.Line(Lx(p.console, 10), Ly(p.console, y), Lx(p.console, 795), Ly(p.console, y), 1);
}

enum class PageKind { Only, First, Middle, Last };

PageKind KindOf(const DeletionRun& run, int QMAX) {
    if (QMAX <= PageSize) return PageKind::Only;
    if (run.PAGE <= 1) return PageKind::First;
    return run.PAGE >= run.PGMAX ? PageKind::Last : PageKind::Middle;
}

void ShowKeyLine(Program& p, PageKind kind) {
    rt::Console& con = p.rt.console;
    const std::string end = p.maintenance.deletion.DL != 0 ? "終了整列=[9]" : "メニュー=[9]";
    con.Color(7);
    ClearRows(con, 23, 1);
    switch (kind) {
        case PageKind::Only: PrintAt(con, 22, 23, 7, end + "       削除銘柄指定=[1]"); break;
        case PageKind::First:
            PrintAt(con, 11, 23, {{7, end + "   削除銘柄指定=[1]    頁指定=[2]    次頁="}, {4, " CR"}});
            break;
        case PageKind::Middle:
            PrintAt(con, 7, 23, {{7, end + "  削除銘柄指定=[1]  頁指定=[2]  前頁=[SPC]  次頁="}, {4, " CR"}});
            break;
        case PageKind::Last: PrintAt(con, 12, 23, 7, end + "   削除銘柄指定=[1]   頁指定=[2]   前頁=[SPC]"); break;
    }
}

// The first place to draw: a page that deletions emptied gives way to the last page that
// still holds places.
int FirstPlace(Program& p, int LI) {
    const int QMAX = p.market.QMAX;
    // With LI at 161 and 160 stocks left this gives 159 / 80 * 80 + 1 = 81.
    if (LI > QMAX && QMAX > 0) LI = (QMAX - 1) / PageSize * PageSize + 1;
    return std::max(LI, 1);
}

}  // namespace

// Place 45 lies in the third column, 44 / 20 = 2, at screen column 40; its row is 44 % 20 + 2 = 6.
// RC counts from 1.
int DeletionListColumn(int RC) { return Columns[(RC - 1) / ListRows % 4]; }
int DeletionListRow(int RC) { return (RC - 1) % ListRows + 2; }

bool RedrawDeletionPage(Program& p) {
    DeletionRun& run = p.maintenance.deletion;
    run.PT = run.LI = FirstPlace(p, run.PT);
    ClearList(p.rt.console);
    return DrawPlaces(p, run.LI).read;
}

Next ShowDeletionList(Program& p) {
    rt::Console& con = p.rt.console;
    DeletionRun& run = p.maintenance.deletion;
    ClearList(con);
    // DLMX bounds the ranges and lists typed later. After a refused number keepBound holds the old
    // bound for one redisplay.
    if (!run.keepBound) run.DLMX = p.market.QMAX;
    run.keepBound = false;
    run.LI = FirstPlace(p, run.PT == 0 ? 1 : run.PT);
    if (run.PT != 0) run.PT = run.LI;
    DrawHeader(p);
    ClearList(con);
    PageDrawn page = DrawPlaces(p, run.LI);
    for (;;) {
        if (!page.read) return ReturnToEditMenu;
        run.PAGE = std::max(page.last - 1, 0) / PageSize + 1;
        con.Locate(72, 0);
        con.Color(7);
        PrintUsing(con, "p ##/##", {run.PAGE, std::max(run.PGMAX, 1)});
        const PageKind kind = KindOf(run, p.market.QMAX);
        ShowKeyLine(p, kind);
        int key = 0;
        for (;;) {
            FlushKeyboard(p.rt);
            key = p.rt.keyboard.WaitKey();
            if (key == '9' || key == '1') break;
            if (kind == PageKind::Only) continue;
            if (key == '2') break;
            if (kind == PageKind::Middle) break;  // any other key: the next page
            if (key == rt::key::Enter && kind == PageKind::First) break;
            if (key == rt::key::Space && kind == PageKind::Last) break;
        }
        // DL is 1 once a stock has left the list, and leaving must then go through
        // FinishStockDeletion.
        if (key == '9') return run.DL != 0 ? Next(FinishStockDeletion) : Next(ReturnToEditMenu);
        if (key == '1') {
            con.Color(7);
            ClearRows(con, 22, 2);
            run.PT = run.LI = (run.PAGE - 1) * PageSize + 1;
            return PromptDeletionNumbers;
        }
        int from = page.last + 1;
        if (key == '2') {
            // The page choice: there is no way back from it without a page.
            from = run.PT = (AskPageNumber(p, run.PGMAX, 22, "までの数値で指定 ⇒ ") - 1) * PageSize + 1;
            DrawHeader(p);
        } else if (key == rt::key::Space) {
            con.Color(7);
            ClearRows(con, 23, 1);
            // Start of the page before: from page 3, (3 - 2) * 80 + 1 = 81. Space is accepted only
            // from page 2 on, so the result is at least 1.
            from = (run.PAGE - 2) * PageSize + 1;
            DrawHeader(p);
        }
        run.LI = from;
        ClearList(con);
        page = DrawPlaces(p, from);
    }
}

}  // namespace zen
