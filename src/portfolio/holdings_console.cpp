#include "portfolio/holdings_console.h"

#include "console/line_editor.h"
#include "program/program.h"
#include "runtime/number_text.h"

namespace zen {

void BlankCells(rt::Console& con, int col, int row, int width) {
    con.Locate(col, row);
    con.PrintSjis(std::string(static_cast<std::size_t>(width), ' '));
}

void ClearRows(rt::Console& con, int first, int count) {
    con.SetTextWindow(first, count);
    con.Cls();
    con.SetTextWindow(0, rt::TextRows);
}

const std::string& EnterAt(Program& p, int col, int row, int length, int fg) {
    p.rt.console.Locate(col, row);
    p.rt.console.Color(fg);
    return EnterAtCursor(p.rt, p.console, length);
}

const std::string& EnterOverBlanks(Program& p, int col, int row, int length, int fg) {
    p.rt.console.Color(fg);
    BlankCells(p.rt.console, col, row, length);
    return EnterAt(p, col, row, length, fg);
}

std::string FittedText(const std::string& cp932, int width) {
    // A text field of the print mask cuts at a character's edge.
    return rt::FormatUsing("&" + std::string(static_cast<std::size_t>(width - 2), ' ') + "&", {cp932});
}

}  // namespace zen
