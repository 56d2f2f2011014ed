#include "demo_trades.h"

#include <cmath>

#include "demo_prime.h"
#include "store/holding_link.h"
#include "store/market_state.h"
#include "store/master_record.h"
#include "store/open_flags.h"
#include "store/stock_master.h"
#include "store/trade_records.h"

namespace makehome {
namespace {

enum Kind { Trade, Dividend, Dividend9999 };  // a dividend booked under its code or under 9999

struct DemoTrade {
    int RC;             // Prime registration number of the stock
    int boughtAgo;      // months before today
    int heldMonths;     // months to the sale, or to the dividend
    float buyFactor;    // buy price as a share of the newest close
    float saleFactor;   // sale price as a share of the buy price
    float hundreds;
    bool margin = false;
    bool shortSale = false;
    int reduction = 0;  // digits the prices were typed reduced by
    Kind kind = Trade;
};

// Oldest first, so the list shows the newest on top.
constexpr DemoTrade Trades[] = {
    {31, 34, 9, 0.70f, 1.25f, 10},       {44, 33, 2, 0.95f, 0.88f, 5},
    {52, 31, 14, 0.60f, 1.40f, 3},       {67, 30, 3, 1.10f, 1.06f, 2, true},
    {78, 28, 1, 1.02f, 0.97f, 4, true},  {33, 27, 6, 1, 0, 20, false, false, 0, Dividend9999},
    {83, 26, 6, 0.82f, 1.18f, 1},        {95, 24, 5, 1.20f, 0.91f, 6, true, true},
    {36, 23, 11, 0.75f, 1.33f, 2},       {49, 21, 4, 0.90f, 1.08f, 8},
    {58, 20, 2, 1.00f, 0.85f, 3, true},  {47, 18, 4, 1, 0, 10, false, false, 0, Dividend},
    {71, 17, 7, 0.88f, 1.21f, 0.5f, false, false, 2},
    {86, 15, 3, 1.05f, 1.02f, 5},        {99, 14, 9, 0.66f, 1.45f, 2},
    {104, 12, 1, 1.00f, 1.04f, 10, true}, {40, 11, 5, 1.15f, 0.93f, 4, true, true},
    {33, 9, 6, 1, 0, 20, false, false, 0, Dividend9999},                 {62, 8, 3, 0.92f, 1.12f, 3},
    {75, 7, 2, 1.08f, 0.90f, 2},         {88, 6, 4, 0.85f, 1.16f, 6, true},
    {103, 5, 1, 0.98f, 1.05f, 1},        {30, 4, 2, 0.80f, 1.20f, 10},
    {47, 3, 2, 1, 0, 10, false, false, 0, Dividend},                 {55, 2, 1, 0.97f, 1.09f, 2, true},
};

}  // namespace

void WriteDemoTrades(rt::FileTable& files, rt::DateTime today) {
    zen::OpenFlags flags;
    const zen::MarketState market = OpenPrimeMarket(files, flags);
    zen::TradeRecordTable book;
    zen::OpenTradeRecordFiles(files, market.XD, book, flags);
    for (const DemoTrade& d : Trades) {
        if (d.RC > market.IX) continue;
        const zen::StockMasterRecord r = zen::ReadMasterRecord(files, zen::MasterFile, d.RC);
        const float close = r.Get(zen::mf::F0);
        const int n = ++book.RMAX;
        zen::TradeEntry& e = book(n);
        e.KREC = n;
        e.RCD = static_cast<float>(zen::HoldingCodeNumber(r.Get(zen::mf::CODE)));
        e.RNA = r.Get(zen::mf::MEI);
        e.RD1 = YearMonthBefore(today, d.boughtAgo);
        e.RD2 = YearMonthBefore(today, d.boughtAgo - d.heldMonths);
        e.KSU = d.hundreds;
        if (d.kind != Trade) {
            // A dividend: the amount received, about 1.5 % of the holding's value; no prices.
            if (d.kind == Dividend9999) e.RCD = zen::DividendCode;
            e.KGAIN = std::round(close * d.hundreds * 0.015f) / 100.0f;
            e.FHT = 1;
        } else {
            const float scale = std::pow(10.0f, static_cast<float>(d.reduction));
            const float buyYen = std::round(close * d.buyFactor);
            const float saleYen = std::round(buyYen * d.saleFactor);
            e.KKNE = buyYen / scale;
            e.KURI = saleYen / scale;
            e.KKSG = static_cast<float>(d.reduction);
            e.KSNY = d.margin ? 1.0f : 0.0f;
            e.KSURI = d.shortSale ? 1.0f : 0.0f;
            const float gain = (d.shortSale ? buyYen - saleYen : saleYen - buyYen) * d.hundreds / 100.0f;
            e.KGAIN = std::round(gain * 10.0f) / 10.0f;
            zen::ComputeTradeProfitRate(book, n);
            zen::ComputeTradeAnnualRate(book, n);
        }
        zen::WriteTradeRecord(files, book, n);
    }
    zen::CloseEveryFile(files, flags);
}

}  // namespace makehome
