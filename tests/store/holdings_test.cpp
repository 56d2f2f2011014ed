/*
 * Runs the holdings file operations and the link between holdings and the stock master on real
 * files in a temporary data home. A typical test writes STOCK.KKK from patterned records, loads it
 * into a HoldingsTable, calls one operation and compares the file's bytes once the files are
 * closed. The Holdings fixture serves loading, rewriting, single-record writes and deletion.
 * HoldingLink adds a loaded master of three stocks and follows a price into the matching holdings
 * and their number into the master's FSTK.
 */
#include "store/holdings_file.h"

#include <gtest/gtest.h>

#include "master_fixture.h"
#include "store/holding_link.h"
#include "store/stock_master.h"

namespace zen::test {
namespace {

// Fills the record with a pattern first and sets the fields over it, so bytes that belong to no
// field set here stay recognisable. The seed shifts the pattern: byte 0 is 0 for seed 0 and 17 for
// seed 1. MK is not set and keeps pattern bytes.
Bytes Holding(int code, float price = 0, float spare = 0, int seed = 0) {
    Bytes b(rt::DefaultRecordLength);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>((i * 3 + seed * 17) % 251);
    RecordView r(b);
    r.Set(hf::STCD, code);
    r.Set(hf::STMEI, "NAME" + std::to_string(code));
    r.Set(hf::JIKA, price);
    r.Set(hf::YOSHI, spare);
    r.Set(hf::KAINE, 500);
    r.Set(hf::SU, 10);
    return b;
}

// Puts the records end to end with no separator, so record n starts at (n - 1) *
// DefaultRecordLength.
Bytes Join(const std::vector<Bytes>& records) {
    Bytes all;
    for (const Bytes& r : records) all.insert(all.end(), r.begin(), r.end());
    return all;
}

// Counts records from 1, as the store calls do. The file must hold at least n whole records, or
// the iterators run past its end.
Bytes HoldingOf(const Bytes& file, int n) {
    auto at = file.begin() + (n - 1) * rt::DefaultRecordLength;
    return Bytes(at, at + rt::DefaultRecordLength);
}

// The record needs a name of its own, because the view works on bytes held elsewhere.
float PriceOf(const Bytes& file, int n) {
    Bytes record = HoldingOf(file, n);
    return RecordView(record).Get(hf::JIKA);
}

class Holdings : public StoreHome {
protected:
    fs::path Kkk() const { return Host("C/D1/STOCK.KKK"); }
    HoldingsTable holdings;
};

// Record 2 carries 999 in YOSHI, so an NYS of 250 shows that the value came from record 1.
TEST_F(Holdings, LoadFillsTheTableAndTheSpareFundsOfRecord1) {
    WriteBytes(Kkk(), Join({Holding(9984, 1, 250), Holding(7203, 2, 999)}));
    EXPECT_EQ(OpenAndLoadHoldings(files, market.XD, holdings, flags), HoldingsLoad::Loaded);
    EXPECT_EQ(holdings.SIMX, 2);
    EXPECT_TRUE(flags.FSTF);
    EXPECT_EQ(holdings.SCD(1), 9984);
    EXPECT_EQ(holdings.SCD(2), 7203);
    // IDA gives the file record behind a table entry; straight after a load the two numbers agree.
    EXPECT_EQ(holdings.IDA(2), 2);
    EXPECT_EQ(holdings.NYS, 250);
    EXPECT_EQ(holdings.NE(1), 500);
    EXPECT_TRUE(files.IsOpen(HoldingsScratchFile));
}

// An empty result still leaves FSTF set and a file on disk, so a first holding can follow without
// a separate create step.
TEST_F(Holdings, AMissingFileIsCreatedAndReportedEmpty) {
    EXPECT_EQ(OpenAndLoadHoldings(files, market.XD, holdings, flags), HoldingsLoad::Empty);
    EXPECT_EQ(holdings.SIMX, 0);
    EXPECT_TRUE(flags.FSTF);
    EXPECT_TRUE(fs::exists(Kkk()));
}

// IDA(n) names the old record that goes to place n, so the order 3, 2, 1 writes c, b, a.
TEST_F(Holdings, RewriteInCodeOrderKeepsTheSpareFundsInRecord1AndClosesEverything) {
    const Bytes a = Holding(9984, 1, 250, 1), b = Holding(7203, 2, 0, 2), c = Holding(6758, 3, 0, 3);
    WriteBytes(Kkk(), Join({a, b, c}));
    // A scratch copy left by an interrupted rewrite, longer than the new file.
    WriteBytes(Host("C/D1/STOCK.KKT"), Join({a, a, a, a, a}));
    OpenAndLoadHoldings(files, market.XD, holdings, flags);
    flags.FGF = true;
    holdings.IDA(1) = 3;
    holdings.IDA(2) = 2;
    holdings.IDA(3) = 1;
    // The new figure differs from the 250 stored in a. It must land in c, the new record 1, while
    // a keeps its own 250 as record 3.
    holdings.NYS = 300;
    RewriteHoldingsFile(files, market.XD, holdings, flags);

    const Bytes now = FileBytes(Kkk());
    // Three records exactly: anything carried over from the five-record scratch copy would make
    // the file longer.
    ASSERT_EQ(now.size(), 3u * rt::DefaultRecordLength);
    Bytes first = c;
    RecordView(first).Set(hf::YOSHI, 300);
    EXPECT_EQ(HoldingOf(now, 1), first);
    EXPECT_EQ(HoldingOf(now, 2), b);
    EXPECT_EQ(HoldingOf(now, 3), a);
    EXPECT_FALSE(fs::exists(Host("C/D1/STOCK.KKT")));
    EXPECT_FALSE(flags.FSTF || flags.FGF);
    EXPECT_FALSE(files.IsOpen(HoldingsFile));
}

// A deletion leaves out the deleted holding; an order that names one twice, or a record the file
// does not hold, would lose a holding and is refused before anything is written.
TEST_F(Holdings, RewriteTakesOnlyAnOrderThatNamesEachHoldingOnce) {
    const Bytes a = Holding(9984, 1, 250, 1), b = Holding(7203, 2, 0, 2), c = Holding(6758, 3, 0, 3);
    const Bytes old = Join({a, b, c});
    // In turn: a repeat, a number past the last record, a number below the first, and a repeat
    // with another record in between.
    const std::vector<std::vector<int>> faulty = {{1, 1}, {2, 4}, {0, 3}, {3, 2, 3}};
    for (const auto& order : faulty) {
        WriteBytes(Kkk(), old);
        OpenAndLoadHoldings(files, market.XD, holdings, flags);
        holdings.SIMX = static_cast<int>(order.size());
        for (int i = 1; i <= holdings.SIMX; ++i) holdings.IDA(i) = order[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(ErrorOf([&] { RewriteHoldingsFile(files, market.XD, holdings, flags); }), rt::err::BadArgument)
            << order[0] << " " << order[1];
        // The refused rewrite may leave files open, so they are closed before the bytes are
        // compared and the next round writes its own file.
        files.CloseAll();
        EXPECT_EQ(FileBytes(Kkk()), old);
    }

    WriteBytes(Kkk(), old);
    OpenAndLoadHoldings(files, market.XD, holdings, flags);
    holdings.SIMX = 2;  // holding 2 deleted
    holdings.IDA(1) = 1;
    holdings.IDA(2) = 3;
    // The same amount that a already stores, so record 1 is expected back byte for byte.
    holdings.NYS = 250;
    RewriteHoldingsFile(files, market.XD, holdings, flags);
    EXPECT_EQ(FileBytes(Kkk()), Join({a, c}));
}

TEST_F(Holdings, WriteHoldingRecordKeepsTheSpareFundsExtraSharesAndReservedBytes) {
    const Bytes stored = Holding(1301, 0, 77, 4);
    WriteBytes(Kkk(), stored);
    OpenAndLoadHoldings(files, market.XD, holdings, flags);
    // The price travels from FKK to JIKA. The YOSHI of 77 and the pattern bytes must come back as
    // stored.
    holdings.FKK(1) = 888;
    files.Get(HoldingsFile, 1);
    WriteHoldingRecord(files, holdings, 1);
    files.CloseAll();
    Bytes expected = stored;
    RecordView(expected).Set(hf::JIKA, 888);
    EXPECT_EQ(FileBytes(Kkk()), expected);
}

// A new record takes nothing from what the buffer last held: the holding read before it had
// extra shares and spare funds of its own.
TEST_F(Holdings, ANewRecordStartsEmptyAndRecord1CarriesTheSpareFunds) {
    Bytes stored = Holding(1301, 900, 77, 4);
    RecordView(stored).Set(hf::MK, 5);
    WriteBytes(Kkk(), stored);
    OpenAndLoadHoldings(files, market.XD, holdings, flags);
    // Puts record 1 in the buffer, with its MK of 5 and YOSHI of 77, just before record 2 is
    // built.
    files.Get(HoldingsFile, 1);
    holdings.SCD(2) = 7203;
    holdings.STNA(2) = "TOYOTA";
    holdings.NE(2) = 2500;
    holdings.SU(2) = 3;
    holdings.FKK(2) = 2600;
    WriteNewHoldingRecord(files, holdings, 2);
    files.CloseAll();
    // Starting from zeros makes leftovers visible: YOSHI and MK must be 0 in record 2, although
    // record 1 has both.
    Bytes expected(rt::DefaultRecordLength, 0);
    RecordView e(expected);
    e.Set(hf::STCD, 7203);
    e.Set(hf::STMEI, "TOYOTA");
    e.Set(hf::KAINE, 2500);
    e.Set(hf::SU, 3);
    e.Set(hf::JIKA, 2600);
    EXPECT_EQ(FileBytes(Kkk()), Join({stored, expected}));

    // With the file cut to nothing the next new record is record 1, the one that takes NYS.
    fs::resize_file(Kkk(), 0);
    OpenAndLoadHoldings(files, market.XD, holdings, flags);
    holdings.NYS = 40;
    WriteNewHoldingRecord(files, holdings, 1);
    files.CloseAll();
    Bytes first = FileBytes(Kkk());
    EXPECT_EQ(RecordView(first).Get(hf::YOSHI), 40);
}

// The callback changes SU from 10 to 12, and the whole record is compared, so a write to a field
// it did not name would show.
TEST_F(Holdings, AnUpdateSetsOnlyTheFieldsItNames) {
    const Bytes stored = Holding(1301, 900, 77, 4);
    WriteBytes(Kkk(), Join({Holding(9984, 1, 0, 1), stored}));
    OpenAndLoadHoldings(files, market.XD, holdings, flags);
    UpdateHoldingRecord(files, 2, [](RecordView& r) { r.Set(hf::SU, 12); });
    files.CloseAll();
    Bytes expected = stored;
    RecordView(expected).Set(hf::SU, 12);
    EXPECT_EQ(HoldingOf(FileBytes(Kkk()), 2), expected);
}

TEST_F(Holdings, DeletingTheFileClosesEverything) {
    WriteBytes(Kkk(), Holding(9984));
    OpenAndLoadHoldings(files, market.XD, holdings, flags);
    // Raised by hand so that the check below can see the deletion clear them.
    flags.FGF = flags.KFGF = true;
    DeleteHoldingsFile(files, market.XD, flags);
    EXPECT_FALSE(fs::exists(Kkk()));
    EXPECT_FALSE(flags.FSTF || flags.FGF || flags.KFGF);
    EXPECT_FALSE(files.IsOpen(HoldingsFile) || files.IsOpen(HoldingsScratchFile));
}

// The master of the link tests: the stocks 0130 and 130A both read as the number 130.
class HoldingLink : public Holdings {
protected:
    // The master has to be opened before it is loaded. The snapshot comes last, so the tests
    // compare against the bytes as the load left them.
    void SetUp() override {
        WriteBytes(Master(), Concat({StockRecord("0130", "ZERO", 1), StockRecord("7203", "TOYOTA", 2),
                                     StockRecord("130A", "LETTER", 3)}));
        OpenStockMaster(files, market, flags);
        LoadStockMaster(files, market, tables, flags);
        masterBefore = FileBytes(Master());
    }
    // Sets the state that the link starts from: the record number, the code without its padding,
    // and the stock's record in the buffer of file 1. Here rc runs from 1 to 3, the records that
    // SetUp wrote.
    void Chart(int rc, float close) {
        market.RC = rc;
        market.KCD = TrimRight(tables.index.CD(1, rc));
        files.Get(1, rc);  // the chart entry has read the stock's record
        F0 = close;
    }
    Bytes masterBefore;
    float F0 = 0;
};

// Holdings 2 and 5 both carry 7203. Both get 2500, and the link is 5, the later one.
TEST_F(HoldingLink, EveryHoldingOfTheStockGetsTheCloseAndTheLinkNamesTheLast) {
    WriteBytes(Kkk(), Join({Holding(9984), Holding(7203), Holding(1301), Holding(6758), Holding(7203)}));
    Chart(2, 2500);
    const HoldingLinkResult link = LinkHoldingToMaster(files, market, tables, holdings, flags, F0);
    EXPECT_EQ(link.SRC, 5);
    EXPECT_EQ(tables.attr.FSTK(2), 5);
    EXPECT_EQ(MasterBuffer(files, 1).Get(mf::FSTK), 5);  // the caller reads the link back
    files.CloseAll();
    const Bytes kkk = FileBytes(Kkk());
    EXPECT_EQ(PriceOf(kkk, 2), 2500);
    EXPECT_EQ(PriceOf(kkk, 5), 2500);
    EXPECT_EQ(HoldingOf(kkk, 1), Holding(9984));
    const Bytes master = FileBytes(Master());
    // Only record 2 belongs to the charted stock, so its neighbours must keep each byte.
    EXPECT_EQ(RecordOf(master, 1), RecordOf(masterBefore, 1));
    EXPECT_EQ(RecordOf(master, 3), RecordOf(masterBefore, 3));
}

// SRC 0 means no holding matched. The master's FSTK then keeps the 1 it was given by StockRecord
// rather than being cleared.
TEST_F(HoldingLink, AStockWithoutHoldingWritesNothing) {
    WriteBytes(Kkk(), Join({Holding(9984), Holding(1301)}));
    const Bytes kkkBefore = FileBytes(Kkk());
    Chart(2, 2500);
    EXPECT_EQ(LinkHoldingToMaster(files, market, tables, holdings, flags, F0).SRC, 0);
    EXPECT_EQ(StoreHoldingPrice(files, market.XD, tables, holdings, flags, 2, F0).SRC, 0);
    // The test never loads the holdings itself, so this entry shows that the link call did.
    EXPECT_EQ(holdings.SCD(2), 1301);
    files.CloseAll();
    EXPECT_EQ(FileBytes(Kkk()), kkkBefore);
    EXPECT_EQ(FileBytes(Master()), masterBefore);
}

// Holding code 130 fits both record 1 (0130) and record 3 (130A). Record 3 is the charted one, so
// a search by number alone would stop at the wrong stock.
TEST_F(HoldingLink, CodesThatReadAsTheSameNumberNeverWriteEachOthersRecord) {
    WriteBytes(Kkk(), Join({Holding(130)}));
    Chart(3, 410);
    LinkHoldingToMaster(files, market, tables, holdings, flags, F0);
    // The buffer holds the charted stock's own record, which a later field write stores.
    EXPECT_EQ(MasterBuffer(files, 1).Get(mf::CODE), "130A");
    // Stores whatever the buffer holds into record 3; had it held 0130's record, that stock would
    // now overwrite 130A.
    PutMasterRecord(files, 1, market.RC);
    files.CloseAll();
    const Bytes master = FileBytes(Master());
    EXPECT_EQ(RecordOf(master, 1), RecordOf(masterBefore, 1));  // 0130 untouched
    Bytes linked = RecordOf(masterBefore, 3);
    StockMasterRecord(linked).Set(mf::FSTK, 1);
    EXPECT_EQ(RecordOf(master, 3), linked);
}

// The argument 2 is the master record of 7203. Holdings 1 and 3 take the price, holding 2 stays at
// 0, and SRC is the last match, 3.
TEST_F(HoldingLink, StoreHoldingPriceWritesEveryHoldingOfTheCodeAndNotTheMaster) {
    WriteBytes(Kkk(), Join({Holding(7203), Holding(130), Holding(7203)}));
    OpenAndLoadHoldings(files, market.XD, holdings, flags);
    const HoldingLinkResult r = StoreHoldingPrice(files, market.XD, tables, holdings, flags, 2, 2600);
    EXPECT_EQ(r.SRC, 3);
    files.CloseAll();
    const Bytes kkk = FileBytes(Kkk());
    EXPECT_EQ(PriceOf(kkk, 1), 2600);
    EXPECT_EQ(PriceOf(kkk, 2), 0);
    EXPECT_EQ(PriceOf(kkk, 3), 2600);
    EXPECT_EQ(FileBytes(Master()), masterBefore);
}

// The table is still loaded while its file is closed, so the first read fails. SRC 1 shows that
// the call recovered and reached the holding.
TEST_F(HoldingLink, ClosedHoldingsAreOpenedOnceAndTheReadRepeated) {
    WriteBytes(Kkk(), Join({Holding(7203)}));
    OpenAndLoadHoldings(files, market.XD, holdings, flags);
    files.Close(HoldingsFile);  // the scratch file stays open
    EXPECT_EQ(StoreHoldingPrice(files, market.XD, tables, holdings, flags, 2, 2700).SRC, 1);
}

// The scan meets the end of the file at record 3. That must end it quietly and keep the match
// already found at record 2.
TEST_F(HoldingLink, AHoldingsFileShorterThanItsCountEndsTheScans) {
    WriteBytes(Kkk(), Join({Holding(9984), Holding(7203)}));
    OpenAndLoadHoldings(files, market.XD, holdings, flags);
    holdings.SIMX = 4;  // two records the file does not have
    EXPECT_EQ(StoreHoldingPrice(files, market.XD, tables, holdings, flags, 2, 2700).SRC, 2);
    Chart(2, 2800);
    EXPECT_EQ(LinkHoldingToMaster(files, market, tables, holdings, flags, F0).SRC, 2);
}

// No STOCK.KKK is written here, and the outcome arrives in the load field instead of as an error.
TEST_F(HoldingLink, NoHoldingsAtAllIsReportedForTheCallerToLeave) {
    Chart(2, 2500);
    EXPECT_EQ(LinkHoldingToMaster(files, market, tables, holdings, flags, F0).load, HoldingsLoad::Empty);
}

// Reading stops at the first character that is no digit, and leading zeros vanish, so 130A and
// 0130 share the number 130.
TEST(HoldingCode, LeadingDigitsAsTheNumber) {
    EXPECT_EQ(HoldingCodeNumber("7203"), 7203);
    EXPECT_EQ(HoldingCodeNumber("130A"), 130);
    EXPECT_EQ(HoldingCodeNumber("0130"), 130);
}

}  // namespace
}  // namespace zen::test
