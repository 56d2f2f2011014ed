#pragma once
// The items of a received text line as the imports accept them. Each reader answers nothing for
// an item it cannot take, so a line is judged whole before anything is written. Blanks around an
// item (also inside its quotes) are dropped first.
#include <cstdint>
#include <optional>
#include <string_view>

namespace zen::received {

// A stored single holds magnitudes below 2^127; the doubles below this bound round to one.
inline constexpr double StorableLimit = 0x1p127 - 0x1p102;

// A price: digits only, 0 to 2,147,483,647 (what a 4-byte integer holds).
std::optional<std::int64_t> WholeNumberItem(std::string_view item);

// A volume: a number of at least 0 that a stored single can hold; -0 reads as 0.
std::optional<double> QuantityItem(std::string_view item);

// A margin balance: a number of 0 to 2,147,483,647, read as a 4-byte integer (a half rounded
// away from zero).
std::optional<double> BalanceItem(std::string_view item);

// A stock code: 1-4 digits, or three digits and a capital letter.
bool IsStockCode(std::string_view code);
bool IsDigitCode(std::string_view code);   // 1-4 digits
bool IsLetterCode(std::string_view code);  // three digits and a capital letter
// The value of a code's digits (a letter code counts by its three digits).
int CodeValue(std::string_view code);

struct ItemDate {
    int year = 0;  // two digits: characters 3-4 of YYYYMMDD
    int month = 0;
    int day = 0;
};

// A date of eight digits YYYYMMDD with month 1-12 and day 1-31.
std::optional<ItemDate> DateItem(std::string_view item);

std::string_view TrimBlanks(std::string_view item);

}  // namespace zen::received
