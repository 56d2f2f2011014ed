#pragma once
// The screen steps the holdings and trading-record screens are made of: an entry typed at a place
// in a colour, and the notes and hints their forms share.
#include <string>

#include "runtime/console.h"

namespace zen {

struct Program;

// An entry of at most `length` bytes at (col,row), typed in colour fg with the cursor shown.
const std::string& EnterAt(Program& p, int col, int row, int length, int fg);

// The same over `length` blanked cells, so that no text of an earlier entry stays beside it.
const std::string& EnterOverBlanks(Program& p, int col, int row, int length, int fg);

// A field of a list row typed in colour 6 at (col,y), asked again while the entry check refuses
// it; an empty entry keeps the field. The keyboard is flushed first unless told otherwise.
std::string EnterRowField(Program& p, int col, int y, int length, bool flushFirst = true);

// The notes under a buy price entry: the short-sale sign and free shares on row `first`, then the
// digit reduction of a high price and its example on the rows below.
void PrintReducedPriceNotes(rt::Console& con, int first);

// "無変更=CR 株数=100株単位" at (col,23): an empty entry keeps the field, shares in hundreds.
void PrintUnchangedHint(rt::Console& con, int col);

// Text cut to `width` bytes without halving a double-byte character, blank-padded.
std::string FittedText(const std::string& cp932, int width);

}  // namespace zen
