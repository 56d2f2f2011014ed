#pragma once
// One typed row of a price history, newest first: "date,open,high,low,close,volume", or the short
// form "date,price" for a bar whose four prices are equal (its volume is typed after it). The
// fields are the texts between the commas, each taken by its numeric value.
#include <array>
#include <string>
#include <string_view>

namespace zen {

struct ManualBarLine {
    float date = 0;
    bool shortForm = false;      // exactly one comma
    bool volumeField = false;    // a six-field row reaches its volume (five commas or more)
    std::array<float, 4> K{};    // open, high, low, close
    float volume = 0;            // all the text after the fifth comma
    std::string priceText;       // short form: the price as typed
    std::size_t priceAt = 0;     // short form: its offset in the row
};

// Splits a row that has the form of a bar (HasNoBarForm is false).
ManualBarLine ParseManualBarLine(std::string_view line);

}  // namespace zen
