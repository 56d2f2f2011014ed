/*
 * Reads the master from record 1 up after a date change and lists the matching stocks, filling
 * each column downwards before the next. ShowRegisteredStockList filters the records and hands
 * each match to DrawEntry with its place on the page, stopping for a key when a page is full. The
 * run in p.maintenance.dates must be filled beforehand: its kind decides the header, the filter
 * and the date shown. Every way out returns the edit menu.
 */
#include "maintenance/registered_stock_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/files.h"
#include "store/master_record.h"

namespace zen {
namespace {

constexpr int ListRows = 20;
constexpr int ListColumns = 3;
constexpr int PageSize = ListRows * ListColumns;
// The columns start at 0, 27 and 54. An entry takes 25 cells at most: its date starts 18 cells in
// and is up to 7 wide.
constexpr int ColumnWidth = 27;

// Stocks the data drive has room for: a sixth of its free bytes less one, at most what the
// master can still take.
int RoomLeft(Program& p) {
    const std::string& KD = p.market.KD;
    p.app.E3_s = KD.substr(0, 2);
    double room = 0;
    try {
        // 6000 free bytes give 1000 - 1 = 999. Kept as a double because a large drive's figure can
        // exceed an int.
        room = std::floor(static_cast<double>(p.rt.home.FreeSpace(KD.empty() ? 'C' : KD[0])) / 6) - 1;
    } catch (const rt::RuntimeError&) {
        room = 0;  // a drive that does not answer has no room
    }
    // With fewer than 6 bytes free the figure is -1, which counts as no room.
    if (room < 1) room = 0;
    // The smaller value is taken before the cast, so the cast never meets a number too large for
    // an int.
    return static_cast<int>(std::min<double>(room, IDX - p.market.IX));
}

void DrawHeader(Program& p) {
    rt::Console& con = p.rt.console;
    // The margin header carries no counts, so the drive is not asked for its free space in that
    // case.
    if (p.maintenance.dates.kind == DateKind::Margin) {
        PrintAt(con, 4, 0, 5, "信用登録銘柄リスト");
        return;
    }
    PrintAt(con, 4, 0, 5, "登録銘柄リスト");
    con.Color(7);
    con.Locate(22, 0);
    PrintUsing(con, "登録件数= ####", {p.market.IX});
    con.Color(5);
    con.Locate(39, 0);
    PrintUsing(con, "残登録可能件数=######", {RoomLeft(p)});
}

// The date a stock is listed with: the one the run changed.
float ListedDate(const Program& p, int I) {
    // The margin kind does not come here, since DrawEntry prints its date from the run; the
    // default serves the daily kind.
    const StockAttributeTables& a = p.tables.attr;
    switch (p.maintenance.dates.kind) {
        case DateKind::Results: return a.MED(I);
        case DateKind::Weekly: return a.WDT(I);
        default: return a.DT(I);
    }
}

void DrawEntry(Program& p, int I, const StockMasterRecord& r, int place) {
    rt::Console& con = p.rt.console;
    const DateChangeRun& run = p.maintenance.dates;
    // Place 43 is the third column, 43 / 20 = 2, so X is 54, and row 2 + 3 = 5.
    const int X = ColumnWidth * (place / ListRows);
    const int R = 2 + place % ListRows;
    con.Locate(X, R);
    con.Color(6);
    PrintUsing(con, "####", {I});
    con.Color(4);
    PrintUsing(con, "&  &", {r.Get(mf::CODE)});
    con.PrintSjis(run.W_s);
    con.Color(7);
    PrintUsing(con, "&      &", {r.Get(mf::MEI)});
    con.Locate(X + 18, R);
    con.Color(5);
    // The margin date is the run's and the same on every line. The others come from the stock's
    // own table entry, cut to its last four digits: 60515 is shown as 515.
    if (run.kind == DateKind::Margin)
        PrintUsing(con, "(##/##)", {run.NM, run.ND});
    else
        PrintUsing(con, "(####)", {std::fmod(ListedDate(p, I), 10000.0f)});
}

// Any key but "9" goes on with the next page.
bool NextPageWanted(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 24, 23, 7, "メニュー=[9]    後続リスト=");
    con.Color(4);
    con.Print(" CR  ");
    FlushKeyboard(p.rt);
    return p.rt.keyboard.WaitKey() != '9';
}

Next ShowEndPrompt(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 20, 23, 7, "登録銘柄の確認が終われば ");
    con.Color(4);
    con.Print("CR ");
    con.Color(7);
    con.Print("を押して下さい");
    FlushKeyboard(p.rt);
    p.rt.keyboard.WaitKey();
    return p.screens[Screen::EditMenu];
}

}  // namespace

// Weekly-managed stocks only (margin-managed ones too after the margin choice), as the run
// changed them.
Next ShowRegisteredStockList(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    con.ShowCursor(false);
    DrawHeader(p);
    // The window now starts below the header, so the Cls between pages leaves the header standing.
    con.SetTextWindow(2, 22);
    const bool margin = p.maintenance.dates.kind == DateKind::Margin;
    int place = 0;
    for (int I = 1; I <= p.market.IX; ++I) {
        // A record that cannot be read ends the list, though the end prompt still follows. A
        // successful read fills the buffer the next line takes the record from.
        if (!p.rt.files.TryGet(MasterFile, I)) break;
        const StockMasterRecord r = MasterBuffer(p.rt.files, MasterFile);
        // The table is refreshed from the record before the filter looks at it; SFLG is used as
        // the table already holds it.
        p.tables.attr.DWW(I) = r.Get(mf::DWW);
        if ((margin && p.tables.attr.SFLG(I) == 0) || p.tables.attr.DWW(I) == 0) continue;
        // Asked only once a further stock is found, so a list of exactly 60 goes straight to the
        // end prompt.
        if (place == PageSize) {
            if (!NextPageWanted(p)) return p.screens[Screen::EditMenu];
            con.Color(7);
            con.Cls();
            place = 0;
        }
        DrawEntry(p, I, r, place++);
    }
    return ShowEndPrompt(p);
}

}  // namespace zen
