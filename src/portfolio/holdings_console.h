#pragma once
// The screen steps the holdings screens are made of: blanking cells and rows, and an entry typed
// at a place in a colour.
#include <string>

#include "runtime/console.h"

namespace zen {

struct Program;

// `width` blanks from (col,row) in the current colours.
void BlankCells(rt::Console& con, int col, int row, int width);

// Rows first .. first + count - 1 cleared in the current colours; the text window is the whole
// screen again afterwards.
void ClearRows(rt::Console& con, int first, int count);

// An entry of at most `length` bytes at (col,row), typed in colour fg with the cursor shown.
const std::string& EnterAt(Program& p, int col, int row, int length, int fg);

// The same over `length` blanked cells, so that no text of an earlier entry stays beside it.
const std::string& EnterOverBlanks(Program& p, int col, int row, int length, int fg);

// Text cut to `width` bytes without halving a double-byte character, blank-padded.
std::string FittedText(const std::string& cp932, int width);

}  // namespace zen
