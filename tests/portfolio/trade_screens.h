#pragma once
// The trading-record screens on the holdings fixture home: the book STOCK.KKS written from the
// test's records, and readers of the records and fields the screens stored.
#include <cmath>
#include <string>
#include <vector>

#include "holdings_fixture.h"
#include "store/trade_fixture.h"

namespace zen::test {

// `n` trades with codes 1001 + i, the newest the highest record.
inline std::vector<Bytes> NumberedTrades(int n) {
    std::vector<Bytes> all;
    for (int i = 1; i <= n; ++i) {
        TradeFields f;
        f.code = 1000 + i;
        f.name = "T" + std::to_string(i);
        all.push_back(TradeBytes(f, i));
    }
    return all;
}

class TradeScreens : public HoldingsScreens {
public:
    fs::path Kks() const { return Market() / "STOCK.KKS"; }
    fs::path Kkt() const { return Market() / "STOCK.KKT"; }

    void WriteBook(const std::vector<Bytes>& records) { testing::FixtureHome::Write(Kks(), Records(records)); }
    Bytes Book() const { return HostFileBytes(Kks()); }
    int RecordCount() const { return static_cast<int>(Book().size()) / rt::DefaultRecordLength; }
    Bytes Record(int n) const {
        const Bytes all = Book();
        if (all.size() < static_cast<std::size_t>(n) * rt::DefaultRecordLength) return {};
        return TradeRecordOf(all, n);
    }
    // Bytes [offset, offset + width) of record n.
    Bytes At(int n, int offset, int width) const {
        const Bytes r = Record(n);
        if (r.empty()) return {};
        return Bytes(r.begin() + offset, r.begin() + offset + width);
    }
    template <class Field>
    auto Get(int n, Field f) const {
        Bytes r = Record(n);
        return RecordView(r).Get(f);
    }
    int Pauses() const { return static_cast<int>(static_cast<const rt::HeadlessBackend&>(*rt.backend).Pauses()); }
    int Beeps() const { return static_cast<int>(static_cast<const rt::HeadlessBackend&>(*rt.backend).Beeps()); }
};

}  // namespace zen::test
