/*
 * Checks how the stock master is opened and loaded into the tables, using master files written
 * byte by byte into a temporary home. OpenStockMaster chooses the files from the market state and
 * counts records; LoadStockMaster then fills the index and attribute tables, derives figures and
 * repairs a zero share unit. The tests cover those figures, the capacity limit, incomplete and
 * huge files, the transfer and FDL modes, and failed opens. They also compare the file afterwards,
 * since a load may write to it.
 */
#include "store/stock_master.h"

#include <gtest/gtest.h>

#include "master_fixture.h"
#include "store/store_ops.h"

namespace zen::test {
namespace {

class MasterLoad_ : public StoreHome {
protected:
    // Writes the file before opening it, because the open already counts the records. The master
    // stays open on return, so a test that compares bytes calls CloseAll first.
    MasterLoad Load(const std::vector<MasterBytes>& records) {
        WriteBytes(Master(), Concat(records));
        OpenStockMaster(files, market, flags);
        return LoadStockMaster(files, market, tables, flags);
    }
};

// The first four are stored in the record; the rest are what the tables should hold after the
// load.
struct FigureCase {
    float KBNS, JRI2, KJO1, KJO2;
    float expectKBNS, expectROE, expectKJO1, expectKJR;
};

TEST_F(MasterLoad_, DerivedFiguresWithTheirDivisorGuards) {
    // ROE is JRI2 / KBNS * 100, so 30 / 200 gives 15. KJR is the change from KJO1 to KJO2 over the
    // size of KJO1, in percent: (150 - 200) / 200 gives -25, and (-100 + 200) / 200 gives 50.
    const FigureCase cases[] = {
        {0, 30, 100, 100, 1, 3000, 100, 1},     // net assets 0 is 1; equal profits give 1, not 0
        {200, 30, 0, 50, 200, 15, 1, 4900},     // this term's ordinary profit 0 is 1
        {50, 5, 200, 150, 50, 10, 200, -25},    // a fall
        {10, 1, -200, -100, 10, 10, -200, 50},  // growth against a loss uses its size
        {10, 1, 3, 2, 10, 10, 3, -34},          // INT rounds down: -33.3 is -34
    };
    std::vector<MasterBytes> records;
    for (const FigureCase& c : cases) {
        MasterBytes m = StockRecord("1301", "A");
        StockMasterRecord r = m.View();
        r.Set(mf::KBNS, c.KBNS);
        r.Set(mf::JRI2, c.JRI2);
        r.Set(mf::KJO1, c.KJO1);
        r.Set(mf::KJO2, c.KJO2);
        records.push_back(m);
    }
    ASSERT_EQ(Load(records), MasterLoad::Loaded);
    for (int i = 1; i <= static_cast<int>(std::size(cases)); ++i) {
        const FigureCase& c = cases[i - 1];
        EXPECT_EQ(tables.attr.KBNS(i), c.expectKBNS) << i;
        EXPECT_EQ(tables.attr.ROE(i), c.expectROE) << i;
        EXPECT_EQ(tables.attr.KJO1(i), c.expectKJO1) << i;
        EXPECT_EQ(tables.attr.KJR(i), c.expectKJR) << i;
    }
    EXPECT_TRUE(flags.FLF);
}

TEST_F(MasterLoad_, ZeroSalesAndNetProfitReadAsOne) {
    MasterBytes m = StockRecord("1301", "A");
    m.View().Set(mf::UAG1, 0);
    m.View().Set(mf::JRI1, 0);
    Load({m});
    EXPECT_EQ(tables.attr.UAG1(1), 1);
    EXPECT_EQ(tables.attr.JRI1(1), 1);
}

TEST_F(MasterLoad_, IndexIsInRecordOrder) {
    Load({StockRecord("9984", "Z", 1), StockRecord("1301", "A", 2), StockRecord("130A", "B", 3)});
    EXPECT_EQ(market.IX, 3);
    const char* codes[] = {"9984", "1301", "130A"};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(tables.index.IXA(n), n);
        EXPECT_EQ(tables.index.CD(1, n), codes[n - 1]);
    }
    // Names are padded with spaces to 14 characters, so a comparison with the bare name would
    // fail.
    EXPECT_EQ(tables.index.NA(1, 1), std::string("Z") + std::string(13, ' '));
}

TEST_F(MasterLoad_, SharesPerUnitZeroIsWrittenBackAs1000OnceAndNothingElseChanges) {
    MasterBytes zero = StockRecord("1301", "A", 1);
    zero.View().Set(mf::BSUT, 0);
    Load({StockRecord("1332", "B", 2), zero});
    EXPECT_EQ(tables.attr.BSUT(2), 1000);
    files.CloseAll();
    Bytes expected = Concat({StockRecord("1332", "B", 2), zero});
    // 1000 is 0x03E8, stored low byte first at offset 288 of the second record.
    expected[MasterRecordLength + 288] = 0xE8;
    expected[MasterRecordLength + 289] = 0x03;
    EXPECT_EQ(FileBytes(Master()), expected);

    // The second load finds no zero left to replace, so it must not write at all; an unchanged
    // time stamp shows that even identical bytes were not stored again.
    const auto stamp = fs::last_write_time(Master());
    flags = {};
    OpenStockMaster(files, market, flags);
    LoadStockMaster(files, market, tables, flags);
    files.CloseAll();
    EXPECT_EQ(FileBytes(Master()), expected);
    EXPECT_EQ(fs::last_write_time(Master()), stamp);
}

TEST_F(MasterLoad_, EmptyMasterLoadsNothingAndLeavesTheFlagClear) {
    // A marker that survives only if an empty load leaves the tables alone.
    tables.index.CD(1, 1) = "KEEP";
    EXPECT_EQ(Load({}), MasterLoad::Empty);
    EXPECT_FALSE(flags.FLF);
    // The file is open although nothing was loaded: FGF follows the open and FLF the load.
    EXPECT_TRUE(flags.FGF);
    EXPECT_EQ(tables.index.CD(1, 1), "KEEP");
}

TEST_F(MasterLoad_, MoreThanIdxRecordsLoadTheFirstIdxAndSaySo) {
    std::vector<MasterBytes> records(IDX + 3, StockRecord("1301", "A"));
    // Index IDX - 1 is record number IDX, the last that fits, so finding 9999 in the last slot
    // shows that the load stops neither early nor late.
    records[IDX - 1] = StockRecord("9999", "LAST");
    EXPECT_EQ(Load(records), MasterLoad::OverCapacity);
    EXPECT_EQ(market.IX, IDX);
    EXPECT_TRUE(flags.FLF);
    EXPECT_EQ(tables.index.CD(1, IDX), "9999");
}

// A master cut short in its last record: the whole records load and the tail stays as it is,
// rather than loading as a stock of zeros whose shares per unit would be written back whole.
TEST_F(MasterLoad_, ACutShortLastRecordIsNoStockAndIsLeftAsItIs) {
    Bytes file = Concat({StockRecord("1301", "A")});
    file.push_back(0x31);
    WriteBytes(Master(), file);
    OpenStockMaster(files, market, flags);
    // The count takes whole records only, so the single extra byte adds none.
    EXPECT_EQ(market.IX, 1);
    EXPECT_EQ(LoadStockMaster(files, market, tables, flags), MasterLoad::Loaded);
    EXPECT_EQ(tables.index.CD(1, 1), "1301");
    EXPECT_EQ(tables.index.CD(1, 2), "");
    files.CloseAll();
    EXPECT_EQ(FileBytes(Master()), file);
}

// A record count past what an int holds (a sparse file of 2^31 records and a few bytes) loads
// like any master of more than IDX records.
TEST_F(MasterLoad_, AHugeMasterLoadsItsFirstIdxRecords) {
    WriteBytes(Master(), Concat({StockRecord("1301", "A"), StockRecord("1302", "B")}));
    // 2^31 is one more than a 32-bit int can hold and would turn negative if simply converted. The
    // 3 extra bytes add an incomplete record at the end.
    const std::uintmax_t huge = (std::uintmax_t{1} << 31) * MasterRecordLength + 3;
    fs::resize_file(Master(), huge);
    OpenStockMaster(files, market, flags);
    // Before the load the count need only exceed IDX; the load then cuts it down to IDX.
    EXPECT_GT(market.IX, IDX);
    EXPECT_EQ(LoadStockMaster(files, market, tables, flags), MasterLoad::OverCapacity);
    EXPECT_EQ(market.IX, IDX);
    EXPECT_EQ(tables.index.CD(1, 2), "1302");
    EXPECT_TRUE(flags.FLF);
    files.CloseAll();
    EXPECT_EQ(fs::file_size(Master()), huge);
}

// Row 2 takes the destination's TMAX records, whatever QMAX a deletion run left behind; the
// attribute tables stay the source's, and a source record short of its shares per unit is
// repaired in the tables only: a transfer never writes its source.
TEST_F(MasterLoad_, TransferModeLoadsTheDestinationRowAndLeavesTheSourceAlone) {
    fs::create_directories(Host("C/D2"));
    MasterBytes source = StockRecord("1301", "A");
    source.View().Set(mf::BSUT, 0);
    WriteBytes(Master(), Concat({source}));
    MasterBytes dest = StockRecord("7203", "T");
    // The source's DW is 1, so the 0 here tells which file the attribute tables were filled from.
    dest.View().Set(mf::DW, 0);
    WriteBytes(Host("C/D2/ECONO.DAT"), Concat({dest, StockRecord("7267", "H")}));
    market.TEN = 1;
    market.E1 = "C:\\D1\\";
    market.E2 = "C:\\D2\\";
    // The destination has two records, so these values are below and above the true count; using
    // any of them would load the wrong number of rows.
    for (int staleQmax : {0, 1, 5}) {
        market.QMAX = staleQmax;
        // Cleared each round, so that row 2 cannot pass on entries from the round before.
        tables = {};
        files.CloseAll();
        OpenStockMaster(files, market, flags);
        EXPECT_EQ(market.TMAX, 2);
        LoadStockMaster(files, market, tables, flags);
        EXPECT_EQ(tables.index.CD(2, 1), "7203") << staleQmax;
        EXPECT_EQ(tables.index.CD(2, 2), "7267") << staleQmax;
        EXPECT_EQ(tables.index.IXB(2), 2);
        EXPECT_EQ(tables.attr.DW(1), 1);  // the source's
        EXPECT_EQ(tables.attr.BSUT(1), 1000);
        EXPECT_TRUE(flags.FLF);
    }
    files.CloseAll();
    EXPECT_EQ(FileBytes(Master()), source.bytes);
}

TEST_F(MasterLoad_, OpenModesChooseTheirPair) {
    fs::create_directories(Host("C/D3"));
    market.FDL = 1;
    market.DE = "C:\\D3\\";
    WriteBytes(Host("C/D3/ECONO.DAT"), Concat({StockRecord("1301", "A"), StockRecord("1302", "B")}));
    OpenStockMaster(files, market, flags);
    EXPECT_EQ(market.QMAX, 2);
    EXPECT_TRUE(fs::exists(Host("C/D3/ECONO.SRT")));
    // With FDL set the pair comes from DE, and the current market's master must not even be
    // created.
    EXPECT_FALSE(fs::exists(Master()));
    files.CloseAll();

    // With FDL back at 0 the same call opens the pair in KD, creating both files, and counts no
    // records.
    market.FDL = 0;
    OpenStockMaster(files, market, flags);
    EXPECT_TRUE(fs::exists(Master()));
    EXPECT_TRUE(fs::exists(Host("C/D1/ECONO.SRT")));
    EXPECT_EQ(market.IX, 0);
}

TEST_F(MasterLoad_, MissingMarketDirectoryFailsAsTheCurrentMastersOpen) {
    market.KD = "C:\\D4\\";
    try {
        OpenStockMaster(files, market, flags);
        FAIL();
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number, rt::err::NotFound);
        // The op number names the step that failed, which the error number alone does not tell.
        EXPECT_EQ(e.op, op::OpenCurrentMaster);
    }
    EXPECT_FALSE(flags.FGF);
}

