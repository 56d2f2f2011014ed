#pragma once
// The brokerage commission of one side of a trade, shared by the chart's holding profit, the
// buy/sell trial and the holdings evaluation.
namespace zen {

// TOS is the price per share in yen times the quantity in units of 100 shares; the result TES is
// the commission in 万円, tax included. The fee depends on the amount alone: up to 30,000,000 by
// the fixed brackets, and above them the bracket fee keeps rising by 0.05 for every further
// 5,000,000 begun, as it does through the table.
float ComputeCommission(float TOS);

}  // namespace zen
