#pragma once
// A value line of the hand entry of bars, "open,high,low,close,volume" (an empty volume is 0):
// its form, and the digit counts of neighbouring prices. The change checks and the order of the
// four prices are price_checks' part; the entry screen runs them field by field.
#include <array>
#include <string>
#include <string_view>

namespace zen {

struct BarLine {
    bool wellFormed = false;  // exactly five fields
    std::array<float, 4> K{};  // open, high, low, close
    float volume = 0;
};

// Splits a line with commas. Fewer or more than five fields is not well formed.
BarLine ParseBarLine(std::string_view line);

// Prices whose number texts differ in length by more than one character: a digit typed too few or
// too many (1440 after 14): the line is asked again without a message.
bool DigitCountsApart(float previous, float field);

// A line holding "+", "-" or "=" is of the wrong form whatever else it holds.
bool HoldsSign(std::string_view line);

// A number as printed, without the blank of its sign position.
std::string PlainNumber(float v);

}  // namespace zen
