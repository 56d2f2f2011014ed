#pragma once
// The checks of what the user types during the hand entry of bars: the length checks of short
// numeric entries, the change of each entered price against the previous close (the close of bar
// 150 in memory), the change of a single price that stands for all four, the order of the four
// prices (bar_order.h, shared with the registration), and the warning state FG9 that decides which fields of a line are checked. The screens
// show the messages (entry_messages.h) and take the user's answer; nothing here is drawn.
#include <string_view>

#include "update/bars/bar_order.h"

namespace zen {

// ER of the length checks: 1 when the entry is longer than the limit or holds "*", "-", "+",
// "=" or ","; otherwise 0 (a "." is allowed, an empty entry passes).
int CheckInputMax6(std::string_view X);  // the week's date and trading days of the one-week build
int CheckInputMax4(std::string_view X);  // the common month-day; the weekly build's start stock
int CheckInputMax2(std::string_view X);  // the number of weekly bars to build

// What one change check found.
struct PriceChange {
    float SA = 0;       // |previous close - price|
    float KK = 0;       // the price that fixes the class
    int KL = 0;         // price class 1-4; 0 when the change is not checked against a class
    float limit = 0;    // the class's largest change without a warning
    bool warn = false;  // the change is beyond the limit: the abnormal-value warning
};

// A field of an entered bar: a change of at most 100, or a field above 30000, never warns.
// Otherwise the class goes by the larger of the previous close and the field (at most 1000,
// 2000, 5000, 30000: classes 1-4 with limits 100, 300, 500, 2000); a field of at most 30000
// against a previous close above it takes the class-1 limit.
PriceChange CheckEnteredPriceChange(float field, float previousClose);

// A single price for all four: the class goes by the price alone, limits 200, 400, 500, 2000;
// a change of at most 100, or a price above 30000, never warns.
PriceChange CheckSinglePriceChange(float KK, float previousClose);


// FG9, the warning state of the line being entered. The four fields of a parsed line are
// checked left to right: a field is checked while nothing was kept with [3] in this line; once a
// warning was kept, the line's later fields are not checked, but the next line's first field is.
// A warning kept on a first field that followed a kept warning leaves the rest of that line
// checked.
struct PriceWarningState {
    // 0 nothing pending (also: the format form of the value warning), 1 first field after a
    // kept warning, 2 a field is being checked, 3 a warning was kept in this line, 4 single price.
    int FG9 = 0;

    // Whether field J (1-4) of the line is checked; sets FG9 for its check.
    bool ChecksField(int J);
    // The field, or the single price, drew no warning.
    void Passed() { FG9 = 0; }
    // The user kept a warned value with [3].
    void Kept();
    // A single-price line; a warning kept on it leaves FG9 at 4.
    void BeginSinglePrice() { FG9 = 4; }
    // The line is refused by its form: the value warning shows its format message.
    void BeginFormatMessage() { FG9 = 0; }
    // Which form the value warning takes: the abnormal value (kept with [3] or retyped with
    // [BS]) or the format message.
    bool WarnsOfAbnormalValue() const { return FG9 != 0; }
};

// The entry of a single price's volume: empty, or holding "*", ",", "+", "=" or "-", is refused
// with the format message.
bool SinglePriceVolumeRefused(std::string_view X);

// The print mask of the four price fields shown on one line ("1450,1450,1450,1450,"): each as
// wide as the text of one field with its comma when that is 4, 5 or 6 characters, otherwise 4.
std::string_view FourPriceFieldMask(std::string_view fieldWithComma);

}  // namespace zen
