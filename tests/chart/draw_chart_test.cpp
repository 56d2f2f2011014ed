/*
 * Drives the chart screen with key strings on generated stocks and checks what it leaves behind:
 * screen text and colours, pixels, the stock's master record and the holdings file. Price and
 * holdings files are written before Run, because the chart takes its bars and held stocks from
 * them. Expected figures come from the same WaveBars that went into the price file, or from
 * calling the computation directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "chart/calc/holding_profit.h"
#include "chart/list_fixture.h"
#include "chart/pipeline/chart_pipeline.h"
#include "chart/pipeline/program_inputs.h"
#include "chart/screens/chart_entry.h"
#include "runtime/number_text.h"
#include "store/master_record.h"

namespace zen {
namespace {

using test::ChartScreen;
using test::GeneratedStocks;
using test::WaveBars;

// Both ends are included, and each matching pixel adds 1. Counting along a row suits broken lines,
// where one probed pixel could fall into a gap.
int CountColour(const ChartScreen& s, int x1, int x2, int y, int colour) {
    int n = 0;
    for (int x = x1; x <= x2; ++x) n += s.Pixel(x, y) == colour;
    return n;
}

// Only 1301 gets a price file, so any other of the ten stocks has no bars in these tests.
struct DrawnChart : ::testing::Test {
    DrawnChart() : s(GeneratedStocks(10)) { s.WritePriceFile("1301", WaveBars()); }
    ChartScreen s;
};

TEST_F(DrawnChart, EnterChartsTheStockUnderTheCursor) {
    EXPECT_FALSE(s.Run("{Enter}"));
    EXPECT_EQ(s.P().market.RC, 1);
    EXPECT_EQ(s.At(7, 23, 7), "2)銘ﾘｽﾄ");
    EXPECT_EQ(s.At(53, 23, 10), "9)総合ﾒﾆｭｰ");
}

// The chart screen writes exactly what the computation writes for the same bars.
TEST_F(DrawnChart, MasterRecordHoldsTheComputedSummary) {
    const std::vector<std::uint8_t> before = s.MasterRecordBytes(1);
    EXPECT_FALSE(s.Run("{Enter}"));
    const std::vector<std::uint8_t> drawn = s.MasterRecordBytes(1);
    EXPECT_NE(drawn, before);

    Program& p = s.P();
    rt::FileTable& files = s.rt.files;
    // The record from before the chart goes back into the file first. Otherwise the final
    // comparison would hold even if the second computation wrote nothing, as the drawn record
    // would still be there.
    std::copy(before.begin(), before.end(), files.Buffer(1).begin());
    PutMasterRecord(files, 1, 1);
    ChartState c;
    c.bars = p.chart.bars;
    std::vector<test::Bar> bars = WaveBars();
    // The closes come from the source bars again, so the second computation doesn't depend on what
    // the chart run left in F.
    for (int I = 1; I <= 150; ++I) c.bars.F[I] = bars[static_cast<std::size_t>(I)].f;
    ReadMasterRecord(files, 1, 1);
    ChartRun run{c, TakeChartInputs(p), files, {}, nullptr, nullptr};
    ComputeAndDrawChart(run);
    EXPECT_EQ(s.MasterRecordBytes(1), drawn);

    const StockMasterRecord m = ReadMasterRecord(files, 1, 1);
    EXPECT_EQ(m.Get(mf::MAX), bars[140].h);
    float lowest = 99999;
    // Bars before 52 are left out, so a lower low there must not reach MIN.
    for (int I = 52; I <= 150; ++I) lowest = std::min(lowest, bars[static_cast<std::size_t>(I)].l);
    EXPECT_EQ(m.Get(mf::MIN), lowest);
}

TEST_F(DrawnChart, FrameGridAndCandlesAtTheirPlaces) {
    EXPECT_FALSE(s.Run("{Enter}"));
    // Frame lines in colour 11.
    EXPECT_EQ(s.Pixel(50, 150), 11);
    EXPECT_EQ(s.Pixel(300, 286), 11);
    // Price grid lines, broken, in colour 1, at y = 30 + 64k.
    for (int y : {94, 158, 222}) {
        // The scan covers 501 columns: more than 100 hits prove that the line is there, fewer than
        // 480 that it has gaps.
        const int n = CountColour(s, 50, 550, y, 1);
        EXPECT_GT(n, 100) << y;
        EXPECT_LT(n, 480) << y;
    }
    // Lower-pane guide at 375 in colour 7.
    EXPECT_GT(CountColour(s, 95, 550, 375, 7), 50);
    // The tall wick of bar 140 at x = (140 - 51) x 5 + 53 + 1, from the band's top down.
    const std::vector<test::Bar> bars = WaveBars();
    // A close equal to the open counts as rising and takes colour 11.
    const int candle = bars[140].f >= bars[140].o ? 11 : 15;
    EXPECT_EQ(s.Pixel(499, 40), candle);
    EXPECT_EQ(s.Pixel(499, 60), candle);
    // (140 - 51) x 5 = 445, plus 54 gives 499; the next column is empty, so the wick ends there.
    EXPECT_EQ(s.Pixel(500, 40), 0);
    // Volume bars rise from y 365 in colour 8 (bar 140: clear of the readouts on the left); the
    // lower pane, drawn after them, takes their two lowest rows.
    EXPECT_EQ(s.Pixel(499, 363), 8);
    EXPECT_EQ(s.Pixel(499, 364), 0);
}

TEST_F(DrawnChart, TwoGoesBackToTheList) {
    EXPECT_FALSE(s.Run("{Enter}2"));
    EXPECT_EQ(s.At(64, 0, 10), "Page  1/ 1");
}

TEST_F(DrawnChart, NineGoesToTheMainMenu) {
    EXPECT_FALSE(s.Run("{Enter}9"));
    // The menu is recognised by what is gone: the list's page heading and the chart's key line.
    EXPECT_EQ(s.Row(0).find("Page"), std::string::npos);
    EXPECT_EQ(s.Row(23).find("2)銘ﾘｽﾄ"), std::string::npos);
}

// A stock without a price file is not charted with the bars of the stock before it.
TEST_F(DrawnChart, StockWithoutBarsIsNotCharted) {
    // 1301 is charted first so that its bars are already in memory when 1302 is chosen.
    EXPECT_FALSE(s.Run("{Enter}2"));
    const std::vector<std::uint8_t> before = s.MasterRecordBytes(2);
    EXPECT_FALSE(s.Run("{Down}{Enter}"));
    EXPECT_NE(s.Row(12).find("銘柄 1302 の日足データがありません"), std::string::npos);
    EXPECT_EQ(s.MasterRecordBytes(2), before);
    // Looking for the missing price file must not create one.
    EXPECT_FALSE(std::filesystem::exists(s.Market() / "K1" / "D1302"));
}

// Its holdings keep the price they had: no close of another stock is written into them.
TEST(StockWithoutBars, HoldingsAreNotTouched) {
    ChartScreen s(GeneratedStocks(10));
    s.WritePriceFile("1301", WaveBars());
    s.WriteHoldings({{1302, 900, 10}});
    const std::vector<std::uint8_t> before = test::FixtureBytes(s.Market() / "STOCK.KKK");
    EXPECT_FALSE(s.Run("{Enter}2{Down}{Enter}"));
    EXPECT_NE(s.Row(12).find("銘柄 1302 の日足データがありません"), std::string::npos);
    EXPECT_EQ(test::FixtureBytes(s.Market() / "STOCK.KKK"), before);
    EXPECT_EQ(ReadMasterRecord(s.rt.files, 1, 2).Get(mf::FSTK), 0);
}

// A holdings file without records is no reason to leave the chart: the stock is charted and
// its held mark stays as it was.
TEST(EmptyHoldings, StockIsStillCharted) {
    ChartScreen s(GeneratedStocks(10));
    s.WritePriceFile("1301", WaveBars());
    s.WriteHoldings({});
    EXPECT_FALSE(s.Run("{Enter}"));
    EXPECT_EQ(s.At(7, 23, 7), "2)銘ﾘｽﾄ");
    EXPECT_EQ(ReadMasterRecord(s.rt.files, 1, 1).Get(mf::FSTK), 0);
    EXPECT_EQ(s.Pixel(50, 150), 11);
}

TEST(StockWithoutBars, NoticeLeadsBackToTheListAtTheStock) {
    ChartScreen s(GeneratedStocks(10));
    EXPECT_FALSE(s.Run("{Down}{Enter}{SPC}"));
    EXPECT_EQ(s.P().market.RC, 2);
    EXPECT_EQ(s.At(64, 0, 10), "Page  1/ 1");
    // Row 3 holds stock 2 and row 2 holds stock 1, so the two colours show the cursor on the stock
    // that had no bars.
    EXPECT_EQ(s.rt.console.At(4, 3).fg, 2);
    EXPECT_EQ(s.rt.console.At(4, 2).fg, 0);
}

// One run of the stock prompt: the keys to send and the record number expected in RC. GoogleTest
// finds PrintTo through the argument's type and uses it to show the keys and the number when a
// case fails.
struct PromptCase {
    const char* name;
    const char* keys;
    int RC;
    friend void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.keys << " -> " << c.RC; }
};

class StockEntry : public ::testing::TestWithParam<PromptCase> {};

TEST_P(StockEntry, ChartsTheChosenStock) {
    std::vector<test::Stock> stocks = GeneratedStocks(10);
    stocks[6] = {"130A", "新銘柄"};
    ChartScreen s(stocks);
    s.WritePriceFile("1301", WaveBars());
    s.WritePriceFile("7203", WaveBars());
    EXPECT_FALSE(s.Run(GetParam().keys));
    EXPECT_EQ(s.P().market.RC, GetParam().RC);
    EXPECT_EQ(s.At(7, 23, 7), "2)銘ﾘｽﾄ");
}

// The first "1" opens the prompt and the second literal is the answer, kept apart only for
// reading. 1 and 5 choose by position, 7203 by code, and 7205 reaches 7203 after the space bar
// confirms the search.
INSTANTIATE_TEST_SUITE_P(Prompt, StockEntry,
                         ::testing::Values(PromptCase{"NumberOne", "1" "1{Enter}", 1},
                                           PromptCase{"NumberFive", "1" "5{Enter}", 5},
                                           PromptCase{"RegisteredCode", "1" "7203{Enter}", 5},
                                           PromptCase{"NearestCode", "1" "7205{Enter}{SPC}", 5}),
                         [](const ::testing::TestParamInfo<PromptCase>& c) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the key strings themselves could not serve.
                             return std::string(c.param.name);
                         });

TEST(StockLookup, NearCodeIsOfferedFirst) {
    ChartScreen s(GeneratedStocks(10));
    EXPECT_FALSE(s.Run("1" "7205{Enter}"));
    EXPECT_EQ(s.At(18, 23, 41), " 7205  に近い銘柄を検索します. 確認=[SPC]");
    EXPECT_EQ(s.rt.console.At(19, 23).fg, 15);
}

// No stock has code 1311, and the nearest, 1310, is the tenth and last record; a search that
// stopped one short would miss it.
TEST(StockLookup, NearCodeRunsToTheLastRecord) {
    ChartScreen s(GeneratedStocks(10));
    s.WritePriceFile("1310", WaveBars());
    EXPECT_FALSE(s.Run("1" "1311{Enter}{SPC}"));
    EXPECT_EQ(s.P().market.RC, 10);
    EXPECT_EQ(s.P().chart.ENO, 10);
}

TEST(StockLookup, CodeWithItsLetter) {
    std::vector<test::Stock> stocks = GeneratedStocks(10);
    stocks[6] = {"130A", "新銘柄"};
    ChartScreen s(stocks);
    // The small letter typed here must match the stored 130A, which index 6 of the vector makes
    // record 7.
    EXPECT_FALSE(s.Run("1" "130a{Enter}"));
    EXPECT_EQ(s.P().market.RC, 7);
}

// The first space confirms the search, which finds nothing and asks for the code again; the second
// accepts that message and brings the prompt back.
TEST(StockLookup, NothingNearAsksAgain) {
    ChartScreen s(GeneratedStocks(10));
    EXPECT_FALSE(s.Run("1" "9999{Enter}{SPC}"));
    EXPECT_EQ(s.At(18, 23, 41), "銘柄コードを再入力して下さい． 確認=[SPC]");
    EXPECT_FALSE(s.Run("1" "9999{Enter}{SPC}{SPC}"));
    EXPECT_EQ(s.At(8, 23, 10), "分析銘柄の");
}

TEST(HeldStock, ProfitLineOnTheChart) {
    ChartScreen s(GeneratedStocks(10));
    s.WritePriceFile("7203", WaveBars());
    // 7203 is the second holding, so the lookup has to get past another stock's record first.
    s.WriteHoldings({{1301, 500, 1}, {7203, 900, 10}});
    EXPECT_FALSE(s.Run("1" "7203{Enter}"));
    const float F0 = WaveBars()[150].f;
    EXPECT_EQ(s.At(56, 22, 5), "利益:");
    HoldingValue h{900, F0, 10, 0, false};
    const HoldingGain g = EvaluateHolding(h);
    EXPECT_EQ(s.At(61, 22, 10), rt::FormatUsing("######.#万", {g.GAIN}));
    EXPECT_EQ(s.rt.console.At(61, 22).fg, 6);
    // The text is in front of the chart area.
    int ink = 0;
    // Text row 22 starts at y 22 x 22 = 484, and x 560 to 609 spans the five columns of the label.
    // Pixels of colour 7 there show that the text was not covered by the chart.
    for (int y = 22 * 22; y < 22 * 22 + 18; ++y)
        for (int x = 560; x < 610; ++x) ink += s.Pixel(x, y) == 7;
    EXPECT_GT(ink, 10);
    EXPECT_EQ(ReadMasterRecord(s.rt.files, 1, 5).Get(mf::FSTK), 1);
    // Charting writes the newest close into the holding as its current price, here in record 2.
    s.rt.files.Get(HoldingsFile, 2);
    EXPECT_EQ(RecordView(s.rt.files.Buffer(HoldingsFile)).Get(hf::JIKA), F0);
}

// Back on the list after a held stock, the next held stock shows its own profit.
TEST(HeldStock, NextHeldStockFromTheListShowsItsProfit) {
    ChartScreen s(GeneratedStocks(10));
    s.WritePriceFile("7203", WaveBars());
    s.WritePriceFile("7201", WaveBars());
    // Both stocks have the same bars, so only the purchase prices, 900 and 800, tell whose profit
    // is on the screen.
    s.WriteHoldings({{7203, 900, 10}, {7201, 800, 10}});
    EXPECT_FALSE(s.Run("1" "7203{Enter}2" "1" "7201{Enter}"));
    EXPECT_EQ(s.P().market.RC, 6);
    EXPECT_EQ(s.At(56, 22, 5), "利益:");
    const HoldingGain g = EvaluateHolding({800, WaveBars()[150].f, 10, 0, false});
    EXPECT_EQ(s.At(61, 22, 10), rt::FormatUsing("######.#万", {g.GAIN}));
}

}  // namespace
}  // namespace zen
