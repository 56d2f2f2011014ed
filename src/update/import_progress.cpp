/*
 * Shows how far an import has come: the counter and clock in the top row, and a grid cell for a
 * stock that was updated. The grid counters live in p.app.menus and carry over from call to call,
 * so they are cleared when the last stock is reached.
 */
#include "update/import_progress.h"

#include "console/screen_text.h"
#include "program/program.h"
#include "store/holding_link.h"
#include "store/margin_table.h"
#include "update/progress_grid.h"

namespace zen {

void ShowImportProgress(Program& p) {
    rt::Console& con = p.rt.console;
    const ImportState& s = p.update.import;
    con.Locate(32, 0);
    con.Color(6);
    PrintUsing(con, "####/#### ", {s.MRC, p.market.IX});
    PrintAt(con, 52, 0, 7, p.update.TM_s + " →");
    PrintAt(con, 64, 0, 5, p.rt.clock->TimeText());
    // Comes last because it may reset MRC, which the counter above still has to print.
    ShowUpdatedStockEntry(p);
}

void ShowUpdatedStockEntry(Program& p) {
    ImportState& s = p.update.import;
    int& MUP = p.app.menus.MUP;
    // A skipped stock takes no grid cell and its holding is not linked to the new close.
    if (p.update.SKIP == 0) {
        const GridCell cell = NextGridCell(FiveColumnGrid, MUP, p.update.PAGE);
        const float close = p.series.bars.F(IA);
        LinkHoldingToMaster(p.rt.files, p.market, p.tables, p.holdings, p.flags, close);
        rt::Console& con = p.rt.console;
        con.Locate(cell.column, cell.row);
        con.Color(cell.colour);
        PrintUsing(con, "&      &", {s.KNA_s});
        con.Color(cell.valueColour);
        PrintUsing(con, "######", {close});
    }
    // Stands outside the SKIP test so that a skipped last stock still ends the run. With DSE 2
    // both counters are left alone here.
    if (p.update.DSE != 2 && s.MRC == p.market.IX) {
        MUP = 0;
        s.MRC = 0;
    }
}

void ShowMarginImportProgress(Program& p, int RC) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 62, 0, 6, p.rt.clock->TimeText());
    int& YP = p.app.menus.YP;
    if (p.update.SKIP == 0) {
        const GridCell cell = NextGridCell(MarginGrid, YP, p.update.PAGE);
        const MarginTable& m = p.series.margin;
        con.Locate(cell.column, cell.row);
        con.Color(5);
        PrintUsing(con, "&    &", {p.tables.index.NA(1, RC)});
        con.Color(6);
        PrintUsing(con, "######", {m.UN(MarginWeeks)});
        con.Color(7);
        PrintUsing(con, "######", {m.KN(MarginWeeks)});
    }
    // Also reached for a skipped stock, so the next margin run starts with a cleared counter.
    if (RC == p.market.IX) YP = 0;
}

}  // namespace zen
