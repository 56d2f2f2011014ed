#pragma once
// The number entry of the transfer and deletion lists: one registration number ("54"), a list
// ("54,68") or a range ("5-10"). The reading is shared; each list keeps its own bounds and what
// it does after each message.
#include <string_view>
#include <vector>

namespace zen {

struct Program;

enum class NumberEntryForm {
    Empty,    // Enter alone: the list's end
    Ignored,  // a piece of ".=+*/" alone: asked again without a message
    Mixed,    // both "," and "-": refused with its message
    Single,
    List,
    Range,
};

struct NumberEntry {
    NumberEntryForm form = NumberEntryForm::Empty;
    // Single: one value; List: one per item, in order (an empty item reads 0); Range: start, end.
    std::vector<long long> values;
};

// Reads a typed entry. A number is the value of its text (a text that does not start with a
// number reads 0), rounded to a whole registration number; other characters count for nothing.
NumberEntry ReadNumberEntry(std::string_view X);

// The numbers a range acts on, in order: start to end, or the start alone when the end is below
// it.
std::vector<long long> RangeNumbers(long long a, long long b);

// "ハイフンとコンマの混合指定はできません" at (16,22) with "CR で再指定", waiting for a key.
void ShowMixedEntryMessage(Program& p);

enum class NumberMessage {
    SkipItem,  // an item of a list that is passed over
    AskAgain,  // one number, either end of a range, the last item of a transfer list
};

// The page prompt of a list at (14,23), after the rows from `firstRow` to 23 were cleared:
// "希望ページを 1 - PGMAX " and `tail`, at most two characters typed. Anything but a page
// number from 1 to PGMAX (a text holding one of ",*.+=/-" among them) is asked again silently.
int AskPageNumber(Program& p, int PGMAX, int firstRow, std::string_view tail);

// The out-of-range message on row 23 (rows 22-23 cleared first), a key, row 23 cleared again.
void ShowNumberEntryMessage(Program& p, NumberMessage kind);

}  // namespace zen
