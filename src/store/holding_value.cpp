/*
 * Converts stored prices to yen and to amounts, and takes a holding's gain from its value net of
 * commission.
 */
#include "store/holding_value.h"

#include <cmath>

#include "store/commission.h"

namespace zen {

float YenPrice(float stored, float digits) { return stored * std::pow(10.0f, digits); }

// 500 yen and 10 hundreds give 500 * 10 * 100 / 10000 = 50.
float Manyen(float priceYen, float hundreds) { return priceYen * hundreds * 100.0f / 10000.0f; }

HoldingGain EvaluateHolding(const HoldingValue& h) {
    HoldingGain g;
    // Free shares keep TOSHI at 0 and carry no buying commission.
    if (h.buyYen != 0) {
        const float TES = ComputeCommission(h.buyYen * h.SU);
        g.TOSHI = Manyen(h.buyYen, h.SU) + TES;
    }
    const float shares = h.SU + h.MAI;
    const float TES = ComputeCommission(shares * h.priceYen);
    const float TOS = Manyen(h.priceYen, shares) - TES;
    g.GAIN = h.shortSale ? (g.TOSHI - 2 * TES - TOS) * 0.983f : (TOS - g.TOSHI) * 0.983f;
    return g;
}

}  // namespace zen
