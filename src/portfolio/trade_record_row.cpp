/*
 * Builds a record's row as three text pieces from column masks. Both formatters take number, code
 * and margin flag from one shared helper, then fill the body in dividend or trade form; they
 * differ in how they choose the form and scale prices.
 */
#include "portfolio/trade_record_row.h"

#include "runtime/encoding.h"
#include "runtime/number_text.h"
#include "store/holding_value.h"

namespace zen {
namespace {

// Masks are UTF-8 literals, converted first so the fields are laid out in the CP932 text that is
// printed.
std::string Using(std::string_view utf8Mask, std::initializer_list<rt::UsingValue> values) {
    return rt::FormatUsing(rt::Utf8ToCp932(utf8Mask), values);
}

float Signed(float buy, const TradeEntry& e) { return e.KSURI != 0 ? -buy : buy; }

// The number and the code, the same in both forms.
TradeRowText Head(const TradeEntry& e) {
    TradeRowText t;
    t.number = Using("###", {e.KREC});
    t.code = Using(" #### ", {e.RCD});
    t.margin = e.KSNY != 0;
    return t;
}

}  // namespace

TradeRowText FormatTradeRow(const TradeEntry& e) {
    TradeRowText t = Head(e);
    // A dividend row has no prices or rates, so dashes fill those columns.
    if (e.FHT != 0) {
        t.body = Using("&        & ####   配当  ###### ####    ---- #####.###",
                       {e.RNA, e.RD1, e.KSU * 100.0f, e.RD2, e.KGAIN}) +
                 "(  ----   ---- )";
        return t;
    }
    // KSU counts hundreds of shares: 5 prints as 500. A negative RNENRI prints as dashes, not as a
    // rate.
    t.body = Using("&        & #### ###### #######",
                   {e.RNA, e.RD1, Signed(YenPrice(e.KKNE, e.KKSG), e), e.KSU * 100.0f}) +
             Using(" #### ####### #####.###(####.#%", {e.RD2, YenPrice(e.KURI, e.KKSG), e.KGAIN, e.JUNRI}) +
             (e.RNENRI < 0 ? std::string("  ---- )") : Using("####.#%)", {e.RNENRI}));
    return t;
}

TradeRowText FormatModifiedTradeRow(const TradeEntry& e, bool dividend) {
    TradeRowText t = Head(e);
    // The caller's choice decides here; e.FHT is not consulted.
    if (dividend) {
        t.body = Using("&        & ####   配当   ##### ####    ---- #####.###",
                       {e.RNA, e.RD1, e.KSU * 100.0f, e.RD2, e.KGAIN}) +
                 "(  ----   ---- )";
        return t;
    }
    t.body = Using("&        & #### ###### #######", {e.RNA, e.RD1, Signed(e.KKNE, e), e.KSU * 100.0f}) +
             Using(" #### ####### #####.###(####.#%", {e.RD2, e.KURI, e.KGAIN, e.JUNRI}) +
             (e.RNENRI < 0 ? std::string("   --- )") : Using("####.#%)", {e.RNENRI}));
    return t;
}

}  // namespace zen
