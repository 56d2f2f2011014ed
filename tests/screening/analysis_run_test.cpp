/*
 * Plays key scripts into the daily and weekly analysis and checks the master records and the
 * screen that they leave. A test first writes a master and price files through RunHome, then calls
 * Use and Run, and only then reads records or screen rows back. Scripts that begin with 21 start
 * the daily run and those with 22 the weekly one. A second argument to Run is the number of the
 * check at which the run pauses, so that the progress screen can be read midway.
 * StepProgressPicture is also called directly, without a run.
 */
#include <gtest/gtest.h>

#include <map>

#include "chart/pipeline/chart_step.h"
#include "console/image_objects.h"
#include "portfolio/holding_records.h"
#include "run_fixture.h"
#include "screening/analysis_run.h"
#include "screening/run_progress.h"

namespace zen {
namespace {

using test::Bytes;
using test::RunBar;
using test::RunHome;

// offset counts from zero, and offset + width has to stay within b.
Bytes Slice(const Bytes& b, int offset, int width) { return Bytes(b.begin() + offset, b.begin() + offset + width); }

// The bytes of the run's own daily fields.
std::vector<Bytes> DailyFieldBytes(const Bytes& r) {
    std::vector<Bytes> out;
    // Twelve fields of four bytes, then three of two bytes. The weekly test compares them to show
    // that its run leaves the daily fields alone.
    for (int offset : {86, 90, 94, 98, 246, 122, 250, 126, 230, 234, 238, 242}) out.push_back(Slice(r, offset, 4));
    for (int offset : {80, 208, 210}) out.push_back(Slice(r, offset, 2));
    return out;
}

class DailyRun : public ::testing::Test {
protected:
    // Both stocks get the same daily bars and no weekly ones, so a test may read back either
    // record. The files are in place before Use is called.
    void Lay(std::vector<RunBar> bars) {
        h.WriteMaster(1, {{"1301"}, {"1302"}});
        h.WritePriceFile(1, "1301", &bars, nullptr);
        h.WritePriceFile(1, "1302", &bars, nullptr);
        h.Use(0, 2);
    }
    RunHome h;
};

TEST_F(DailyRun, StoresTheNewestClosesLowsAndVolumes) {
    auto bars = test::WaveOf(1);
    // Each value carries its bar number, so a field filled from the wrong bar shows at once: F7
    // has to hold 1147 from bar 147, and F0 1150 from bar 150, the newest.
    for (int i = 147; i <= 150; ++i) {
        bars[i].f = 1000.0f + static_cast<float>(i);
        bars[i].l = 900.0f + static_cast<float>(i);
        bars[i].d = 5000.0f + static_cast<float>(i);
    }
    Lay(bars);
    h.Run("21{Enter}{Enter}");
    Bytes bytes = h.RecordBytes(1, 2);
    StockMasterRecord r = h.Record(bytes);
    EXPECT_EQ(r.Get(mf::DW), 1);
    EXPECT_EQ(r.Get(mf::F7), 1147.0f);
    EXPECT_EQ(r.Get(mf::F8), 1148.0f);
    EXPECT_EQ(r.Get(mf::F9), 1149.0f);
    EXPECT_EQ(r.Get(mf::F0), 1150.0f);
    EXPECT_EQ(r.Get(mf::L7), 1047.0f);
    EXPECT_EQ(r.Get(mf::L8), 1048.0f);
    EXPECT_EQ(r.Get(mf::L9), 1049.0f);
    EXPECT_EQ(r.Get(mf::L0), 1050.0f);
    EXPECT_EQ(r.Get(mf::D7), 5147.0f);
    EXPECT_EQ(r.Get(mf::D8), 5148.0f);
    EXPECT_EQ(r.Get(mf::D9), 5149.0f);
    EXPECT_EQ(r.Get(mf::D0), 5150.0f);
    EXPECT_EQ(r.Get(mf::FUP), 1);
    EXPECT_EQ(r.Get(mf::FDN), 0);
    // The mark is set in the table in memory as well as in the stored record.
    EXPECT_EQ(h.P().tables.attr.DW(2), 1.0f);
}

TEST_F(DailyRun, EqualClosesAreNoRise) {
    auto bars = test::WaveOf(1);
    // The two newest closes are made equal. The run then stores FUP 0 and FDN 1, so a tie falls on
    // the FDN side.
    bars[150].f = bars[149].f;
    Lay(bars);
    h.Run("21{Enter}{Enter}");
    Bytes bytes = h.RecordBytes(1, 1);
    EXPECT_EQ(h.Record(bytes).Get(mf::FUP), 0);
    EXPECT_EQ(h.Record(bytes).Get(mf::FDN), 1);
}

TEST(WeeklyRun, StoresOnlyTheWeeklyClosesAndPassesOverStocksWithoutWeeklyBars) {
    RunHome h;
    // Only the weekly flag of 1302 is off. Its price file does get weekly bars below, so it is the
    // master record, not the file, that makes the run pass over it.
    h.WriteMaster(1, {{"1301", true, true}, {"1302", true, false}, {"1303", true, true}});
    auto daily = test::WaveOf(1);
    auto weekly = test::WaveOf(2, 240000);
    for (const char* code : {"1301", "1302", "1303"}) h.WritePriceFile(1, code, &daily, &weekly);
    h.Use(0, 2);
    const Bytes before = h.MasterBytes(1);
    h.Run("22{Enter}{Enter}");
    const Bytes after = h.MasterBytes(1);
    for (int RC : {1, 3}) {
        Bytes r = h.RecordBytes(1, RC);
        StockMasterRecord m = h.Record(r);
        EXPECT_EQ(m.Get(mf::DWW), 1);
        EXPECT_EQ(m.Get(mf::WF7), weekly[147].f);
        EXPECT_EQ(m.Get(mf::WF8), weekly[148].f);
        EXPECT_EQ(m.Get(mf::WF9), weekly[149].f);
        EXPECT_EQ(m.Get(mf::WF0), weekly[150].f);
        // Records count from 1 and bytes from 0, so record 3 begins at 2 * MasterRecordLength.
        Bytes old(before.begin() + (RC - 1) * MasterRecordLength, before.begin() + RC * MasterRecordLength);
        EXPECT_EQ(DailyFieldBytes(r), DailyFieldBytes(old)) << "record " << RC;
    }
    EXPECT_EQ(Slice(after, MasterRecordLength, MasterRecordLength), Slice(before, MasterRecordLength, MasterRecordLength));
    EXPECT_EQ(h.P().app.modes.WD_s, "週足");
}

TEST(RunPassOver, RecordsWithoutACodeOrWithoutBarsAreLeftAsTheyAre) {
    RunHome h;
    h.WriteMaster(1, {{"1301"}, {"    "}, {"1303"}, {"1304"}});
    auto bars = test::WaveOf(1);
    h.WritePriceFile(1, "1301", &bars, nullptr);
    h.WritePriceFile(1, "1304", &bars, nullptr);  // 1303 keeps no price file
    h.Use(0, 2);
    const Bytes before = h.MasterBytes(1);
    h.Run("21{Enter}{Enter}");
    const Bytes after = h.MasterBytes(1);
    for (int RC : {2, 3})
        EXPECT_EQ(Slice(after, (RC - 1) * MasterRecordLength, MasterRecordLength),
                  Slice(before, (RC - 1) * MasterRecordLength, MasterRecordLength));
    // Record 4 lies behind both kinds of gap, the blank code and the missing price file, so its
    // mark shows that the run goes on after each.
    for (int RC : {1, 4}) {
        Bytes r = h.RecordBytes(1, RC);
        EXPECT_EQ(h.Record(r).Get(mf::DW), 1);
    }
    EXPECT_RUN_SHOWS(h, 58, 3, " 選別A ");
}

TEST(RunProgress, CountAndPercentageOfTheStockInHand) {
    RunHome h;
    h.WriteMarket(1, 200);
    h.Use(0, 2);
    // Check 1 arms the pause; check n + 1 comes before stock n.
    h.Run("21{Enter}{Enter}", 52);
    EXPECT_RUN_SHOWS(h, 36, 11, "  50/ 200");
    EXPECT_RUN_SHOWS(h, 30, 18, " 25.0 %");
    EXPECT_RUN_SHOWS(h, 15, 11, "日足自動分析進行度 =");
    EXPECT_RUN_SHOWS(h, 15, 7, "Code 1350  STOCK50   ");
    EXPECT_RUN_SHOWS(h, 15, 9, "Prime  日付 250150 ");
    EXPECT_RUN_SHOWS(h, 14, 13, " 始値　高値  安値  終値  出来高");
    EXPECT_RUN_SHOWS(h, 28, 20, "中止=[Esc]  再開= CR ");
    EXPECT_RUN_SHOWS(h, 24, 5, "09:30:00   → ");
    EXPECT_RUN_SHOWS(h, 39, 5, "09:30:00");
    EXPECT_EQ(h.rt->console.At(36, 11).fg, 6);
    EXPECT_EQ(h.rt->console.At(15, 9).fg, 3);
    // The bar: a quarter of its 300 units filled, the frame around it.
    EXPECT_EQ(h.rt->surface.At(154 + 74, 370), 7);
    EXPECT_EQ(h.rt->surface.At(154 + 76, 370), 0);
    EXPECT_EQ(h.rt->surface.At(153, 370), 15);
}

TEST(RunProgress, PausedBeforeTheFirstStockShowsTheStartOnly) {
    RunHome h;
    h.WriteMarket(1, 3);
    h.Use(0, 2);
    // Check 2 comes before stock 1, so the place of the count is still blank.
    h.Run("21{Enter}{Enter}", 2);
    EXPECT_RUN_SHOWS(h, 28, 20, "中止=[Esc]  再開= CR ");
    EXPECT_RUN_SHOWS(h, 36, 11, "         ");
}

TEST(RunProgress, TheFigureOfEachHundred) {
    std::vector<int> shown;
    int FBMP = 0;
    // One call catches up on all the hundreds passed since the state was 0: figure 2 for 100, 3
    // for 200 and 4 for 300. The state left in FBMP is what keeps stock 351 from showing figure 4
    // again.
    StepProgressPicture(350, FBMP, &shown);
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(FBMP, 7);
    EXPECT_EQ(FigureOnShow(FBMP), 4);
    shown.clear();
    StepProgressPicture(351, FBMP, &shown);
    EXPECT_TRUE(shown.empty());
    StepProgressPicture(400, FBMP, &shown);
    EXPECT_EQ(shown, (std::vector<int>{5}));

    struct Case {
        int RC, figure;
    };
    // The figures go round after ten: the hundreds modulo 10, plus 1. Stock 950 gives 9 + 1 = 10,
    // stock 1000 gives 0 + 1 = 1, and 1599 and 2500 both give 5 + 1 = 6.
    for (const Case k : {Case{1, 1}, Case{99, 1}, Case{100, 2}, Case{950, 10}, Case{1000, 1}, Case{1599, 6},
                         Case{2500, 6}}) {
        int state = 0;
        StepProgressPicture(k.RC, state);
        EXPECT_EQ(FigureOnShow(state), k.figure) << k.RC;
    }
}

TEST(RunProgress, AStartAtThreeHundredAndFiftyKeepsTheFourthFigure) {
    RunHome h;
    h.WriteMarket(1, 360);
    h.Use(0, 2);
    // Checks count from the start of the run, not by stock number: here check 2 comes before stock
    // 350 and check 3 before stock 351.
    h.Run("21{Enter}350{Enter}", 3);  // paused after stock 350
    const rt::ImageTable& images = h.rt->images;
    // Figures 2 and 3 are passed on the way to 350, but only the figure on show may still hold its
    // image.
    EXPECT_TRUE(images.Holds(FigureObject(4)));
    EXPECT_FALSE(images.Holds(FigureObject(2)));
    EXPECT_FALSE(images.Holds(FigureObject(3)));
    EXPECT_EQ(h.P().console.FBMP, 7);
    EXPECT_RUN_SHOWS(h, 36, 11, " 350/ 360");
}

TEST(RunProgress, AHeldStockShowsItsProfit) {
    RunHome h;
    h.WriteMarket(1, 3);
    h.Use(0, 2);
    // One holding of 1302: 10 lots bought at 500.
    test::Holding held;
    held.code = 1302;
    held.buy = 500.0f;
    held.hundreds = 10.0f;
    const Bytes holding = test::HoldingRecordBytes(held);
    // The holding is written after Use but before Run, so it has to be the run that reads it.
    testing::FixtureHome::Write(h.Market(1) / "STOCK.KKK", holding);
    // Check 4 comes before stock 3, which leaves the held stock 1302, the second record, on the
    // screen.
    h.Run("21{Enter}{Enter}", 4);  // paused after stock 2
    EXPECT_RUN_SHOWS(h, 52, 21, "STOCK2    ");
    EXPECT_RUN_SHOWS(h, 52, 22, "利益:");
    EXPECT_EQ(h.rt->console.At(52, 21).fg, 5);
    EXPECT_EQ(h.rt->console.At(57, 22).fg, 6);
    Bytes rec = h.RecordBytes(1, 2);
    EXPECT_EQ(h.Record(rec).Get(mf::FSTK), 1);
}

}  // namespace
}  // namespace zen
