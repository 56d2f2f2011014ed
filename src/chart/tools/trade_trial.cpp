/*
 * Reads a typed trial, computes its profit and formats the result line. ReadTrialEntry sorts the
 * text into leave, refused or trial, and only a trial, whose quantity is not 0, goes on to
 * ComputeTradeTrial and TrialResultLine.
 */
#include "chart/tools/trade_trial.h"

#include <algorithm>

#include "runtime/number_text.h"
#include "store/commission.h"

namespace zen {

namespace {

constexpr int MaxItems = 3;

float Number(std::string_view piece) { return static_cast<float>(rt::TextToNumber(piece)); }

}  // namespace

TrialEntry ReadTrialEntry(std::string_view entry) {
    // Tested before the commas, so "12-3" is refused and asked again, although it has no comma and
    // would otherwise leave.
    if (entry.find_first_of("*-+=") != std::string_view::npos) return RefusedTrial{};
    const auto commas = std::count(entry.begin(), entry.end(), ',');
    if (commas == 0) return LeaveTrial{};
    // The item table holds three pieces; an entry with more has no meaning to guess at.
    if (commas > MaxItems) return RefusedTrial{};
    float items[MaxItems] = {};
    std::size_t from = 0;
    for (int n = 0; n < commas; ++n) {
        const std::size_t comma = entry.find(',', from);
        items[n] = Number(entry.substr(from, comma - from));
        from = comma + 1;
    }
    TradeTrial t;
    t.NE = items[0];
    t.KSU = items[1];
    t.URI = Number(entry.substr(from));
    // "1200,20" ends here too: its single comma fills only the buy price, and the quantity stays
    // 0.
    if (t.KSU == 0) return RefusedTrial{};
    return t;
}

TrialResult ComputeTradeTrial(const TradeTrial& t) {
    const float bought = t.NE * t.KSU;
    const float sold = t.URI * t.KSU;
    // Price times hundreds of shares, over 100, is in 万円: 1200 * 20 = 24000 gives 240. The
    // commission is worked out from the unscaled product and added in 万円.
    const float cost = bought * 0.01f + ComputeCommission(bought);
    const float proceeds = sold * 0.01f - ComputeCommission(sold);
    TrialResult r;
    r.RI = proceeds - cost;
    r.RITU = r.RI * 100 / cost;
    return r;
}

std::string TrialResultLine(const TradeTrial& t, const TrialResult& r) {
    std::string line = rt::FormatUsing("買:######円(######株) 売:######円 ⇒ 利益:####.#万",
                                       {t.NE, t.KSU * 100, t.URI, r.RI});
    line += r.RITU > -100 ? rt::FormatUsing("(###.##%)", {r.RITU}) : "( --- )";
    return line + "  確認=CR ";
}

}  // namespace zen
