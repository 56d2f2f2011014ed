/*
 * Writes one member into the next cell of the five-column progress grid, with its close if bars
 * were added and with dashes if not. The cell position comes from the GUP and PAGE counters in the
 * update state, so entries appear in the order of the calls.
 */
#include "update/industry_progress.h"

#include <string>

#include "console/screen_text.h"
#include "program/program.h"
#include "update/progress_grid.h"

namespace zen {

void ShowIndustryProgressEntry(Program& p, int RC, std::optional<float> close) {
    rt::Console& con = p.rt.console;
    const std::string& name = p.tables.index.NA(1, RC);
    if (!close) PrintAt(con, 50, 23, 7, "データは更新済み");
    const GridCell cell = NextGridCell(FiveColumnGrid, p.update.GUP, p.update.PAGE);
    con.Locate(cell.column, cell.row);
    if (close) {
        con.Color(cell.colour);
        PrintUsing(con, "&      &", {name});
        con.Color(cell.valueColour);
        PrintUsing(con, "######", {*close});
        return;
    }
    con.Color(7);
    PrintUsing(con, "&      &", {name});
    // Six characters, as wide as the "######" of a close, so both kinds of entry fill the same
    // space.
    con.Color(8);
    con.Print(" ---- ");
    // The note lasts as long as the entry it is about.
    PrintAt(con, 50, 23, 7, std::string(20, ' '));
}

}  // namespace zen
