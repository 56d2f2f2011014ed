#pragma once
// A margin line typed by hand: "sell,buy" (a point may stand for the comma when there is none).
#include <optional>
#include <string_view>

namespace zen {

struct TypedBalances {
    float sell = 0, buy = 0;
};

// The balances of a typed line: split at its first comma, or without one at its first point;
// each side a number of at least 0 that a stored single holds. Nothing for a line without a
// separator, holding "/", "-", "*", "+" or "=", or with a side that is no such number: the line
// is asked again.
std::optional<TypedBalances> ReadTypedBalances(std::string_view text);

}  // namespace zen
