/*
 * Screens typed price-bar lines before they are stored: form of the line, then length of date and
 * prices, then size of the price move. Length tests work on the number's written text, and move
 * tests compare against a caller's reference price. Nothing is kept between calls.
 */
#include "registration/bar_checks.h"

#include <cmath>

#include "runtime/number_text.h"

namespace zen {
namespace {

constexpr float AlwaysAccepted = 100;

// The length of a number as the runtime writes it, with its sign position.
std::size_t WrittenLength(float v) { return rt::NumberText(v).size(); }

}  // namespace

// None also falls to the default text, so test the code before asking for a message.
std::string_view BarErrorMessage(BarError code) {
    switch (code) {
        case BarError::LongDate: return "日付は6桁以下の数値を入力. 確認=[SPC]";
        case BarError::LongPrice: return "株価は5桁以下の数値を入力. 確認=[SPC]";
        case BarError::DateWithoutYear: return "異常値が入力されました. 確認して下さい";
        default: return "正しい4本値･出来高 を入力. 確認=[SPC]";
    }
}

bool HasNoBarForm(std::string_view line) {
    return line.find(',') == std::string_view::npos || line.find_first_of("+=") != std::string_view::npos;
}

BarError CheckTypedDate(float date, int currentYear) {
    if (WrittenLength(date) > 7) return BarError::LongDate;
    // Four digits plus the sign position make 5, so 1225 is refused once years have two digits.
    if (currentYear >= 10 && WrittenLength(date) < 6) return BarError::DateWithoutYear;
    return BarError::None;
}

bool PriceTooLong(float price) { return WrittenLength(price) > 6; }

float PriceChangeLimit(float price) {
    if (price <= 1000) return 100;
    if (price <= 2000) return 300;
    if (price <= 5000) return 500;
    if (price <= 20000) return 2000;
    // 0 means no limit, not no tolerance.
    return 0;
}

bool BarPriceChangesWarn(const std::array<float, 4>& K, float reference) {
    bool beyond = false;
    for (float price : K) {
        const float change = std::fabs(price - reference);
        // One near price clears the whole bar: with reference 1500, 1900 exceeds its 300 limit,
        // yet a later 1580 returns false.
        if (change <= AlwaysAccepted) return false;
        const float limit = PriceChangeLimit(price);
        if (limit > 0 && change > limit) beyond = true;
    }
    return beyond;
}

bool SinglePriceChangeWarns(float price, float reference) {
    const float change = std::fabs(price - reference);
    const float limit = PriceChangeLimit(price);
    return change > AlwaysAccepted && limit > 0 && change > limit;
}

}  // namespace zen
