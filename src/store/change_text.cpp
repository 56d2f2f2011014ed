#include "store/change_text.h"

#include <cmath>

#include "runtime/number_text.h"

namespace zen {
namespace {

// The text would overrun its 6-byte field (a change of 100,000 units or more): the sign stays,
// the digits are masked, so no cut-off number can be taken for the real one.
std::string Fitted(std::string text) {
    if (text.size() <= static_cast<std::size_t>(ChangeTextWidth)) return text;
    return text.substr(0, 1) + "*****";
}

}  // namespace

std::string FormatChangeText(float SA) {
    if (SA == 0) return " \x81\x7D" "0";  // " ±0"
    std::string digits = rt::NumberText(std::fabs(SA));
    digits.erase(0, 1);  // the sign position
    return Fitted((SA > 0 ? "+" : "-") + digits);
}

std::string ChangeText(float SA, float volume) {
    if (volume != 0) return FormatChangeText(SA);
    if (SA > 0) return "  \xB6\xB2";  // "  ｶｲ": quoted up, no trade
    if (SA < 0) return "  \xD4\xD8";  // "  ﾔﾘ": quoted down, no trade
    return " ---";
}

}  // namespace zen
