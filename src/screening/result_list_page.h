#pragma once
// What the selection A and B result lists share: the page being printed, the prompt case a full
// page or the end of the list asks with, the page number, the analysis date of the title, the
// empty list's message and the chart type a walk starts with.
#include <string>

#include "console/flow.h"

namespace rt {
class Console;
}

namespace zen {

struct Program;

// The page a list is printing: two columns of 20 rows, 40 a page.
struct ListPage {
    int firstColumn = 0;  // where the first column starts; the second starts 40 further
    int row = 2;
    int column = 0;
    bool secondColumn = false;  // the second column of the page has begun
    int shown = 0;              // rows shown since the first page (a page change keeps it)
    int entry = 0;              // entry number of the last row counted

    // The first page again: the band is the caller's to clear.
    void Restart() {
        row = 2;
        column = firstColumn;
        secondColumn = false;
        shown = 0;
        entry = 0;
    }
    // The next page: the band is the caller's to clear.
    void NextPage() {
        row = 2;
        column = firstColumn;
        secondColumn = false;
    }

    // Counts the row just printed: the column goes on, the second column begins, or the page
    // is full.
    enum class RowEnd { InColumn, ColumnFull, PageFull };
    RowEnd RowPrinted() {
        ++row;
        ++shown;
        if (row < 22) return RowEnd::InColumn;
        if (secondColumn) return RowEnd::PageFull;
        secondColumn = true;
        row = 2;
        column = firstColumn + 40;
        return RowEnd::ColumnFull;
    }
};

// What a list's prompt was answered with: the next page, the first page again, or another screen.
struct ListAnswer {
    enum class What { NextPage, FirstPage, Leave } what = What::NextPage;
    Next next{};
};

enum class PromptCase {
    FirstFullPage,  // more to come: 次頁=CR
    LaterFullPage,  // more to come, and a first page to go back to
    LastPage,       // the end of a list longer than a page
    SinglePage,     // the whole list on one page
};
PromptCase ChoosePromptCase(const ListPage& page, int FC41);

// The page number at (73,0): the rows shown so far over 40, rounded up.
void PrintPageNumber(rt::Console& con, const ListPage& page);

// The title's analysis date: today's two-digit year, then the month and day of ADT (MMDD as the
// chart stores it), "26/12/05", "26/ 3/05".
std::string AnalysisDateText(const std::string& YEAR_s, int ADT);

// The list has no stock: the message, a key, and the menu in use (selection A while MNA is 1).
Next ShowEmptyList(Program& p);

// The chart type of a walk asked at row 23: "0" Kestrova, "1" candlesticks, other keys ignored.
// The selection A list flushes the keyboard first, the selection B list reads without flushing.
void AskChartType(Program& p, bool flushFirst);
void TakeCandlestickChart(Program& p);
void TakeKestrovaChart(Program& p);

// The menu the lists go back to with "9": selection A while MNA is 1, else selection B.
Next MenuInUse(Program& p);

}  // namespace zen
