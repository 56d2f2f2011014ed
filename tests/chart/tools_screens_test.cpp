// The chart tools as the chart's keys reach them on the menu home: the financial summary and the
// side panels put back, the reverse watch kept through pane switches, the point-and-figure chart
// in the break panel's place, and a stochastics period that reaches before the first bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/menu_fixture.h"
#include "chart/screens/chart_menu.h"
#include "chart/tools/point_and_figure.h"
#include "console/image_objects.h"
#include "runtime/encoding.h"
#include "store/master_record.h"

namespace zen {
namespace {

using test::MenuHome;

// Record 7 carries closes of 100 and volumes near 1,000 up to bar 148, then bar 149 at 90 with
// 2,000 and bar 150 at 120 with 3,000: the price average falls into bar 149 while the volume
// average rises, and both rise into bar 150, the buy shape whatever the short period.
constexpr int ShapeRecord = 7;

std::vector<test::Bar> BuyShapeBars() {
    std::vector<test::Bar> b = test::FlatBars(100);
    b[149].f = 90;
    b[149].d = 2000;
    b[150].f = 120;
    b[150].h = 125;
    b[150].d = 3000;
    return b;
}

struct ToolScreens : ::testing::Test {
    ToolScreens() { s.WriteRings("1334", BuyShapeBars()); }

    bool Chart(int RC, const std::string& keys = "") { return s.Run(MenuHome::ChartKeys(RC) + keys); }
    bool MenuReads(int col, std::string_view text) {
        return s.At(col, 23, rt::Utf8ToCp932(text).size()) == text;
    }
    StockMasterRecord Record(int RC) { return ReadMasterRecord(s.rt.files, 1, RC); }
    // Pixels of one colour in the reverse-watch panel, right of its axis.
    int ReverseWatchPixels(int colour) {
        int n = 0;
        for (int y = 250; y <= 465; ++y)
            for (int x = 600; x <= 795; ++x) n += s.Pixel(x, y) == colour;
        return n;
    }
    // The right-hand scale labels beside the reverse watch, rows 12 to 20.
    std::string LowerScale() {
        std::string t;
        for (int row = 12; row <= 20; row += 2) t += s.At(55, row, 5) + "|";
        return t;
    }

