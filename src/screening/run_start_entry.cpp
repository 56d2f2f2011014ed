/*
 * Sorts a typed entry by testing its forms in a fixed order: range, refused signs, empty, letter
 * ending, then number. A RunStart left at its defaults means ask again, so each bare {} return
 * refuses the entry.
 */
#include "screening/run_start_entry.h"

#include <algorithm>
#include <cmath>

#include "chart/draw/stock_lookup.h"
#include "runtime/number_text.h"

namespace zen {
namespace {

// A whole number written with digits only; -1 for anything else. Values beyond any market stop
// being counted, so that no digit string overflows.
int WholeNumber(std::string_view text) {
    // Nine digits give at most 999999999, which fits an int.
    if (text.empty() || text.size() > 9) return -1;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

RunStart Range(std::string_view A, int IX) {
    const std::size_t dash = A.find('-');
    // "10-500" with IX 300 becomes 10 to 300. "5-" and "3-7-9" are refused, since their second
    // part reads as -1.
    const int first = WholeNumber(A.substr(0, dash));
    const int last = WholeNumber(A.substr(dash + 1));
    if (first < 1 || first > IX || last < first) return {};
    return {RunStart::Kind::Number, first, std::min(last, IX), {}};
}

}  // namespace

int CheckRunStartNumber(double value, int IX) {
    // The value is tested before rounding too, so 0.6 does not pass as 1.
    const long number = std::lround(value);
    return value >= 1 && number >= 1 && number <= IX ? static_cast<int>(number) : 0;
}

RunStart ReadRunStartEntry(std::string_view A, int IX) {
    if (A.find('-') != std::string_view::npos) return Range(A, IX);
    if (A.find_first_of("+*=") != std::string_view::npos) return {};
    if (A.empty()) return {RunStart::Kind::Number, 1, IX, {}};
    const std::string entry(A);
    if (EndsInLetter(entry)) return {RunStart::Kind::Code, 0, IX, LetterCode(entry)};
    const double value = rt::TextToNumber(A);
    // 1000 itself still counts as a registration number; a start above it can be given only as a
    // range.
    if (value > 1000) return {RunStart::Kind::Code, 0, IX, entry};
    const int RC = CheckRunStartNumber(value, IX);
    if (RC == 0) return {};
    return {RunStart::Kind::Number, RC, IX, {}};
}

}  // namespace zen
