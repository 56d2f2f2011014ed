#pragma once
// The registered-stock list of the current market: 120 entries a page in six columns of 20, in
// registration-number order, with the cursor shown by the entry's colour.
#include <optional>
#include <string_view>

#include "program/chart_entry_state.h"
#include "runtime/runtime.h"
#include "store/stock_tables.h"

namespace zen {

inline constexpr int ListPageSize = 120;  // six columns of 20
inline constexpr int ListColumnSize = 20;

struct ListPlace {
    int col = 0;
    int row = 0;
};

// Where entry J (registration number) stands on its page.
ListPlace StockListPlace(int J);

// Pages of a list of IX entries (0 for an empty list).
int StockListPages(int IX);

// Draws the page of entry RC: the page counter, the frame and title when due (HM), the key help
// of row 23 and the page's entries. Sets PAGE and HM.
void DrawListPage(rt::Runtime& r, const StockTables& t, int IX, int RC, StockListState& s,
                  std::string_view WD_s);

// Moves the cursor colour from KDTA to RC and prints the page counter and the numbers on show.
void ShowListCursor(rt::Runtime& r, StockListState& s, int RC, int IX);

// The effect of a cursor or page key on the cursor: its new entry and whether the page must be
// drawn. Nothing for a key that does not move it (or cannot, at the list's edges).
struct CursorMove {
    int RC = 1;
    bool drawPage = false;
};
std::optional<CursorMove> ListCursorKey(int key, int RC, int IX);

// "→" and "←" under the chart, as graphic text.
void DrawScrollArrows(rt::Runtime& r);

}  // namespace zen
