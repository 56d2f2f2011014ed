#pragma once
// The line editor every number, code and short text is typed through. The caller prints the
// prompt, places the cursor on the field's first cell and sets L; Enter leaves the text in A$ and
// X$ (and on the screen). Lengths and offsets count bytes, as the field's cells do.
#include <string>

#include "runtime/runtime.h"

namespace zen {

struct ConsoleState;

// What a key did to the field, so the screen side knows what to show.
enum class EditEffect {
    Nothing,   // ignored key, or a move that shows only through the cursor
    Redraw,    // the text changed: print it again from the first cell
    StartOver, // [BS] on the first cell: the field is empty again
    Done,      // Enter
};

// The editing rules alone, free of any screen: overwrite and insert modes, the cursor keys, [BS]
// and delete, and the byte limit.
class LineEditor {
public:
    explicit LineEditor(int maxLength);

    EditEffect Key(int code);

    const std::string& Text() const { return text_; }
    int Offset() const { return p_; }
    bool Inserting() const { return insert_; }

private:
    void Advance();

    int limit_;
    std::string text_;
    int p_ = 0;
    bool insert_ = false;
};

// The entry itself (EditFieldAtCursor): edits at the cursor's cell with at most cs.L bytes, in the
// colours set before the call. Returns the text, also left in cs.A_s and cs.X_s. [Esc] does not
// end the entry.
const std::string& EditFieldAtCursor(rt::Runtime& rt, ConsoleState& cs);

// The same entry, which an F10 of the armed trap also ends (Keyboard::WaitKeyOrF10): then it
// returns nothing and A$ keeps its earlier text. For the entries that F10 abandons.
const std::string* EditFieldUntilF10(rt::Runtime& rt, ConsoleState& cs);

// The prompts' entry: the cursor shown while at most `length` bytes (L) are typed at it, hidden
// again after Enter. Returns the text, as EditFieldAtCursor does.
const std::string& EnterAtCursor(rt::Runtime& rt, ConsoleState& cs, int length);

}  // namespace zen
