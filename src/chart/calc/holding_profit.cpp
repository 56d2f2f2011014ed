#include "chart/calc/holding_profit.h"

#include <cstdio>
#include <optional>

#include "program/failure_site.h"
#include "runtime/encoding.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/number_text.h"
#include "store/holding_link.h"
#include "store/master_record.h"

namespace zen {
namespace {

// `value` through the number mask when it fits; otherwise the runtime's overflow form, "%" and
// the number, in no more than `width` columns: without its decimals, or failing that as one
// digit with its power of ten ("%1E+06"), so that the profit line stays inside its row.
std::string Fitted(std::string_view mask, float value, std::size_t width) {
    std::string text = rt::FormatUsing(mask, {value});
    if (text.front() != '%' || text.size() <= width) return text;
    text = rt::FormatUsing("#", {value});  // the whole number's overflow form
    if (text.size() <= width) return text;
    char exponent[32];
    std::snprintf(exponent, sizeof exponent, "%%%.0E", static_cast<double>(value));
    return exponent;
}

enum class Read { Record, Skip, End };

// Reads holding STI into file 4's buffer. Past the last record ends the walk; a record the file
// service cannot read is passed over; a holdings file found closed is opened and loaded again,
// a bounded number of times.
Read ReadHolding(rt::FileTable& files, const std::string& XD, HoldingsTable& holdings,
                 OpenFlags& flags, int STI) {
    for (int attempt = 0;; ++attempt) {
        const std::optional<Read> read = AtSite(Site::HoldingProfitRead, [&]() -> std::optional<Read> {
            try {
                return files.TryGet(HoldingsFile, STI) ? Read::Record : Read::End;
            } catch (const rt::RuntimeError& e) {
                if (e.number == rt::err::Permission) return Read::Skip;
                if (e.number != rt::err::NotOpen || attempt >= MaxRecoveryRetries) throw;
                return std::nullopt;
            }
        });
        if (read) return *read;
        if (OpenAndLoadHoldings(files, XD, holdings, flags) == HoldingsLoad::Empty ||
            STI > holdings.SIMX)
            return Read::End;
    }
}

}  // namespace

HoldingProfit ComputeHoldingProfit(rt::FileTable& files, const std::string& XD,
                                   HoldingsTable& holdings, OpenFlags& flags,
                                   StockTables& tables, ChartState& c, int RC, float F0, int AT) {
    HoldingProfit p;
    if (holdings.SIMX == 0) return p;
    const int code = HoldingCodeNumber(tables.index.CD(1, RC));
    const float price = c.RTUP != 0 ? c.bars.F[150] : F0;
    for (int STI = 1; STI <= holdings.SIMX; ++STI) {
        const Read r = ReadHolding(files, XD, holdings, flags, STI);
        if (r == Read::End) return p;
        if (r == Read::Skip) continue;
        DecodeHoldingRecord(files, holdings, STI);
        if (holdings.SCD(STI) != code) continue;
        const RecordView record(files.Buffer(HoldingsFile));
        HoldingValue h;
        h.buyYen = YenPrice(holdings.NE(STI), holdings.SKSG(STI));
        h.priceYen = YenPrice(price, tables.attr.KTJK(RC));
        h.SU = holdings.SU(STI);
        h.MAI = record.Get(hf::MK);
        h.shortSale = holdings.SURI(STI) != 0;
        const HoldingGain g = EvaluateHolding(h);
        p.RI += g.GAIN;
        p.SUMT += g.TOSHI;
        p.held = true;
    }
    tables.attr.FSTK(RC) = p.held ? 1 : 0;
    if (c.RTUP == 0)
        UpdateMasterRecord(files, RC, [&](StockMasterRecord& m) { m.Set(mf::FSTK, p.held ? 1 : 0); });
    if (!p.held) return p;
    p.rated = p.SUMT != 0;
    if (p.rated) p.RITU = p.RI * 100 / p.SUMT;
    c.STKF = 1;
    c.RI = p.RI;
    c.RITU = p.rated ? p.RITU : -100;
    if (AT == 0) PrintHoldingProfit(*c.sink, p);
    return p;
}

void PrintHoldingProfit(ChartSink& sink, const HoldingProfit& p, int col) {
    constexpr int Row = 22;
    const std::string label = "利益:";
    // The amount keeps its mask's 8 columns; the rate may take the one column left before the
    // row's end, inside its parentheses and "%".
    const std::string amount = Fitted("######.#", p.RI, 8) + "万";
    const std::string rate = p.rated && p.RITU > -100 ? "(" + Fitted("###.#", p.RITU, 6) + "%)" : "(  --- )";
    const int amountCol = col + static_cast<int>(rt::Utf8ToCp932(label).size());
    const int rateCol = amountCol + static_cast<int>(rt::Utf8ToCp932(amount).size());
    sink.Print(col, Row, 7, label);
    sink.Print(amountCol, Row, 6, amount);
    sink.Print(rateCol, Row, 6, rate);
}

}  // namespace zen
