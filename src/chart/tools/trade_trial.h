#pragma once
// The buy and sell trial of the chart tools: a buy price, a quantity in units of 100 shares and a
// sell price typed as "1200,20,1400", and the profit after the commission on both trades with its
// share of the purchase cost.
#include <string>
#include <string_view>
#include <variant>

namespace zen {

struct TradeTrial {
    float NE = 0;   // buy price, yen a share
    float KSU = 0;  // quantity in units of 100 shares (0.01 is one share)
    float URI = 0;  // sell price, yen a share
};

// What an entry asks for: back to the chart menu (empty, or no comma), nothing (a sign
// character, more than three commas, no quantity), or a trial.
struct LeaveTrial {};
struct RefusedTrial {};
using TrialEntry = std::variant<LeaveTrial, RefusedTrial, TradeTrial>;

// The pieces before the commas are the items (at most three), the text after the last comma the
// sell price; a piece that is no number reads as 0.
TrialEntry ReadTrialEntry(std::string_view entry);

struct TrialResult {
    float RI = 0;    // profit in 万円
    float RITU = 0;  // in percent of the purchase cost, which always holds a commission
};

TrialResult ComputeTradeTrial(const TradeTrial& t);

// "買:######円(######株) 売:######円 ⇒ 利益:####.#万" with the rate, or "( --- )" for a loss of
// 100 % or more, and the key help.
std::string TrialResultLine(const TradeTrial& t, const TrialResult& r);

}  // namespace zen
