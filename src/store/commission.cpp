/*
 * Finds the base fee of a trade amount in inclusive brackets, extends it by a formula above the
 * last bracket, and multiplies the result by the tax factor.
 */
#include "store/commission.h"

#include <array>
#include <cmath>

namespace zen {
namespace {

struct Bracket {
    float upTo;  // inclusive
    float fee;   // base fee in 万円, before tax
};

constexpr float Step = 5e6f;
constexpr std::array<Bracket, 6> CommissionTable{{
    {5e6f, 0.1f},
    {1e7f, 0.15f},
    {1.5e7f, 0.2f},
    {2e7f, 0.25f},
    {2.5e7f, 0.3f},
    {3e7f, 0.35f},
}};
constexpr float Tax = 1.05f;

float BaseFee(float TOS) {
    for (const Bracket& b : CommissionTable)
        if (TOS <= b.upTo) return b.fee;
    const Bracket& top = CommissionTable.back();
    // The ceiling charges a begun step whole: 32,000,000 gives 0.4, so 1 step and 0.35 + 0.05 =
    // 0.40 before tax.
    const double stepsAbove = std::ceil((static_cast<double>(TOS) - top.upTo) / Step);
    return static_cast<float>(top.fee + 0.05 * stepsAbove);
}

}  // namespace

float ComputeCommission(float TOS) {
    const float TES = BaseFee(TOS) * Tax;
    return TES;
}

}  // namespace zen
