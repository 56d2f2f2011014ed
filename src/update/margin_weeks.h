#pragma once
// A new newest week of a stock's margin balances, as the received margin import and the hand
// entry add it, and the save of the balances into the price file and the master record.
namespace zen {

struct MarginTable;
struct Program;

// Entries 1-23 take entries 2-24; entry 24 becomes the week with its balances, and its ratio
// buy / sell (a sell balance of 0 counted as 1 for the ratio only).
void PushMarginWeek(MarginTable& m, int month, int day, float sell, float buy);

// Writes the 24 weeks of p.series.margin into the price file p.series.DKR and the newest week's
// sell, buy and ratio (SU24, SK24, RT24) into master record RC; a stock whose price file holds no
// weeks gets neither.
void SaveMarginWeeks(Program& p, int RC);

}  // namespace zen
