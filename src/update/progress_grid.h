#pragma once
// The progress grids of the batch updates: every stock an update changes is shown as one cell of
// the list band (rows 2-21), filled column by column, 20 rows to a column. When a page is full
// the next one writes over it from the first cell, in the other colour of a pair, so the new
// page stands out from what is left of the old one; nothing clears the band between pages.
#include <array>

namespace zen {

struct ProgressGridLayout {
    int cells;                   // cells a page
    std::array<int, 5> columns;  // first text column of each column of cells
};

// The price import and the industry-group update: five columns of name and value.
inline constexpr ProgressGridLayout FiveColumnGrid{100, {1, 17, 33, 49, 65}};
// The margin import: four columns of name, sell and buy balance.
inline constexpr ProgressGridLayout MarginGrid{80, {1, 21, 41, 61, 0}};

struct GridCell {
    int column = 0;
    int row = 0;
    int colour = 0;       // of the name: 5 on odd pages, 6 on even ones
    int valueColour = 0;  // of the value: one higher
};

// The cell of one more entry: counter (MUP, GUP or YP) goes up by one, and when the page is full
// PAGE goes up by one and the counter starts again at 0. The last cell of a page is still drawn
// in that page's colours. A counter found outside the page (never set, or left by a larger
// grid) starts the page again at its first cell.
GridCell NextGridCell(const ProgressGridLayout& grid, int& counter, int& PAGE);

}  // namespace zen
