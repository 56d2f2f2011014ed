#pragma once
// Finding the stock a received line names among registration numbers 1 to IX of the open master,
// the first one counting from 1 when codes repeat. Built once for a market pass from the code
// index (after the margin import's start scan has refreshed it), so that each line is found at
// once rather than by a walk over every registered code.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "store/stock_tables.h"

namespace zen {

class ReceivedCodeLookup {
public:
    ReceivedCodeLookup(const StockCodeIndex& index, int IX);

    // A price line's code: an all-digit code by its value among the all-digit registered codes
    // (0130 finds 130), a letter code exactly (285B never finds 285A). 0 when none.
    int PriceLineStock(std::string_view code) const;
    // A margin line's code (the first four characters of its item) as the exact registered text,
    // blanks after it dropped. 0 when none.
    int MarginLineStock(std::string_view code) const;

private:
    std::array<int, 10000> byValue_{};                // all-digit codes 0-9999
    std::unordered_map<std::string, int> byText_;     // every registered code as text
};

}  // namespace zen
