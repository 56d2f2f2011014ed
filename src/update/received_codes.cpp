/*
 * Indexes the registered codes of one market twice, by exact text and by numeric value, and
 * answers each line's code from one of the two.
 */
#include "update/received_codes.h"

#include "store/record_view.h"
#include "update/received_items.h"

namespace zen {

ReceivedCodeLookup::ReceivedCodeLookup(const StockCodeIndex& index, int IX) {
    for (int J = 1; J <= IX; ++J) {
        const std::string code = TrimRight(index.CD(1, J));
        byText_.try_emplace(code, J);
        const std::string_view digits = received::TrimBlanks(code);
        if (!received::IsDigitCode(digits)) continue;
        // Codes 0130 and 130 share slot 130. A 0 marks a free slot because registration numbers
        // start at 1, so the lowest number keeps the slot.
        int& first = byValue_[static_cast<std::size_t>(received::CodeValue(digits))];
        if (first == 0) first = J;
    }
}

int ReceivedCodeLookup::PriceLineStock(std::string_view code) const {
    if (received::IsDigitCode(code)) return byValue_[static_cast<std::size_t>(received::CodeValue(code))];
    return received::IsLetterCode(code) ? MarginLineStock(code) : 0;
}

int ReceivedCodeLookup::MarginLineStock(std::string_view code) const {
    const auto found = byText_.find(std::string(code));
    return found == byText_.end() ? 0 : found->second;
}

}  // namespace zen