TEST_F(MasterLoad_, ADriveTextThatNamesNoDriveFailsAsADriveThatCannotBeUsed) {
    // One text has a digit for the drive, the other two letters before the colon.
    for (const char* KD : {"1:\\D1\\", "EF:\\D1\\"}) {
        market.KD = KD;
        try {
            OpenStockMaster(files, market, flags);
            FAIL() << KD;
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number, rt::err::DriveUnusable) << KD;
            EXPECT_EQ(e.op, op::OpenCurrentMaster) << KD;
        }
        // A failed open must not leave the flag saying that the master is open.
        EXPECT_FALSE(flags.FGF);
    }
}

TEST_F(MasterLoad_, RecordFieldsForTheFigureScreens) {
    MasterBytes m = StockRecord("1301", "A");
    StockMasterRecord r = m.View();
    r.Set(mf::JSAN, 0);
    r.Set(mf::GPS2, 0);
    r.SetRight(mf::DSA, "+5");
    r.SetRight(mf::WSA, "-7");
    r.Set(mf::ROE, 12);
    Load({StockRecord("1302", "B"), m});
    // The third argument is the record and the last one picks the text: 2 takes WSA and 1 takes
    // DSA. JSAN 0 comes back as 1, while GPS2 stays 0 and GPS3 is 0.1 instead.
    const MasterRecordFields w = LoadMasterRecordFields(files, tables, 2, 2);
    EXPECT_EQ(w.JSAN, 1);
    EXPECT_EQ(w.GPS2, 0);
    EXPECT_FLOAT_EQ(w.GPS3, 0.1f);
    EXPECT_EQ(tables.attr.SA_s(2), "    -7");
    // The load had derived 100 / 100 * 100 = 100 for this stock; reading the record's fields
    // replaces that with the stored 12.
    EXPECT_EQ(tables.attr.ROE(2), 12);
    LoadMasterRecordFields(files, tables, 2, 1);
    EXPECT_EQ(tables.attr.SA_s(2), "    +5");
    // The master has two records, so asking for the third is an error and not a record of zeros.
    EXPECT_EQ(ErrorOf([&] { LoadMasterRecordFields(files, tables, 3, 1); }), rt::err::ReadPastEnd);
}

}  // namespace
}  // namespace zen::test
