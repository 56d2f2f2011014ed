/*
 * Splits a typed row at its commas in one pass from left to right, leaving the checks of the
 * values to the caller.
 */
#include "registration/manual_bar_line.h"

#include "runtime/number_text.h"

namespace zen {
namespace {

float ValueOf(std::string_view text) { return static_cast<float>(rt::TextToNumber(text)); }

}  // namespace

ManualBarLine ParseManualBarLine(std::string_view line) {
    ManualBarLine b;
    std::size_t comma = line.find(',');
    b.date = ValueOf(line.substr(0, comma));
    std::size_t start = comma + 1;
    if (line.find(',', start) == std::string_view::npos) {
        b.shortForm = true;
        // For "50125,850" this is 6, the offset at which ReadDatePriceBar writes the price again.
        b.priceAt = start;
        b.priceText = std::string(line.substr(start));
        return b;
    }
    for (float& price : b.K) {
        comma = line.find(',', start);
        price = ValueOf(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
        // The row ended before its fifth comma: volumeField stays false, and CheckSixFieldRow
        // refuses it.
        if (comma == std::string_view::npos) return b;
        start = comma + 1;
    }
    b.volumeField = true;
    b.volume = ValueOf(line.substr(start));
    return b;
}

}  // namespace zen
