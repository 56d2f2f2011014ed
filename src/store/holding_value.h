#pragma once
// Holdings valued at a price. The yen price and the amount in 万円 are the same for the chart's
// profit line and the holdings list; the chart's gain (EvaluateHolding) is its own: the value net
// of the selling commission, extra shares counted, another formula for a short sale.
namespace zen {

// A price as stored (reduced by a power of ten, `digits`) in yen.
float YenPrice(float stored, float digits);

// The amount in 万円 of a number of hundreds of shares at a yen price.
float Manyen(float priceYen, float hundreds);

// One holding in yen terms, as the chart values it: prices per share in yen (the stored price
// times 10 to its digit reduction or shift), quantities in hundreds of shares.
struct HoldingValue {
    float buyYen = 0;     // 0: free shares
    float priceYen = 0;   // the price the holding is valued at
    float SU = 0;         // quantity
    float MAI = 0;        // additional shares
    bool shortSale = false;
};

// The invested amount TOSHI and the gain of one holding, both in 万円.
struct HoldingGain {
    float TOSHI = 0;
    float GAIN = 0;
};
HoldingGain EvaluateHolding(const HoldingValue& h);

}  // namespace zen
