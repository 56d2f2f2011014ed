/*
 * Checks the trade book from its creation to its rewriting, and the two rates computed for a
 * trade. Opening counts the records into RMAX, loading decodes them into the table, and each entry
 * keeps in KREC the record it came from. Writing puts one entry back in place, while compaction
 * builds a new book from the order of the entries and their KREC. Most expectations compare whole
 * files byte by byte, after the files are closed, so that a change outside the intended fields is
 * caught too.
 */
#include "store/trade_records.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/store_ops.h"
#include "trade_fixture.h"

namespace zen::test {
namespace {

// A closed trade as entered: 300 shares of 6954 bought in January 2026 at 1,500 and sold in July
// at 1,800 with a gain of 9 万円.
TradeEntry Fanuc() {
    TradeEntry e;
    e.RCD = 6954;
    e.RNA = "FANUC";
    e.RD1 = 2601;
    e.KKNE = 1500;
    e.KSU = 3;
    e.RD2 = 2607;
    e.KURI = 1800;
    e.KGAIN = 9;
    return e;
}

// Fills up with zeros, because a record appended to a new book has no earlier bytes to keep.
Bytes Padded(Bytes bound) {
    bound.resize(rt::DefaultRecordLength, 0);
    return bound;
}

using Trades = TradeHome;

TEST_F(Trades, AMissingBookIsCreatedEmptyAndLoadsNothing) {
    OpenBook();
    EXPECT_EQ(book.RMAX, 0);
    EXPECT_TRUE(flags.KFGF);
    EXPECT_TRUE(fs::exists(Kks()));
    EXPECT_TRUE(fs::exists(Kkt()));
    EXPECT_EQ(LoadTradeRecords(files, book, flags), TradeRecordsLoad::Empty);
    // KFGF is already set by the open; KRFG stays clear because there was nothing to load.
    EXPECT_FALSE(flags.KRFG);
}

TEST_F(Trades, AnAppendedTradeHasTheBookLayoutWithItsRatesAndBlankReservedBytes) {
    OpenBook();
    book(1) = Fanuc();
    // The profit rate has to come first, as the annual rate is scaled from it: 9 on 45 invested is
    // 20 percent, and over the six months from 2601 to 2607 that makes 20 * 12 / 6 = 40.
    ComputeTradeProfitRate(book, 1);
    ComputeTradeAnnualRate(book, 1);
    WriteTradeRecord(files, book, 1);
    files.CloseAll();
    const Bytes expected = Padded({0x29, 0x0A, 0x2A, 0x1B, 'F', 'A', 'N', 'U', 'C', ' ', ' ', ' ', ' ', ' ',
                                   ' ', ' ', ' ', ' ', 0x00, 0x80, 0x3B, 0x8B, 0x00, 0x00, 0x40, 0x82,
                                   0x2F, 0x0A, 0x00, 0x00, 0x61, 0x8B, 0x00, 0x00, 0x10, 0x84, 0x00, 0x00,
                                   0x20, 0x85, 0x00, 0x00, 0x00, 0x00, 0x20, 0x86, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(FileBytes(Kks()), expected);
}

TEST_F(Trades, ADividendStoresNoPricesAndItsFlag) {
    OpenBook();
    TradeEntry& e = book(1);
    e.RCD = 8306;
    e.RNA = "MUFG";
    e.RD1 = 2504;
    e.KSU = 10;
    e.RD2 = 2603;
    e.KGAIN = 1.5f;
    e.FHT = 1;
    WriteTradeRecord(files, book, 1);
    files.CloseAll();
    const Bytes kks = FileBytes(Kks());
    // Cuts a field out of the only record, so the offsets count from the start of the file.
    const auto at = [&](int offset, int width) { return Bytes(kks.begin() + offset, kks.begin() + offset + width); };
    EXPECT_EQ(at(18, 4), Bytes(4, 0));
    EXPECT_EQ(at(28, 4), Bytes(4, 0));
    EXPECT_EQ(at(32, 4), (Bytes{0x00, 0x00, 0x40, 0x81}));
    EXPECT_EQ(at(58, 2), (Bytes{0x01, 0x00}));
}

TEST_F(Trades, LoadDecodesEveryColumnInFileOrder) {
    TradeFields a;
    a.code = 7203;
    a.name = "TOYOTA MOTOR C";
    // The name fills its 14 characters exactly. The shorter name of the second record comes back
    // with its padding, since loading does not trim.
    a.buy = 350;
    a.reduction = 1;
    a.shortSale = a.margin = 1;
    a.rate = -2.5f;
    a.annual = -5;
    a.reserved = 7;
    TradeFields b;
    b.code = DividendCode;
    b.dividend = 1;
    WriteBytes(Kks(), Records({TradeBytes(a, 1), TradeBytes(b, 2)}));
    OpenBook();
    // The count is known from the open alone, before any record is decoded.
    EXPECT_EQ(book.RMAX, 2);
    EXPECT_EQ(LoadTradeRecords(files, book, flags), TradeRecordsLoad::Loaded);
    EXPECT_TRUE(flags.KRFG);
    const TradeEntry& e = book(1);
    EXPECT_EQ(e.KREC, 1);
    EXPECT_EQ(e.RCD, 7203);
    EXPECT_EQ(e.RNA, "TOYOTA MOTOR C");
    EXPECT_EQ(e.RD1, 2601);
    EXPECT_EQ(e.KKNE, 350);
    EXPECT_EQ(e.KSU, 3);
    EXPECT_EQ(e.RD2, 2607);
    EXPECT_EQ(e.KURI, 1800);
    EXPECT_EQ(e.KGAIN, 9);
    EXPECT_EQ(e.JUNRI, -2.5f);
    EXPECT_EQ(e.KKSG, 1);
    EXPECT_EQ(e.RNENRI, -5);
    EXPECT_EQ(e.FGM, 7);
    EXPECT_EQ(e.KSURI, 1);
    EXPECT_EQ(e.KSNY, 1);
    EXPECT_EQ(e.FHT, 0);
    EXPECT_EQ(book(2).KREC, 2);
    EXPECT_EQ(book(2).RCD, DividendCode);
    EXPECT_EQ(book(2).RNA, "KYOKUYO       ");
    EXPECT_EQ(book(2).FHT, 1);
}

// The write finds the record's own reserved bytes, whichever record the buffer held last.
TEST_F(Trades, AWriteInPlaceChangesOnlyTheBoundFieldsItSets) {
    const Bytes first = TradeBytes({}, 1), second = TradeBytes({}, 2);
    WriteBytes(Kks(), Records({first, second}));
    OpenAndLoadBook();
    book(1).KGAIN = -4;
    book(1).RNA = "A NAME LONGER THAN FOURTEEN";
    // Leaves record 2 in the file's buffer, so a write of record 1 that trusted the buffer would
    // carry over the wrong pattern bytes.
    files.Get(TradeBookFile, 2);
    WriteTradeRecord(files, book, 1);
    files.CloseAll();
    // Starts from the original bytes and changes only the two fields. The long name is cut to its
    // first 14 characters, the last of them a space.
    Bytes expected = first;
    RecordView(expected).Set(tf::KGAIN, -4);
    RecordView(expected).Set(tf::RMEI, "A NAME LONGER ");
    EXPECT_EQ(FileBytes(Kks()), Records({expected, second}));
}

TEST_F(Trades, AScratchFileLeftOpenAloneIsOpenedAgain) {
    files.Open(TradeScratchFile, "C:\\D1\\STOCK.KKT");
    OpenBook();
    EXPECT_TRUE(files.IsOpen(TradeBookFile));
}

TEST_F(Trades, ABookThatEndsBeforeItsCountLoadsTheRecordsItHolds) {
    WriteBytes(Kks(), Records({TradeBytes({}, 1), TradeBytes({}, 2), TradeBytes({}, 3)}));
    OpenBook();
    // Cut after the open has counted three records, so the load runs out at the third, reports it
    // and lowers RMAX to the two it holds.
    fs::resize_file(Kks(), 2u * rt::DefaultRecordLength);
    EXPECT_EQ(LoadTradeRecords(files, book, flags), TradeRecordsLoad::CutShort);
    EXPECT_EQ(book.RMAX, 2);
}

// An append after a partial load would write over records the table never held.
TEST_F(Trades, ABookBeyondTheTableIsRefusedAtItsLoad) {
    const Bytes one = TradeBytes({});
    Bytes all;
    // The bound is inclusive, which makes IDX + 1 records, one more than the table takes.
    for (int i = 0; i <= IDX; ++i) all.insert(all.end(), one.begin(), one.end());
    WriteBytes(Kks(), all);
    OpenBook();
    EXPECT_EQ(ErrorOf([&] { LoadTradeRecords(files, book, flags); }), rt::err::OutOfBounds);
    files.CloseAll();
    EXPECT_EQ(FileBytes(Kks()), all);
}

class Compaction : public TradeHome {
protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            TradeFields f;
            f.code = 1000 + i;
            records.push_back(TradeBytes(f, i + 1));
        }
        old = Records(records);
        WriteBytes(Kks(), old);
        OpenAndLoadBook();
    }
    // An entry's index is its place in the new book and its KREC the record to put there. The
    // other fields are left alone, so entry 1 still holds code 1000 until the compaction.
    void Order(const std::vector<int>& krec) {
        book.RMAX = static_cast<int>(krec.size());
        for (int i = 1; i <= book.RMAX; ++i) book(i).KREC = krec[static_cast<std::size_t>(i - 1)];
    }
    Bytes Record(int n) const { return records[static_cast<std::size_t>(n - 1)]; }
    std::vector<Bytes> records;
    Bytes old;
};

TEST_F(Compaction, TheBookFollowsTheEntriesWholeRecordsMovedAndEveryFileClosed) {
    // A scratch file left by an interrupted rewrite, longer than the new book.
    files.CloseAll();
    WriteBytes(Kkt(), Records({Record(1), Record(1), Record(1), Record(1), Record(1), Record(1)}));
    flags = {};
    OpenAndLoadBook();
    // Set beforehand so that finding them clear afterwards means the compaction cleared them.
    flags.FGF = flags.FSTF = true;
    Order({4, 1, 3});  // record 2 deleted, the rest reordered
    CompactTradeRecordFile(files, market.XD, book, flags);
    EXPECT_EQ(FileBytes(Kks()), Records({Record(4), Record(1), Record(3)}));
    EXPECT_FALSE(fs::exists(Kkt()));
    EXPECT_FALSE(flags.FGF || flags.FSTF || flags.KFGF || flags.KRFG);
    for (int n = 1; n <= rt::FileTable::MaxFiles; ++n) EXPECT_FALSE(files.IsOpen(n));
    EXPECT_EQ(book(1).KREC, 1);
    // Entry 1 held 1000 before, so the compaction also brings the entries into line with the
    // records moved to their places.
    EXPECT_EQ(book(1).RCD, 1003);
    EXPECT_EQ(book(3).RCD, 1002);
}

TEST_F(Compaction, AnEmptyTableLeavesAnEmptyBook) {
    Order({});
    CompactTradeRecordFile(files, market.XD, book, flags);
    EXPECT_TRUE(fs::exists(Kks()));
    EXPECT_EQ(fs::file_size(Kks()), 0u);
}

TEST_F(Compaction, AnOrderThatDoesNotNameEachRecordOnceWritesNothing) {
    // In turn: a record named twice, a number below the first record, one past the fourth, and
    // more entries than records. The order has to be refused before the book is touched.
    const std::vector<std::vector<int>> faulty = {{1, 1}, {0, 2}, {2, 5}, {4, 3, 2, 1, 4}};
    for (const auto& order : faulty) {
        files.CloseAll();
        flags = {};
        // Loads again because the round before left its own RMAX and KREC values in the table.
        OpenAndLoadBook();
        Order(order);
        EXPECT_EQ(rt::FailureOf([&] { CompactTradeRecordFile(files, market.XD, book, flags); }).op,
                  op::RewriteTradeRecords);
        EXPECT_EQ(FileBytes(Kks()), old);
    }
}

// Writes past `bytes` of any file fail: the process is stopped there (SIGXFSZ) or, with the
// signal ignored, the write reports the failure.
enum class AtTheLimit { Stop, Fail };
// The compaction runs in a forked child, so the limit, the signal setting and changes to the table
// end with it, while changes to the files remain for the parent to inspect. The return value is
// the raw wait status, to be read with the WIF macros.
int CompactUnderSizeLimit(auto&& compact, std::size_t bytes, AtTheLimit mode) {
    const pid_t child = fork();
    if (child == 0) {
        if (mode == AtTheLimit::Fail) std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Leaves without running the destructors and test teardown copied from the parent.
        _exit(ErrorOf(compact) == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST_F(Compaction, AStopOrAFailureAtAnyWriteLeavesTheOldBookWhole) {
    Order({3, 2, 1});
    const auto compact = [&] { CompactTradeRecordFile(files, market.XD, book, flags); };
    for (AtTheLimit mode : {AtTheLimit::Stop, AtTheLimit::Fail}) {
        for (int k = 1; k <= book.RMAX; ++k) {
            // Room for k - 1 records makes the write of record k the one that fails: limits of 0,
            // 1 and 2 records for a new book of three.
            const int status = CompactUnderSizeLimit(compact, static_cast<std::size_t>(k - 1) * rt::DefaultRecordLength, mode);
            if (mode == AtTheLimit::Stop)
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << k;
            else
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << k;
            EXPECT_EQ(FileBytes(Kks()), old) << k;
        }
    }
    // Four records of room for a book of three. The compaction must also succeed over whatever the
    // interrupted runs left behind.
    const int status = CompactUnderSizeLimit(compact, old.size(), AtTheLimit::Fail);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(FileBytes(Kks()), Records({Record(3), Record(2), Record(1)}));
}

TEST(TradeRates, ProfitRateOnTheAmountInvestedWithItsDigitReduction) {
    struct Case {
        float buy, reduction, shares, gain, rate;
    };
    const Case cases[] = {
        {1500, 0, 3, 9, 20},        // 45 万円 invested
        {35, 2, 1, 12, 34.2857f},   // 3,500 yen a share: 35 万円, not 0.35
        {1200, 0, 5, -6, -10},
        {0, 0, 3, 9, 0},            // free shares: nothing invested, no rate
        {1500, 0, 0, 9, 0},
    };
    for (const Case& c : cases) {
        TradeRecordTable book;
        book(1).KKNE = c.buy;
        book(1).KKSG = c.reduction;
        book(1).KSU = c.shares;
        book(1).KGAIN = c.gain;
        ComputeTradeProfitRate(book, 1);
        // The tolerance allows for expected rates written to four decimals, as 12 / 35 is
        // 34.285714... percent.
        EXPECT_NEAR(book(1).JUNRI, c.rate, 1e-3) << c.buy << " " << c.shares;
    }
}

TEST(TradeRates, AnnualRateOverTheMonthsHeldWholeYearsIncluded) {
    struct Case {
        float bought, sold;
        int months;
    };
    // Dates are year times 100 plus month, so years must be turned into months: 2401 to 2603 is 2
    // * 12 + 2 = 26. 409 is April's neighbour format for year 4, month 9, and a trade within one
    // month counts as 1, which avoids a division by zero.
    const Case cases[] = {
        {2601, 2601, 1}, {2601, 2607, 6}, {2511, 2602, 3}, {2401, 2603, 26},
        {409, 411, 2},   {912, 1001, 1},  {2605, 2603, 1},  // sold before bought: 1
    };
    for (const Case& c : cases) {
        TradeRecordTable book;
        book(1).RD1 = c.bought;
        book(1).RD2 = c.sold;
        book(1).JUNRI = 20;
        ComputeTradeAnnualRate(book, 1);
        EXPECT_FLOAT_EQ(book(1).RNENRI, 20.0f * 12 / static_cast<float>(c.months)) << c.bought << " " << c.sold;
    }
}

}  // namespace
}  // namespace zen::test
