#include "update/progress_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zen::GridCell;

struct Placed {
    int column, row, colour, valueColour;
    bool operator==(const Placed&) const = default;
};

Placed At(const GridCell& c) { return {c.column, c.row, c.colour, c.valueColour}; }

// The cells of entries 1..n of a grid started on page 1, with the counter and page after them.
std::vector<GridCell> Fill(const zen::ProgressGridLayout& grid, int n, int& counter, int& PAGE) {
    std::vector<GridCell> cells;
    for (int k = 0; k < n; ++k) cells.push_back(zen::NextGridCell(grid, counter, PAGE));
    return cells;
}

TEST(ProgressGrid, FiveColumnsAPageInTheOtherColoursAfter100) {
    int MUP = 0, PAGE = 1;
    const std::vector<GridCell> cells = Fill(zen::FiveColumnGrid, 101, MUP, PAGE);
    EXPECT_EQ(At(cells[0]), (Placed{1, 2, 5, 6}));
    EXPECT_EQ(At(cells[19]), (Placed{1, 21, 5, 6}));
    EXPECT_EQ(At(cells[20]), (Placed{17, 2, 5, 6}));
    EXPECT_EQ(At(cells[59]), (Placed{33, 21, 5, 6}));
    EXPECT_EQ(At(cells[60]), (Placed{49, 2, 5, 6}));
    EXPECT_EQ(At(cells[99]), (Placed{65, 21, 5, 6}));  // the 100th still on page 1
    EXPECT_EQ(At(cells[100]), (Placed{1, 2, 6, 7}));   // the 101st over the first, page 2
    EXPECT_EQ(MUP, 1);
    EXPECT_EQ(PAGE, 2);
    const std::vector<GridCell> third = Fill(zen::FiveColumnGrid, 100, MUP, PAGE);
    EXPECT_EQ(At(third.back()), (Placed{1, 2, 5, 6}));  // the 201st: page 3, odd again
}

TEST(ProgressGrid, MarginGridOfFourColumns) {
    int YP = 0, PAGE = 1;
    const std::vector<GridCell> cells = Fill(zen::MarginGrid, 81, YP, PAGE);
    EXPECT_EQ(cells[20].column, 21);
    EXPECT_EQ(cells[20].row, 2);
    EXPECT_EQ(cells[79].column, 61);
    EXPECT_EQ(cells[79].row, 21);
    EXPECT_EQ(cells[80].column, 1);
    EXPECT_EQ(cells[80].row, 2);
    EXPECT_EQ(PAGE, 2);
}

TEST(ProgressGrid, ACounterOutsideThePageStartsItAgain) {
    int YP = 95, PAGE = 1;  // left by the five-column grid
    EXPECT_EQ(At(zen::NextGridCell(zen::MarginGrid, YP, PAGE)), (Placed{1, 2, 5, 6}));
    EXPECT_EQ(YP, 1);
}

}  // namespace
