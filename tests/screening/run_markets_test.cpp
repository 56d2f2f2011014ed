/*
 * Plays analysis runs through the program's own screens on a fixture home, then checks the files
 * on disk, the console rows and the program's state. The usual test lays markets, stores settings
 * with Use and types a key script with Run; two tests call Start, set fields by hand and enter a
 * later screen directly. Generated masters hold DW 0, so a 1 afterwards marks an analysed stock.
 * The clock is pinned to 24 October 2025, hence the 251024 and 1024 expected here.
 */
#include <gtest/gtest.h>

#include <map>

#include "chart/pipeline/chart_step.h"
#include "console/image_objects.h"
#include "portfolio/holding_records.h"
#include "run_fixture.h"
#include "runtime/encoding.h"
#include "screening/analysis_run.h"

namespace zen {
namespace {

using test::Bytes;
using test::RunHome;

// Ten bytes from offset 70: the daily date and the weekly date as 4-byte MBF singles, then the
// markets as a 2-byte integer, low byte first. The settings file must already be written, since a
// shorter one would put these iterators out of range.
Bytes StampBytes(RunHome& h) {
    const Bytes settings = h.FileBytes(h.home.Path() / "DRVSET.DAT");
    return Bytes(settings.begin() + 70, settings.begin() + 80);
}

// Dates are compared in their stored form, so no float tolerance is needed.
Bytes Mbf(float v) {
    Bytes b(4);
    rt::WriteMbfSingle(std::span<std::uint8_t, 4>(b.data(), 4), v);
    return b;
}

TEST(RunStamp, AOneMarketDailyRunStampsTodayAndItsMarket) {
    RunHome h;
    h.WriteMarket(1, 3);
    h.Use(0, 2);
    // Values a daily run must treat differently: the weekly date has to survive, while the markets
    // value 3, shown as D123, has to become 1, shown as D1.
    h.ChangeSettings([](RecordView r) {
        r.Set(sf::ATW, 250101.0f);
        r.Set(sf::FAT, 3);
    });
    h.Run("21{Enter}{Enter}9");
    const Bytes stamp = StampBytes(h);
    EXPECT_EQ(Bytes(stamp.begin(), stamp.begin() + 4), Mbf(251024));
    EXPECT_EQ(Bytes(stamp.begin() + 4, stamp.begin() + 8), Mbf(250101));
    EXPECT_EQ(Bytes(stamp.begin() + 8, stamp.end()), (Bytes{1, 0}));
    EXPECT_RUN_SHOWS(h, 3, 18, " 最終分析:日足 251024 D1  ");
    EXPECT_RUN_SHOWS(h, 3, 19, "          週足 250101");
    EXPECT_EQ(h.P().app.modes.AT, 0);
    EXPECT_EQ(h.P().console.FK10, 0);
}

TEST(RunStamp, EscapeAtTheTargetChoiceKeepsTheMarketsShown) {
    RunHome h;
    h.WriteMarket(1, 3);
    h.Use(0, 2);
    h.ChangeSettings([](RecordView r) { r.Set(sf::FAT, 3); });
    // Esc comes before any run starts, so the 3 laid above still shows as D123 and the daily date
    // stays 0.
    h.Run("2{Esc}");
    EXPECT_RUN_SHOWS(h, 3, 18, " 最終分析:日足      0 D123");
    EXPECT_EQ(h.P().app.modes.AT, 0);
}

// Three markets of three stocks each, every market in turn.
class MarketSequence : public ::testing::Test {
protected:
    // Market 4 is the spare one; the other three form the usual sequence.
    MarketSequence() {
        for (int m = 1; m <= 4; ++m) h.WriteMarket(m, 3);
    }
    int Analysed(int m) {
        int done = 0;
        for (int RC = 1; RC <= 3; ++RC) {
            // Read afresh from disk, and kept in a named variable because Record takes its bytes
            // by reference.
            Bytes r = h.RecordBytes(m, RC);
            done += h.Record(r).Get(mf::DW) == 1 ? 1 : 0;
        }
        return done;
    }
    RunHome h;
};

TEST_F(MarketSequence, APrimeStartCoversPrimeStandardAndGrowthAndEndsInPrime) {
    h.Use(0, 1);
    // The range 2-2 limits the starting market only: one stock there, then three in each of the
    // next two.
    h.Run("21{Enter}2-2{Enter}9");
    EXPECT_EQ(Analysed(1), 1);
    EXPECT_EQ(Analysed(2), 3);  // the next markets whole
    EXPECT_EQ(Analysed(3), 3);
    EXPECT_EQ(Analysed(4), 0);
    EXPECT_RUN_SHOWS(h, 3, 18, " 最終分析:日足 251024 D123");
    EXPECT_EQ(h.P().market.SIJO, 1);
    EXPECT_NE(h.rt->files.OpenPath(1).find("D1"), std::string::npos);
}

TEST_F(MarketSequence, ASpareMarketStartCoversItStandardAndGrowth) {
    // Starting in market 4 the sequence is 4, 2, 3, so market 1 must stay untouched.
    h.Use(0, 1, 4);
    h.Run("21{Enter}{Enter}");
    EXPECT_EQ(Analysed(4), 3);
    EXPECT_EQ(Analysed(2), 3);
    EXPECT_EQ(Analysed(3), 3);
    EXPECT_EQ(Analysed(1), 0);
    // The stamp's read of the settings makes their market current again, with its master.
    EXPECT_EQ(h.P().market.SIJO, 4);
    EXPECT_NE(h.rt->files.OpenPath(1).find("D4"), std::string::npos);
}

TEST_F(MarketSequence, OneMarketOnlyWhenTheSettingsSaySo) {
    h.Use(0, 2, 2);
    h.Run("21{Enter}{Enter}");
    EXPECT_EQ(Analysed(2), 3);
    EXPECT_EQ(Analysed(1) + Analysed(3), 0);
}

struct StopCase {
    int check;  // the check of the pause the F10 comes at
    // Padded to four columns, so that a longer list of markets left on the row would fail the
    // comparison.
    const char* markets;
};

class StoppedRun : public MarketSequence, public ::testing::WithParamInterface<StopCase> {};

// Checks: 1 arms, 2-4 Prime's stocks, 5-7 Standard's, 8-10 Growth's.
TEST_P(StoppedRun, KeepsTheMarketsFinishedAndMakesPrimeCurrent) {
    h.Use(0, 1);
    h.Run("21{Enter}{Enter}{Esc}", GetParam().check);
    EXPECT_RUN_SHOWS(h, 3, 18, std::string(" 最終分析:日足 251024 ") + GetParam().markets);
    EXPECT_EQ(h.P().market.SIJO, 1);
    EXPECT_NE(h.rt->files.OpenPath(1).find("D1"), std::string::npos);
}

// Each check falls on the middle stock of a market: 3 within 2-4, 6 within 5-7, 9 within 8-10. A
// stop inside Standard leaves D1, one inside Growth leaves D12.
INSTANTIATE_TEST_SUITE_P(Table, StoppedRun,
                         ::testing::Values(StopCase{3, "D1  "}, StopCase{6, "D1  "}, StopCase{9, "D12 "}));

TEST_F(MarketSequence, ReadingPastTheLastRecordEndsTheRange) {
    h.Use(0, 2);
    h.Start();
    Program& p = h.P();
    p.app.modes.AT = 1;
    // Entering at BeginAnalysisRun skips the start prompt, which would have cut the end down to
    // the record count. Record 3 is analysed, and the read of record 4 has to end the run.
    p.chart.ENO = 9;  // more than the master holds
    p.market.RC = 3;
    DeleteTitleBitmaps(p.rt, p.console);  // as the main menu does before it leaves
    h.Continue("", BeginAnalysisRun);
    Bytes r = h.RecordBytes(1, 3);
    EXPECT_EQ(h.Record(r).Get(mf::DW), 1);
    EXPECT_RUN_SHOWS(h, 58, 3, " 選別A ");
    EXPECT_EQ(h.P().market.SIJO, 1);
}

TEST_F(MarketSequence, LeftoversOfTheChartChangeNothingTheRunStores) {
    h.Use(0, 2);
    h.Start();
    Program& p = h.P();
    p.chart.ECP = 1;
    p.chart.FSELB = 1;
    p.chart.MSDS = 1;
    p.chart.RTUP = 1;
    DeleteTitleBitmaps(p.rt, p.console);
    // The script lacks the main menu's 2, because the run is entered one screen later.
    h.Continue("1{Enter}{Enter}", StartContinuousAnalysis);
    Bytes r = h.RecordBytes(1, 2);
    EXPECT_EQ(h.Record(r).Get(mf::ADT), 1024);  // the signal summary was stored
    EXPECT_EQ(p.chart.ECP, 0);
    EXPECT_EQ(p.chart.MSDS, 0);
}

// The same run stores the same bytes whether it draws the charts or not.
std::map<std::string, Bytes> RunAndCollect(int JDISP) {
    // A home of its own for each call, so that both runs begin from identical files.
    RunHome h;
    for (int m = 1; m <= 3; ++m) h.WriteMarket(m, 12, m == 1);
    test::Holding held;
    held.code = 1305;
    held.buy = 700.0f;
    held.hundreds = 3.0f;
    const Bytes holding = test::HoldingRecordBytes(held);
    testing::FixtureHome::Write(h.Market(1) / "STOCK.KKK", holding);
    h.Use(JDISP, 1);
    h.Run("21{Enter}{Enter}");
    std::map<std::string, Bytes> files;
    // Only the markets' folder is collected. The settings file lies outside it and holds JDISP,
    // which differs between the two runs by design.
    for (const auto& e : std::filesystem::recursive_directory_iterator(h.home.Path() / "C"))
        if (e.is_regular_file()) files[std::filesystem::relative(e.path(), h.home.Path()).string()] = h.FileBytes(e.path());
    return files;
}

TEST(RunPictures, ChartsOrNotTheRunStoresTheSameBytes) {
    const auto without = RunAndCollect(0);
    const auto with = RunAndCollect(1);
    ASSERT_EQ(without.size(), with.size());
    for (const auto& [name, bytes] : without) {
        ASSERT_TRUE(with.count(name)) << name;
        EXPECT_EQ(bytes, with.at(name)) << name;
    }
    // Two runs that stored nothing would also compare equal; the analysis date in record 1 shows
    // that work was done.
    Bytes record(without.at("C/D1/ECONO.DAT").begin(), without.at("C/D1/ECONO.DAT").begin() + MasterRecordLength);
    EXPECT_EQ(StockMasterRecord(record).Get(mf::ADT), 1024);
}

}  // namespace
}  // namespace zen
