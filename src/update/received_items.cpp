/*
 * Turns the text items of a received line into codes, numbers and dates, giving nothing when an
 * item does not qualify. The number readers trim blanks first and refuse a negative or oversized
 * value, each with its own upper limit. The code tests take the text as it stands, so a blank in
 * it fails them.
 */
#include "update/received_items.h"

#include <algorithm>
#include <cmath>

#include "runtime/error.h"
#include "runtime/number_text.h"

namespace zen::received {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit); }

int TwoDigits(std::string_view text) { return (text[0] - '0') * 10 + (text[1] - '0'); }

constexpr std::int64_t LargestWhole = 2147483647;

std::optional<double> NumberItem(std::string_view item) {
    const std::string_view text = TrimBlanks(item);
    if (text.empty()) return std::nullopt;  // an empty item is no number here, not 0
    double value = 0;
    try {
        value = rt::ItemNumber(text);
    } catch (const rt::RuntimeError&) {
        // A text the number reader refuses is an ordinary bad item here, so the error stops at
        // this point and becomes an empty result.
        return std::nullopt;
    }
    if (!std::isfinite(value) || value < 0) return std::nullopt;
    return value + 0.0;  // -0 becomes 0
}

}  // namespace

std::string_view TrimBlanks(std::string_view item) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!item.empty() && blank(item.front())) item.remove_prefix(1);
    while (!item.empty() && blank(item.back())) item.remove_suffix(1);
    return item;
}

std::optional<std::int64_t> WholeNumberItem(std::string_view item) {
    std::string_view text = TrimBlanks(item);
    if (!AllDigits(text)) return std::nullopt;
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    // 2147483647 has ten digits, so a longer text is already over the limit, and ten digits cannot
    // overflow the 64-bit sum.
    if (text.size() > 10) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    if (value > LargestWhole) return std::nullopt;
    return value;
}

std::optional<double> QuantityItem(std::string_view item) {
    const std::optional<double> value = NumberItem(item);
    // A value equal to the limit is refused too.
    if (!value || *value >= StorableLimit) return std::nullopt;
    return value;
}

std::optional<double> BalanceItem(std::string_view item) {
    const std::optional<double> value = NumberItem(item);
    if (!value) return std::nullopt;
    const double whole = std::round(*value);  // halves away from zero, as a 4-byte integer is read
    // Tested after rounding, so a value of 2147483647.4 is taken and 2147483647.5 is not.
    if (whole > static_cast<double>(LargestWhole)) return std::nullopt;
    return whole;
}

bool IsLetterCode(std::string_view code) {
    return code.size() == 4 && AllDigits(code.substr(0, 3)) && code[3] >= 'A' && code[3] <= 'Z';
}

bool IsDigitCode(std::string_view code) { return code.size() <= 4 && AllDigits(code); }

bool IsStockCode(std::string_view code) { return IsDigitCode(code) || IsLetterCode(code); }

// Reads 0130 as 130. Characters other than digits are skipped, so the code has to be tested
// beforehand; the four digits that test allows also keep the value below 10000, the size of the
// lookup by value.
int CodeValue(std::string_view code) {
    int value = 0;
    for (char c : code)
        if (IsDigit(c)) value = value * 10 + (c - '0');
    return value;
}

std::optional<ItemDate> DateItem(std::string_view item) {
    const std::string_view text = TrimBlanks(item);
    if (text.size() != 8 || !AllDigits(text)) return std::nullopt;
    // The century is left out: 20250605 gives year 25, month 6, day 5.
    const ItemDate date{TwoDigits(text.substr(2)), TwoDigits(text.substr(4)), TwoDigits(text.substr(6))};
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return std::nullopt;
    return date;
}

}  // namespace zen::received
