#pragma once
// Printing at a cell, the step nearly every screen line is made of.
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/console.h"
#include "runtime/encoding.h"
#include "runtime/number_text.h"

namespace zen {

// Prints source text (UTF-8) at (col,row) in the colours already set.
inline void PrintAt(rt::Console& c, int col, int row, std::string_view utf8) {
    c.Locate(col, row);
    c.Print(utf8);
}

// The same in foreground colour fg (the background stays).
inline void PrintAt(rt::Console& c, int col, int row, int fg, std::string_view utf8) {
    c.Color(fg);
    PrintAt(c, col, row, utf8);
}

// A line of parts in their own colours, from (col,row): {foreground, source text} each.
struct ColouredText {
    int fg;
    std::string_view utf8;
};
inline void PrintAt(rt::Console& c, int col, int row, std::initializer_list<ColouredText> parts) {
    c.Locate(col, row);
    for (const ColouredText& part : parts) {
        c.Color(part.fg);
        c.Print(part.utf8);
    }
}

// Row 23, the prompt and key-help line, made the text window and cleared before each prompt.
inline void ClearPromptRow(rt::Console& c) {
    c.SetTextWindow(23, 1);
    c.Cls();
}

// Blanks `count` rows from `first` in the current colours; the whole screen is the text window
// again afterwards.
inline void ClearRows(rt::Console& c, int first, int count) {
    c.SetTextWindow(first, count);
    c.Cls();
    c.SetTextWindow(0, 24);
}

// Blanks `count` cells from (col,row) in the current colours.
inline void BlankAt(rt::Console& c, int col, int row, int count) {
    c.Locate(col, row);
    c.Print(std::string(static_cast<std::size_t>(count), ' '));
}

// Prints values through a print mask ("######", "&  &") at the cursor. The mask is source text;
// text values are CP932 bytes, as stored.
inline void PrintUsing(rt::Console& c, std::string_view utf8Mask,
                       std::initializer_list<rt::UsingValue> values) {
    c.PrintSjis(rt::FormatUsing(rt::Utf8ToCp932(utf8Mask), values));
}

}  // namespace zen