    MenuHome s;
};

TEST_F(ToolScreens, ChartDecidesTheBuyShapeAndCircleIt) {
    EXPECT_FALSE(Chart(ShapeRecord));
    EXPECT_EQ(Record(ShapeRecord).Get(mf::RW), 1);
    EXPECT_EQ(s.C().RW[ShapeRecord], 1);
    const ReverseWatchState& rw = s.C().reverseWatch;
    EXPECT_EQ(rw.STG, 110);  // the home's count of 40
    // The circle of radius 12 in colour 11 around the newest point.
    const int cx = static_cast<int>(rw.RWD[150]), cy = static_cast<int>(rw.RWK[150]);
    EXPECT_EQ(s.Pixel(cx, cy - 12), 11);
    EXPECT_EQ(s.Pixel(cx + 12, cy), 11);
}

// Key "4" and back, and [SPC] from the RCI pane, compute the chart again without a second count:
// the stored reverse-watch flag and signal string are those of the full computation.
TEST_F(ToolScreens, PaneSwitchesStoreWhatTheFullComputationStored) {
    EXPECT_FALSE(Chart(ShapeRecord));
    const std::string SB = Record(ShapeRecord).Get(mf::SB);
    const float BSIGN = s.C().BSIGN;
    for (const char* keys : {"4", "44", "4{SPC}"}) {
        EXPECT_FALSE(Chart(ShapeRecord, keys)) << keys;
        EXPECT_EQ(Record(ShapeRecord).Get(mf::RW), 1) << keys;
        EXPECT_EQ(Record(ShapeRecord).Get(mf::SB), SB) << keys;
        EXPECT_EQ(s.C().BSIGN, BSIGN) << keys;
    }
}

// [Esc] puts the financial summary where the reverse watch was, blanks its scale and average
// volume, and ends at the chart menu, whose key loop then prints no lower scale.
TEST_F(ToolScreens, EscShowsTheSummaryInPlaceOfTheReverseWatch) {
    EXPECT_FALSE(Chart(ShapeRecord));
    EXPECT_GT(ReverseWatchPixels(11), 100);
    EXPECT_NE(s.Row(21).find("平均出来高"), std::string::npos);
    const std::vector<std::uint8_t> stored = s.MasterRecordBytes(ShapeRecord);
    EXPECT_FALSE(Chart(ShapeRecord, "{Esc}"));
    EXPECT_EQ(s.C().ECP, 1);
    EXPECT_EQ(s.At(57, 13, 16), "自己(株主)資本率");
    EXPECT_EQ(s.At(57, 14, 16), "売上高経常利益率");
    EXPECT_EQ(s.At(61, 22, 7), "更新日:");
    // The summary's rows start at column 57: only the label columns left of it are blank.
    EXPECT_EQ(s.At(55, 12, 5), "     ");
    for (int row = 14; row <= 20; row += 2) EXPECT_EQ(s.At(55, row, 2), "  ") << row;
    EXPECT_EQ(s.Row(21).find("平均出来高"), std::string::npos);
    EXPECT_EQ(ReverseWatchPixels(11), 0);
    EXPECT_NE(s.At(55, 1, 5), "     ");  // the upper scale stays
    EXPECT_TRUE(MenuReads(0, "1)SKIV"));
    EXPECT_EQ(s.MasterRecordBytes(ShapeRecord), stored);
}

// [Esc] again blanks the summary and draws the reverse watch again with its scale and average
// volume; a picture only, the record stays as the chart stored it.
TEST_F(ToolScreens, EscAgainPutsThePanelsBack) {
    EXPECT_FALSE(Chart(ShapeRecord));
    const std::vector<std::uint8_t> stored = s.MasterRecordBytes(ShapeRecord);
    const std::string scale = LowerScale();
    const float BSIGN = s.C().BSIGN;
    EXPECT_FALSE(Chart(ShapeRecord, "{Esc}{Esc}"));
    EXPECT_EQ(s.C().ECP, 0);
    // The summary's rows blank right of the scale labels, which stand at columns 55-59.
    for (int row = 14; row <= 20; ++row) EXPECT_EQ(s.At(60, row, 19), std::string(19, ' ')) << row;
    EXPECT_EQ(s.At(61, 22, 16), std::string(16, ' '));
    EXPECT_GT(ReverseWatchPixels(11), 100);
    EXPECT_NE(s.Row(21).find("平均出来高"), std::string::npos);
    EXPECT_EQ(LowerScale(), scale);
    EXPECT_EQ(s.C().BSIGN, BSIGN);
    EXPECT_TRUE(MenuReads(0, "1)SKIV"));
    EXPECT_EQ(s.MasterRecordBytes(ShapeRecord), stored);
}

// A chart computed while the summary is shown takes the summary away and goes on: the reverse
// watch is decided and counted once and the signal summary stored as on any chart.
TEST_F(ToolScreens, ChartComputedUnderTheSummaryPutsThePanelsBackAndGoesOn) {
    EXPECT_FALSE(Chart(ShapeRecord));
    const std::string SB = Record(ShapeRecord).Get(mf::SB);
    const float BSIGN = s.C().BSIGN;
    EXPECT_FALSE(Chart(ShapeRecord, "{Esc}4"));
    EXPECT_EQ(s.C().ECP, 0);
    EXPECT_EQ(s.C().RCIG, 1);
    // The summary's rows blank right of the scale labels, which stand at columns 55-59.
    for (int row = 14; row <= 20; ++row) EXPECT_EQ(s.At(60, row, 19), std::string(19, ' ')) << row;
    EXPECT_NE(s.Row(21).find("平均出来高"), std::string::npos);
    EXPECT_GT(ReverseWatchPixels(11), 100);
    EXPECT_EQ(s.C().BSIGN, BSIGN);
    EXPECT_EQ(Record(ShapeRecord).Get(mf::RW), 1);
    EXPECT_EQ(Record(ShapeRecord).Get(mf::SB), SB);
    EXPECT_TRUE(MenuReads(24, "4)STC"));
}

// [SPC] under the summary charts the weekly bars and stores the record as the plain [SPC] does.
TEST_F(ToolScreens, TimeframeSwitchUnderTheSummaryStoresAsWithout) {
    EXPECT_FALSE(Chart(test::WeeklyRecord, "{SPC}"));
    const std::vector<std::uint8_t> stored = s.MasterRecordBytes(test::WeeklyRecord);
    EXPECT_FALSE(Chart(test::WeeklyRecord, "{SPC}{SPC}{SPC}{Esc}{SPC}"));
    EXPECT_EQ(s.P().app.modes.SFT, 16);
    EXPECT_EQ(s.C().ECP, 0);
    for (int row = 14; row <= 20; ++row) EXPECT_EQ(s.At(60, row, 19), std::string(19, ' ')) << row;
    EXPECT_NE(s.Row(21).find("平均出来高"), std::string::npos);
    EXPECT_GT(ReverseWatchPixels(11), 100);
    EXPECT_EQ(s.MasterRecordBytes(test::WeeklyRecord), stored);
}

// The point-and-figure chart in the break panel's area, from the tools menu's entry: the title
// with the box size, the grid, the marks from the two images (released afterwards), and the
// chart menu; the header keeps the panel's title off while the chart is on show.
TEST_F(ToolScreens, PointAndFigureInTheBreakPanel) {
    EXPECT_FALSE(Chart(test::WeeklyRecord));
    EXPECT_FALSE(s.Run("", s.P().screens[Screen::ChartPointAndFigure]));
    const ChartState& c = s.C();
    EXPECT_EQ(c.FPF, 1);
    EXPECT_EQ(s.At(61, 1, 16), "P_F  20 円単位  ");  // highest high above 1,000
    EXPECT_FALSE(s.rt.images.Holds(BITMAP2));
    EXPECT_FALSE(s.rt.images.Holds(BITMAP3));
    EXPECT_EQ(s.Pixel(600, 120), 11);
    EXPECT_EQ(s.Pixel(700, 221), 11);
    const PointAndFigure pf = ComputePointAndFigure(c.bars, c.bars.F[51], c.KMAX, c.KMIN, false);
    ASSERT_FALSE(pf.marks.empty());
    for (const FigureMark& m : pf.marks) EXPECT_NE(s.Pixel(m.x, m.y), 0) << m.x << "," << m.y;
    EXPECT_TRUE(MenuReads(0, "1)SKIV"));
    EXPECT_FALSE(s.Run("{Left}", ReadChartKey));  // the header on a cursor move
    EXPECT_EQ(s.At(61, 1, 3), "P_F");
}

TEST_F(ToolScreens, PointAndFigureBoxesDoubleOnWeeklyBars) {
    EXPECT_FALSE(Chart(test::WeeklyRecord, "{SPC}"));
    EXPECT_EQ(s.P().app.modes.SFT, 16);
    EXPECT_FALSE(s.Run("", s.P().screens[Screen::ChartPointAndFigure]));
    EXPECT_EQ(s.At(61, 1, 16), "P_F  40 円単位  ");
}

// The tools menu's key "4": a count of 9 is asked again, 40 draws bars 110 to 150 on the
// averages of the chart, deciding nothing, and ends at the chart menu.
TEST_F(ToolScreens, DisplayCountRedrawsTheCurveOnly) {
    EXPECT_FALSE(Chart(ShapeRecord));
    const std::vector<std::uint8_t> stored = s.MasterRecordBytes(ShapeRecord);
    const float BSIGN = s.C().BSIGN;
    EXPECT_FALSE(s.Run("9{Enter}", s.P().screens[Screen::ChartReverseWatchCount]));
    EXPECT_EQ(s.At(45, 23, 10), "表示ﾃﾞｰﾀ数");
    EXPECT_FALSE(s.Run("40{Enter}", s.P().screens[Screen::ChartReverseWatchCount]));
    EXPECT_EQ(s.C().reverseWatch.STG, 110);
    EXPECT_GT(ReverseWatchPixels(11), 100);
    EXPECT_EQ(s.C().RW[ShapeRecord], 1);
    EXPECT_EQ(s.C().BSIGN, BSIGN);
    EXPECT_TRUE(MenuReads(0, "1)SKIV"));
    EXPECT_EQ(s.MasterRecordBytes(ShapeRecord), stored);
}

// A stochastics period above 48 (a damaged settings file) would start the first window before
// the first bar: the abnormal-settings message, a key, then the customisation screen, on daily
// and weekly charts alike.
TEST(StochasticsRecovery, PeriodBeyondTheBarsOpensTheCustomisationScreen) {
    struct Case {
        float VS, VL;
        const char* keys;
    };
    for (const Case& k : {Case{49, 13, ""}, Case{9, 49, "{SPC}"}}) {
        // The chart of the home's weekly stock, with the periods set after the start-up.
        auto chart = [&](MenuHome& home, const std::string& more) {
            EXPECT_FALSE(home.Run("", ShowMainMenu));
            home.P().settings.VS = k.VS;
            home.P().settings.VL = k.VL;
            return home.Run(MenuHome::ChartKeys(test::WeeklyRecord) + k.keys + more);
        };
        {
            MenuHome home;
            EXPECT_FALSE(chart(home, "")) << k.keys;
            EXPECT_NE(home.Row(18).find("カスタマイズ設定数値が、異常な値に置き換わっています"), std::string::npos)
                << k.keys;
        }
        MenuHome home;
        EXPECT_FALSE(chart(home, "{Enter}")) << k.keys;
        EXPECT_NE(home.Row(1).find("カスタマイズ: 変更値はランダムファイル"), std::string::npos) << k.keys;
    }
}

}  // namespace
}  // namespace zen
