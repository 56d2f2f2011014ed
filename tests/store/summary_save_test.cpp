/*
 * Checks what saving a price series leaves in the price file, the stock master and the attribute
 * tables. The fixture writes a master of three records, opens and loads it, and fills a series
 * whose newest bars a test then sets through Closes. After a save, Record2 closes the files and
 * reads the master back from disk, so a test that saves again has to reopen the master first. The
 * save of a whole series and the update save, which is given a date by its caller, are checked
 * apart because they fill some master fields from different sources.
 */
#include "store/series_summary.h"

#include <gtest/gtest.h>

#include "master_fixture.h"
#include "store/price_file.h"
#include "store/stock_master.h"

namespace zen::test {
namespace {

class SeriesSave : public StoreHome {
protected:
    void SetUp() override {
        fs::create_directories(Host("C/D1/K7"));
        WriteBytes(Master(), Concat({StockRecord("7201", "A", 1), StockRecord("7203", "B", 2),
                                     StockRecord("7267", "C", 3)}));
        OpenStockMaster(files, market, flags);
        LoadStockMaster(files, market, tables, flags);
        // Taken after the open and the load, so that a difference from it can only come from the
        // save under test.
        before = FileBytes(Master());
        DKR = BuildPriceFilePath("7203", market.KD);
        for (int i = 1; i <= IA; ++i) {
            // Each date is 250000 plus the bar's index, so a stored date tells which bar it came
            // from: the newest, 150, gives 250150.
            series.MD(i) = 250000.f + static_cast<float>(i);
            series.F(i) = series.O(i) = series.H(i) = series.L(i) = 1000;
            series.D(i) = 500;
        }
    }
    void Closes(float c149, float c150, float volume150) {
        series.F(IA - 1) = c149;
        series.F(IA) = c150;
        series.D(IA) = volume150;
    }
    // Closing the files first makes the bytes on disk final. Records 1 and 3 are compared on each
    // call, since a save for record 2 must not reach its neighbours. The files stay closed
    // afterwards.
    StockMasterRecord Record2() {
        files.CloseAll();
        after = FileBytes(Master());
        EXPECT_EQ(RecordOf(after, 1), RecordOf(before, 1));
        EXPECT_EQ(RecordOf(after, 3), RecordOf(before, 3));
        record2 = RecordOf(after, 2);
        return StockMasterRecord(record2);
    }
    Bytes before, after, record2;
    std::string DKR;
    PriceSeries series;
    SeriesSummary summary;
};

TEST_F(SeriesSave, DailySaveStoresTheNewestBarsSummary) {
    Closes(1250, 1238, 3000);
    SaveSeriesAndSummary(files, flags, tables, 2, DKR, DailyRing, series, summary);
    EXPECT_EQ(summary.SA, -12);
    EXPECT_EQ(series.F0, 1238);
    EXPECT_EQ(tables.attr.D0(2), 3000);
    StockMasterRecord r = Record2();
    EXPECT_EQ(r.Get(mf::DSA), "   -12");
    EXPECT_EQ(r.Get(mf::F0), 1238);
    EXPECT_EQ(r.Get(mf::D0), 3000);
    EXPECT_EQ(r.Get(mf::DT), 250150);
    EXPECT_TRUE(fs::exists(Host("C/D1/K7/D7203")));
}

struct ChangeCase {
    float c149, c150, volume;
    const char* DSA;
};

TEST_F(SeriesSave, WholeNumberChangeRoundsDown) {
    // The change is rounded towards minus infinity: +0.5 becomes 0 but -0.5 becomes -1. Without
    // volume an unchanged close gives dashes instead of a zero. The literals are split before the
    // 0 because a hex escape would otherwise take that digit in.
    const ChangeCase cases[] = {
        {1000, 1000.5f, 10, "   \x81\x7D" "0"},
        {1000, 999.5f, 10, "    -1"},
        {1000, 1000, 0, "   ---"},
        {1000, 1000, 10, "   \x81\x7D" "0"},
    };
    for (const ChangeCase& c : cases) {
        Closes(c.c149, c.c150, c.volume);
        SaveSeriesAndSummary(files, flags, tables, 2, DKR, DailyRing, series, summary);
        EXPECT_EQ(Record2().Get(mf::DSA), c.DSA) << c.c150;
        OpenStockMaster(files, market, flags);
    }
}

TEST_F(SeriesSave, WeeklySaveStoresTheWeeklyCloseButTheUpdateSaveLeavesIt) {
    Closes(1000, 1010, 50);
    SaveSeriesAndSummary(files, flags, tables, 2, DKR, WeeklyRing, series, summary);
    {
        StockMasterRecord r = Record2();
        EXPECT_EQ(r.Get(mf::WF0), 1010);
        EXPECT_EQ(r.Get(mf::WSA), "   +10");
        EXPECT_EQ(r.Get(mf::WDT), 250150);
        Bytes old = RecordOf(before, 2);
        EXPECT_EQ(r.Get(mf::DT), StockMasterRecord(old).Get(mf::DT));
    }
    EXPECT_EQ(tables.attr.WDT(2), 250150);

    OpenStockMaster(files, market, flags);
    Closes(1010, 1030, 60);
    // The bars still end at 250150, so a stored 250160 can only be the caller's date. The change
    // follows the new closes, 1030 - 1010 = 20, while the weekly close keeps the 1010 of the save
    // before.
    EXPECT_EQ(SaveUpdatedSeries(files, flags, tables, 2, DKR, WeeklyRing, 0, 0, 250160, series, summary),
              PriceFileResult::Done);
    StockMasterRecord r = Record2();
    EXPECT_EQ(r.Get(mf::WF0), 1010);
    EXPECT_EQ(r.Get(mf::WSA), "   +20");
    EXPECT_EQ(r.Get(mf::WD0), 60);
    EXPECT_EQ(r.Get(mf::WDT), 250160);
    EXPECT_EQ(tables.attr.WD(2), 60);
}

TEST_F(SeriesSave, DailyUpdateSaveStoresTheCallersDateAndCloseAndAVolume148OfZeroAs1) {
    Closes(1000, 990, 70);
    series.D(IA - 2) = 0;
    // One more than the bar's close of 990, to show that the daily close is taken from the table
    // while the change, 990 - 1000 = -10, still comes from the bars.
    tables.attr.F0(2) = 991;
    EXPECT_EQ(SaveUpdatedSeries(files, flags, tables, 2, DKR, DailyRing, 0, 0, 250151, series, summary),
              PriceFileResult::Done);
    StockMasterRecord r = Record2();
    EXPECT_EQ(r.Get(mf::D8), 1);
    EXPECT_EQ(r.Get(mf::DT), 250151);
    EXPECT_EQ(r.Get(mf::F0), 991);
    EXPECT_EQ(r.Get(mf::DSA), "   -10");
    EXPECT_EQ(tables.attr.D0(2), 70);
}

TEST_F(SeriesSave, ARecordBeyondTheMasterGetsTheBarsButNoSummary) {
    Closes(1000, 1100, 10);
    // Record 4 is one past the end of the master. The bars go where DKR points, whatever the
    // record number, so the price file of 7203 is still written in full.
    SaveSeriesAndSummary(files, flags, tables, 4, DKR, DailyRing, series, summary);
    files.CloseAll();
    EXPECT_EQ(FileBytes(Master()), before);
    EXPECT_EQ(FileBytes(Host("C/D1/K7/D7203")).size(), 16u * PriceRecordLength);
}

// An append that stores no bars leaves the master claiming none: the summary is not written.
TEST_F(SeriesSave, AnAppendThatWasRefusedStoresNoSummary) {
    struct Case {
        const char* what;
        int records;  // of the price file; -1 none
        int SIND;
        PriceFileResult result;
    } cases[] = {
        {"no price file", -1, 150, PriceFileResult::NoFile},
        {"header only", 1, 150, PriceFileResult::NoRing},
        {"damaged newest position", 16, 151, PriceFileResult::DamagedHeader},
        {"ring cut short before its newest bar", 8, 150, PriceFileResult::NoRing},
    };
    const fs::path host = Host("C/D1/K7/D7203");
    for (const Case& c : cases) {
        // Removes the file of the case before; with -1 records it then stays absent.
        fs::remove(host);
        if (c.records >= 0) {
            // Zeros except for the newest position, which fits in one byte. 151 is just past the
            // 150 positions of the ring, and 8 records are too few to reach position 150.
            Bytes file(static_cast<std::size_t>(c.records) * PriceRecordLength, 0);
            file[SIND_OFFSET] = static_cast<std::uint8_t>(c.SIND);
            WriteBytes(host, file);
        }
        Closes(1000, 1100, 10);
        tables.attr.F0(2) = 1100;
        // Differs from the newest bar's volume of 10, so a summary stored by mistake would show
        // here.
        tables.attr.D0(2) = 7;
        summary = {};
        EXPECT_EQ(SaveUpdatedSeries(files, flags, tables, 2, DKR, DailyRing, 1, 1, 250151, series, summary),
                  c.result)
            << c.what;
        EXPECT_EQ(summary.SA_s, "") << c.what;
        EXPECT_EQ(tables.attr.D0(2), 7) << c.what;
        files.CloseAll();
        EXPECT_EQ(FileBytes(Master()), before) << c.what;
        // A refused append must not create the missing file either.
        EXPECT_EQ(fs::exists(host), c.records >= 0) << c.what;
        OpenStockMaster(files, market, flags);
    }
}

TEST_F(SeriesSave, ReadForUpdateTakesTheSummaryFromTheBars) {
    Closes(1000, 1100, 10);
    series.D(IA - 2) = 0;
    WritePriceSeries(files, flags, DKR, DailyRing, series);
    PriceSeries read;
    ReadBarsForUpdate(files, flags, DKR, DailyRing, 0, 0, read, summary);
    EXPECT_EQ(read.F0, 1100);
    EXPECT_EQ(read.D0, 10);
    // The read keeps the zero volume as it is; only the update save turns it into 1 for the
    // master.
    EXPECT_EQ(read.D8, 0);
    EXPECT_TRUE(summary.FKR);
}

}  // namespace
}  // namespace zen::test
