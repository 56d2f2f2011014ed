#pragma once
// The small screen steps the update screens repeat: blanks over a field, clearing a few rows.
#include <string>

#include "console/screen_text.h"

namespace zen {

// `count` blanks from (col,row) in the colours set.
inline void Blank(rt::Console& con, int col, int row, int count) {
    PrintAt(con, col, row, std::string(static_cast<std::size_t>(count), ' '));
}

// Clears rows first .. first + count - 1, then makes the whole screen the text window again.
inline void ClearRows(rt::Console& con, int first, int count) {
    con.SetTextWindow(first, count);
    con.Cls();
    con.SetTextWindow(0, 24);
}

}  // namespace zen
