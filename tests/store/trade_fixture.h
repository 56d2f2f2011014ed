/*
 * Builds trade records as raw bytes and gives the tests a home directory with a trade book in it.
 * TradeBytes lays the fields over a pattern, Records joins the results into a file image, and
 * TradeHome opens that file and loads it into its table.
 */
#pragma once
// Trading records laid down byte by byte: the reserved bytes and the unbound tail hold a pattern,
// so that every byte a routine must not touch is recognisable afterwards.
#include <string>

#include "master_fixture.h"
#include "store/trade_records.h"

namespace zen::test {

struct TradeFields {
    int code = 1301;
    std::string name = "KYOKUYO";
    int bought = 2601, sold = 2607;
    float buy = 1500, shares = 3, sale = 1800, gain = 9, rate = 20, annual = 40;
    int reduction = 0, shortSale = 0, margin = 0, dividend = 0, reserved = 0;
};

// The pattern goes in first and the fields over it. Seed 1 starts at 32 and seed 2 at 61, so
// records of different small seeds differ at every patterned byte and a mix-up between them shows.
inline Bytes TradeBytes(const TradeFields& f, int seed = 0) {
    Bytes b(rt::DefaultRecordLength);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>((i * 5 + static_cast<std::size_t>(seed) * 29 + 3) % 251);
    RecordView r(b);
    r.Set(tf::RD1, f.bought);
    r.Set(tf::RCD, f.code);
    r.Set(tf::RMEI, f.name);
    r.Set(tf::KAI, f.buy);
    r.Set(tf::KSU, f.shares);
    r.Set(tf::RD2, f.sold);
    r.Set(tf::KURI, f.sale);
    r.Set(tf::KGAIN, f.gain);
    r.Set(tf::JUNRI, f.rate);
    r.Set(tf::KKSG, f.reduction);
    r.Set(tf::RNENRI, f.annual);
    r.Set(tf::FGM, f.reserved);
    r.Set(tf::KSURI, f.shortSale);
    r.Set(tf::KSNY, f.margin);
    r.Set(tf::HAIT, f.dividend);
    return b;
}

inline Bytes Records(const std::vector<Bytes>& records) {
    Bytes all;
    for (const Bytes& r : records) all.insert(all.end(), r.begin(), r.end());
    return all;
}

// n counts from 1, and the file must hold that record whole.
inline Bytes TradeRecordOf(const Bytes& file, int n) {
    auto at = file.begin() + (n - 1) * rt::DefaultRecordLength;
    return Bytes(at, at + rt::DefaultRecordLength);
}

class TradeHome : public StoreHome {
protected:
    fs::path Kks() const { return Host("C/D1/STOCK.KKS"); }
    fs::path Kkt() const { return Host("C/D1/STOCK.KKT"); }
    void OpenBook() { OpenTradeRecordFiles(files, market.XD, book, flags); }
    // Kept apart from OpenBook so that a test can look at or change the file between opening and
    // loading.
    void OpenAndLoadBook() {
        OpenBook();
        LoadTradeRecords(files, book, flags);
    }
    TradeRecordTable book;
};

}  // namespace zen::test
