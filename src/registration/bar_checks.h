#pragma once
// The checks of a typed bar of a stock's first price history, free of any screen: the error codes
// and their messages, the digit counts of the date and prices, the order of the four prices, and
// the price changes against the bar typed just before (which only warn). The entry screen runs
// them in their order and shows the messages; the order of the four prices is the hand updates'
// (update/bars/bar_order.h).
#include <array>
#include <string_view>

namespace zen {

// FG9: why a typed row is refused (or, for PriceChange, warned of).
enum class BarError {
    None = 0,
    NotABar = 1,          // the line does not have the form of a bar
    LongDate = 2,         // a date of more than 6 digits
    LongPrice = 3,        // a price of more than 5 digits
    DateWithoutYear = 4,  // a date typed as month and day only
    PriceChange = 5,      // a change above its class limit: a warning, the row goes on
};

// The message of a code; codes without one of their own show that of NotABar.
std::string_view BarErrorMessage(BarError code);

// A line without "," or holding "+" or "=" is no bar.
bool HasNoBarForm(std::string_view line);

// The date field: more than 6 digits is LongDate; from a current two-digit year of 10 on, fewer
// than 5 digits is a date without its year (a year below 10 gives five digits: 50125).
BarError CheckTypedDate(float date, int currentYear);

// More than 5 digits before the point.
bool PriceTooLong(float price);

// RegistrationPriceChangeLimits: the largest change of a typed price against the reference close
// by the class of the price itself; 0 for prices above 20000, which have no limit.
float PriceChangeLimit(float price);

// A six-field row is warned of when none of its four prices (open, high, low, close) lies within
// 100 of the reference close and at least one of them is beyond the limit of its class.
bool BarPriceChangesWarn(const std::array<float, 4>& K, float reference);

// The single price of a short-form row: within 100, or above 20000, never warns (no class is
// carried over from an earlier row); otherwise beyond the limit of its class.
bool SinglePriceChangeWarns(float price, float reference);

}  // namespace zen
