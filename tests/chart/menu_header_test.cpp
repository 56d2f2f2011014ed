// The chart header and readouts of the cursor bar: captions by code, the index averages' lines,
// ROE, PBR and their placeholders, the profit line, the weekly labels, and the ROE stored.
#include <gtest/gtest.h>

#include <string>

#include "chart/menu_fixture.h"
#include "chart/pipeline/chart_header.h"
#include "store/master_record.h"

namespace zen {
namespace {

using test::MenuHome;

struct Header : ::testing::Test {
    bool Chart(int RC) { return s.Run(MenuHome::ChartKeys(RC)); }
    std::string Row1() { return s.Row(1); }
    // Next-term net profit JRI2 and EPS GPS2 and net assets KBNS of record RC, closes of 1000.
    void Figures(int RC, float JRI2, float GPS2, float KBNS) {
        s.Edit(RC, [&](StockMasterRecord& m) {
            m.Set(mf::JRI2, JRI2);
            m.Set(mf::GPS2, GPS2);
            m.Set(mf::KBNS, KBNS);
        });
        s.WriteRings(test::MenuStocks()[static_cast<std::size_t>(RC - 1)].code, test::FlatBars(1000));
    }
    int StoredRoe(int RC) { return ReadMasterRecord(s.rt.files, 1, RC).Get(mf::ROE); }

    MenuHome s;
};

TEST_F(Header, CaptionsOfTheExtremesByCode) {
    EXPECT_FALSE(Chart(test::Code1099Record));
    EXPECT_EQ(s.At(61, 11, 16), "安値/ 終値/ 高値");
    EXPECT_FALSE(Chart(7));
    EXPECT_EQ(s.At(61, 11, 16), "高値/ 終値/ 安値");
    EXPECT_EQ(s.At(73, 13, 6), " 100株");  // shares per unit above code 1062
}

TEST_F(Header, StatusLineOfTheCursorBar) {
    EXPECT_FALSE(Chart(7));
    EXPECT_EQ(s.At(1, 0, 10), "   7 1334D");
    EXPECT_EQ(s.At(22, 0, 4), "RCI=");
    EXPECT_EQ(s.At(61, 1, 10), "新値3本足 ");
}

TEST_F(Header, NtRatioOnTheTopixRecord) {
    std::vector<test::Bar> bars = test::WaveBars();
    bars[1].f = 2000;
    bars[2].f = 1000;
    s.WriteRings("1002", bars);
    EXPECT_FALSE(Chart(test::TopixRecord));
    EXPECT_EQ(s.At(60, 22, 12), "NT倍率=20.00");
    EXPECT_EQ(s.At(22, 1, 4), "    ");  // no ROE line on the index averages
    EXPECT_EQ(s.At(44, 1, 4), "    ");  // nor PEG
}

TEST_F(Header, NtRatioWithoutADivisorIsBlank) {
    std::vector<test::Bar> bars = test::WaveBars();
    bars[2].f = 0;
    s.WriteRings("1002", bars);
    EXPECT_FALSE(Chart(test::TopixRecord));
    EXPECT_EQ(s.At(60, 22, 12), "NT倍率=     ");
}

TEST_F(Header, NoNextTermEpsShowsPlaceholders) {
    Figures(7, 100, 0, 100);
    EXPECT_FALSE(Chart(7));
    EXPECT_EQ(s.At(22, 1, 21), "ROE=-----% PBR=--.-倍");
    EXPECT_EQ(StoredRoe(7), 100);  // ROE is stored all the same
}

TEST_F(Header, PbrOfOneHundredIsShownAndAboveIsNot) {
    Figures(7, 100, 10, 100);  // ROE 100 %, PER 1000 / 10, PBR 100
    EXPECT_FALSE(Chart(7));
    // (The PBR's wider form runs into the PEG, which stands at column 44.)
    EXPECT_NE(Row1().find("ROE=100.0% PBR=%100.0"), std::string::npos) << Row1();
    EXPECT_EQ(StoredRoe(7), 100);
    Figures(7, 100.1f, 10, 100);
    EXPECT_FALSE(Chart(7));
    EXPECT_NE(Row1().find("ROE=100.1% PBR=--.-倍"), std::string::npos) << Row1();
    EXPECT_EQ(StoredRoe(7), 100);
}

TEST_F(Header, RoeStoredAsAWholeNumberInItsField) {
    Figures(7, 12.6f, 10, 100);
    EXPECT_FALSE(Chart(7));
    const std::vector<std::uint8_t> record = s.MasterRecordBytes(7);
    EXPECT_EQ(record[338], 13);
    EXPECT_EQ(record[339], 0);
}

// Net assets never entered divide as 1; a ROE beyond the field's range is held at its end.
TEST_F(Header, RoeWithoutNetAssetsDoesNotStopTheChart) {
    Figures(7, 5, 10, 0);
    EXPECT_FALSE(Chart(7));
    EXPECT_EQ(StoredRoe(7), 500);
    Figures(7, 1e6f, 10, 0);
    EXPECT_FALSE(Chart(7));
    EXPECT_EQ(StoredRoe(7), 32767);
    EXPECT_EQ(zen::StoredRoe(-1e9f), -32768);
    EXPECT_EQ(zen::StoredRoe(2.5f), 3);
}

TEST_F(Header, ProfitLineWithoutARate) {
    EXPECT_FALSE(Chart(7));
    Program& p = s.P();
    UpdateMasterRecord(s.rt.files, 7, [](StockMasterRecord& m) { m.Set(mf::FSTK, 1); });
    p.chart.STKF = 1;  // computed already
    p.chart.RI = -12.5f;
    p.chart.RITU = -100;
    ShowChartHeader(p);
    EXPECT_EQ(s.At(56, 22, 23), "利益:   -12.5万(  --- )");
    p.chart.RITU = -99.9f;
    ShowChartHeader(p);
    EXPECT_EQ(s.At(56, 22, 23), "利益:   -12.5万(-99.9%)");
}

TEST_F(Header, WeeklyChartLabelsItsDeviationScale) {
    EXPECT_FALSE(Chart(test::WeeklyRecord));
    EXPECT_EQ(s.At(55, 4, 3), "   ");
    EXPECT_FALSE(s.Run(MenuHome::ChartKeys(test::WeeklyRecord) + "{SPC}"));
    EXPECT_EQ(s.At(55, 4, 3), "+60");
    EXPECT_EQ(s.At(55, 10, 3), "-40");
}

}  // namespace
}  // namespace zen
