/*
 * Turns a running counter into the place and colours of the next cell, and moves to a new page
 * after the last one.
 */
#include "update/progress_grid.h"

namespace zen {

GridCell NextGridCell(const ProgressGridLayout& grid, int& counter, int& PAGE) {
    constexpr int rows = 20;
    if (counter < 0 || counter >= grid.cells) counter = 0;
    const int n = ++counter;
    GridCell cell;
    // Entry 21 of a page opens the second column.
    cell.column = grid.columns[static_cast<std::size_t>((n - 1) / rows)];
    cell.row = 2 + (n - 1) % rows;
    cell.colour = PAGE % 2 == 0 ? 6 : 5;
    cell.valueColour = cell.colour + 1;
    if (counter == grid.cells) {
        ++PAGE;
        counter = 0;
    }
    return cell;
}

}  // namespace zen
