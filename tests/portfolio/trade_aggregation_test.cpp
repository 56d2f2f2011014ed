/*
 * Runs the aggregation over a trade book written byte by byte and checks the total, the table in
 * memory and the bytes left in the file. The aggregation sums the gains, marks records with the
 * dividend code as dividends and derives the yearly rates again, writing its corrections back. The
 * expected file is the input with just the corrected field set, so a change to any other byte
 * fails the comparison.
 */
#include "portfolio/trade_aggregation.h"

#include <gtest/gtest.h>

#include "runtime/files.h"
#include "store/trade_fixture.h"

namespace zen::test {
namespace {

class Aggregation : public TradeHome {
protected:
    TradeRecordsLoad Aggregate() { return AggregateTradeRecords(files, market, book, flags, total); }
    // The files are closed before the bytes are read, so that pending writes are in the file.
    // Clearing the flags to match lets a test call Aggregate again afterwards.
    Bytes Book() {
        files.CloseAll();
        flags = {};
        return FileBytes(Kks());
    }
    TradeBookTotal total;
};

TEST_F(Aggregation, TheTotalSumsGainsLossesAndDividendsAndCode9999BecomesADividend) {
    TradeFields loss;
    loss.gain = -2;
    loss.rate = -5;
    loss.annual = -10;
    TradeFields asTrade;  // a dividend entered as a trade
    asTrade.code = DividendCode;
    asTrade.gain = 1.5f;
    asTrade.rate = 0;
    asTrade.annual = 0;
    const Bytes a = TradeBytes({}, 1), b = TradeBytes(loss, 2), c = TradeBytes(asTrade, 3);
    WriteBytes(Kks(), Records({a, b, c}));
    EXPECT_EQ(Aggregate(), TradeRecordsLoad::Loaded);
    EXPECT_FLOAT_EQ(total.TGAIN, 9 - 2 + 1.5f);
    EXPECT_EQ(total.FCAL, 1);
    EXPECT_TRUE(flags.FGF && flags.KFGF && flags.KRFG);
    EXPECT_EQ(book(3).FHT, 1);
    Bytes dividend = c;
    RecordView(dividend).Set(tf::HAIT, 1);
    EXPECT_EQ(Book(), Records({a, b, dividend}));
}

// A re-entered year-month leaves the stored annual rate behind; the stored profit rate stays.
TEST_F(Aggregation, EveryAnnualRateIsDerivedAgainFromTheStoredRateAndYearMonths) {
    TradeFields stale;
    stale.sold = 2604;
    stale.annual = 40;
    const Bytes before = TradeBytes(stale, 1);
    WriteBytes(Kks(), before);
    Aggregate();
    // 2601 to 2604 is three months, so the stored rate of 20 % times 12/3 gives 80 in place of the
    // stale 40.
    EXPECT_FLOAT_EQ(book(1).RNENRI, 80);
    Bytes after = before;
    RecordView(after).Set(tf::RNENRI, 80);
    EXPECT_EQ(Book(), after);
}

TEST_F(Aggregation, ASecondRunLeavesTheBookAsTheFirstLeftIt) {
    TradeFields odd;
    // 2511 to 2602 crosses a year end, and 7.3 has no exact binary form, so a rate that drifted
    // with repeated runs would show.
    odd.bought = 2511;
    odd.sold = 2602;
    odd.rate = 7.3f;
    odd.code = DividendCode;
    WriteBytes(Kks(), Records({TradeBytes(odd, 1), TradeBytes({}, 2)}));
    Aggregate();
    const Bytes first = Book();
    Aggregate();
    EXPECT_EQ(Book(), first);
}

TEST_F(Aggregation, AnEmptyBookTotals0AndTouchesNothing) {
    // A leftover total must be reset even when there is no record to add.
    total.TGAIN = 12;
    EXPECT_EQ(Aggregate(), TradeRecordsLoad::Empty);
    EXPECT_EQ(total.TGAIN, 0);
    EXPECT_EQ(total.FCAL, 1);
    EXPECT_EQ(Book(), Bytes{});
}

}  // namespace
}  // namespace zen::test
