/*
 * Turns a fixed list of holdings into records, pricing each from the newest close in the Prime
 * master. The market opens first, because the loop needs its record count and master file. The
 * holdings table is then loaded, and each row is written as soon as it is filled.
 */
#include "demo_holdings.h"

#include <cmath>

#include "demo_prime.h"
#include "runtime/number_text.h"
#include "store/holding_link.h"
#include "store/holdings_file.h"
#include "store/market_state.h"
#include "store/master_record.h"
#include "store/open_flags.h"
#include "store/stock_master.h"

namespace makehome {
namespace {

struct DemoHolding {
    int RC;            // Prime registration number of the stock
    int monthsAgo;     // bought that many months before today
    float buyFactor;   // buy price as a share of the newest close; 0 free shares
    float hundreds;
    bool margin = false;
    bool shortSale = false;
};

constexpr DemoHolding Holdings[] = {
    {30, 14, 0.78f, 10},
    {41, 5, 0.93f, 5},
    {55, 2, 1.06f, 3, true},
    {62, 8, 1.12f, 2, true, true},
    {75, 20, 0, 1},
    {88, 0, 0.98f, 0.5f},
    {103, 11, 1.21f, 4},
};

}  // namespace

void WriteDemoHoldings(rt::FileTable& files, rt::DateTime today) {
    zen::OpenFlags flags;
    const zen::MarketState market = OpenPrimeMarket(files, flags);
    zen::HoldingsTable h;
    zen::OpenAndLoadHoldings(files, market.XD, h, flags);
    h.NYS = 150;
    int n = 0;
    for (const DemoHolding& d : Holdings) {
        // A number past the last master record is skipped before n is raised, so the written rows
        // stay numbered from 1 without gaps.
        if (d.RC > market.IX) continue;
        const zen::StockMasterRecord r = zen::ReadMasterRecord(files, zen::MasterFile, d.RC);
        const float close = r.Get(zen::mf::F0);
        ++n;
        h.SCD(n) = static_cast<float>(zen::HoldingCodeNumber(r.Get(zen::mf::CODE)));
        h.STNA(n) = r.Get(zen::mf::MEI);
        h.KAIT(n) = YearMonthBefore(today, d.monthsAgo);
        // A close of 1000 with factor 0.78 is stored as 780; factor 0 stores a price of 0.
        h.NE(n) = std::round(close * d.buyFactor);
        h.SU(n) = d.hundreds;
        h.FKK(n) = close;
        h.SURI(n) = d.shortSale ? 1.0f : 0.0f;
        h.SNY(n) = d.margin ? 1.0f : 0.0f;
        zen::WriteNewHoldingRecord(files, h, n);
    }
    zen::CloseEveryFile(files, flags);
}

}  // namespace makehome
