#include "update/price_checks.h"

#include <algorithm>
#include <cmath>

namespace zen {
namespace {

int CheckInputMax(std::string_view X, std::size_t limit) {
    const bool refused = X.size() > limit || X.find_first_of("*-+=,") != std::string_view::npos;
    return refused ? 1 : 0;
}

constexpr float Unchecked = 30000;    // a price above this is not checked
constexpr float AlwaysPasses = 100;   // nor is a change of at most this

int PriceClass(float KK) {
    if (KK <= 1000) return 1;
    if (KK <= 2000) return 2;
    if (KK <= 5000) return 3;
    if (KK <= 30000) return 4;
    return 1;  // only a field against a previous close above 30000 gets here
}

PriceChange Classify(float price, float previousClose, float KK, const std::array<float, 4>& limits) {
    // In double, where the difference of two singles of these sizes is exact: a change of the
    // limit plus any fraction a single holds warns.
    const double SA = std::abs(static_cast<double>(previousClose) - price);
    PriceChange c;
    c.SA = static_cast<float>(SA);
    c.KK = KK;
    if (SA <= AlwaysPasses || price > Unchecked) return c;
    c.KL = PriceClass(KK);
    c.limit = limits[static_cast<std::size_t>(c.KL - 1)];
    c.warn = SA > c.limit;
    return c;
}

}  // namespace

int CheckInputMax6(std::string_view X) { return CheckInputMax(X, 6); }
int CheckInputMax4(std::string_view X) { return CheckInputMax(X, 4); }
int CheckInputMax2(std::string_view X) { return CheckInputMax(X, 2); }

PriceChange CheckEnteredPriceChange(float field, float previousClose) {
    return Classify(field, previousClose, std::max(previousClose, field), {100, 300, 500, 2000});
}

PriceChange CheckSinglePriceChange(float KK, float previousClose) {
    return Classify(KK, previousClose, KK, {200, 400, 500, 2000});
}

bool PriceWarningState::ChecksField(int J) {
    if (FG9 < 3) {
        FG9 = 2;
        return true;
    }
    if (J == 1) {
        FG9 = 1;
        return true;
    }
    return false;
}

void PriceWarningState::Kept() {
    if (FG9 == 2) FG9 = 3;
}

bool SinglePriceVolumeRefused(std::string_view X) {
    return X.empty() || X.find_first_of("*,+=-") != std::string_view::npos;
}

std::string_view FourPriceFieldMask(std::string_view fieldWithComma) {
    switch (fieldWithComma.size()) {
        case 5: return "&   &&   &&   &&   &";
        case 6: return "&    &&    &&    &&    &";
        default: return "&  &&  &&  &&  &";
    }
}

}  // namespace zen
