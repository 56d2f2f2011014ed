/*
 * Splits a typed margin line into its sell and buy numbers and refuses the whole line when either
 * side fails.
 */
#include "update/typed_margin.h"

#include "update/received_items.h"

namespace zen {

std::optional<TypedBalances> ReadTypedBalances(std::string_view text) {
    if (text.find_first_of("/-*+=") != std::string_view::npos) return std::nullopt;
    // The comma goes first so that points can stay inside the numbers: "1.5,2" splits into "1.5"
    // and "2", but "15.2" into "15" and "2".
    std::size_t separator = text.find(',');
    if (separator == std::string_view::npos) separator = text.find('.');
    if (separator == std::string_view::npos) return std::nullopt;
    const auto sell = received::QuantityItem(text.substr(0, separator));
    const auto buy = received::QuantityItem(text.substr(separator + 1));
    if (!sell || !buy) return std::nullopt;
    return TypedBalances{static_cast<float>(*sell), static_cast<float>(*buy)};
}

}  // namespace zen
