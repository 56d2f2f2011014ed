/*
 * Turns one holding of the table into the text pieces of its list row, without printing or
 * changing anything.
 */
#include "portfolio/holding_row.h"

#include <cmath>

#include "runtime/number_text.h"
#include "store/holding_value.h"

namespace zen {

float ListedGain(float gain) {
    if (rt::NumberText(gain).size() >= 6) return gain;
    // The 0.1 keeps a gain that float holds just under a tenth from losing a whole one. floor
    // takes negative gains downward: -9.83 gives -98.2, then -99, then -9.9.
    return std::floor(gain * 10.0f + 0.1f) * 0.1f;
}

HoldingRowText FormatHoldingRow(const HoldingsTable& h, int n) {
    const float R = h.SKSG(n);
    const float price = YenPrice(h.NE(n), R) * (h.SURI(n) != 0 ? -1.0f : 1.0f);
    HoldingRowText t;
    t.number = rt::FormatUsing("### ", {n});
    t.code = rt::FormatUsing("#### ", {h.SCD(n)});
    t.body = rt::FormatUsing("&      &  ####  ####### ####### ####### ######.##",
                             {h.STNA(n), h.KAIT(n), price, h.SU(n) * 100.0f,
                              YenPrice(h.FKK(n), R), h.GAIN(n)});
    t.rate = rt::FormatUsing("(#####.#% ", {h.ST(n)});
    // A rate of exactly 0 stands for "none" and shows dashes.
    t.annual = h.NR(n) == 0 ? "    --- )" : rt::FormatUsing("#####.#%)", {h.NR(n)});
    t.margin = h.SNY(n) != 0;
    return t;
}

}  // namespace zen
