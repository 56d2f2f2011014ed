/*
 * Turns a close into a printed PER in three steps, factor, quotient and text, which ShowPer chains
 * for bar KB.
 */
#include "chart/tools/per.h"

#include <cmath>

#include "runtime/number_text.h"

namespace zen {

float PerFactor(std::string_view code, float KTJK) {
    if (code.substr(0, 4) == "1001") return 0.117f;
    // A KTJK of 1 gives 10: a close of 500 with GPS2 50 then yields 500 * 10 / 50 = 100.
    return std::pow(10.0f, KTJK);
}

std::optional<float> PerOf(float close, float GPS2, float factor) {
    if (GPS2 <= 0) return std::nullopt;
    return close * factor / GPS2;
}

std::string PerText(float PER) {
    return rt::FormatUsing(std::fabs(std::trunc(PER)) >= 1000 ? "#####.#" : "###.# ", {PER});
}

void ShowPer(ChartState& c, const StockTables& tables, int RC) {
    ChartSink& s = *c.sink;
    s.Print(55, 0, 7, "PER=");
    const std::string code = tables.index.CD(1, RC);
    const std::optional<float> PER =
        PerOf(c.bars.F[c.KB], tables.attr.GPS2(RC), PerFactor(code, tables.attr.KTJK(RC)));
    if (!PER) {
        s.Print(59, 0, 5, " ---- ");
        return;
    }
    // Reached only with a PER, so PR keeps its earlier value when there is none.
    c.PR = *PER;
    s.Print(59, 0, 7, PerText(*PER));
}

}  // namespace zen
