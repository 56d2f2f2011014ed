#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/list_fixture.h"
#include "chart/screens/chart_entry.h"
#include "chart/screens/chart_menu.h"
#include "chart/tools/screens/kagi_percent.h"
#include "chart/tools/screens/tools_menu.h"

namespace zen {
namespace {

// The drawn chart of record `RC` of a fixture home of three stocks, waiting at the chart menu.
struct ToolsScreen {
    explicit ToolsScreen(int RC = 1, std::string_view mainMenuKey = "1") : s(test::GeneratedStocks(3)) {
        for (const char* code : {"1301", "1302", "1303"}) s.WritePriceFile(code, test::WaveBars());
        EXPECT_FALSE(s.Run(std::string(mainMenuKey) + "{Enter}", ShowMainMenu));
        if (RC != 1) {
            s.P().market.RC = RC;
            EXPECT_FALSE(s.Run("", LoadStockAndChart));
        }
        chart = s.rt.surface;
    }
    // Pixels of rows 0 to lastRow that differ from the chart as it was drawn, but for the lower
    // pane's labels (columns 0-28 of rows 17-21), which the chart menu prints again after a tool
    // and its key wait blanks in part.
    int ChangedOnTheChart(int lastRow = 21) const {
        int n = 0;
        for (int y = 0; y < (lastRow + 1) * 22; ++y)
            for (int x = 0; x < rt::ScreenWidth; ++x) {
                if (y >= 17 * 22 && x < 29 * 10) continue;
                n += s.rt.surface.At(x, y) != chart.At(x, y);
            }
        return n;
    }
    // Pixels of the cursor's colour in the column of bar KB.
    int CursorInk(int KB) const {
        int n = 0;
        for (int y = 30; y <= 462; ++y) n += s.rt.surface.At((KB - 50) * 5 + 49, y) == 13;
        return n;
    }
    test::ChartScreen s;
    rt::Surface chart;
};

TEST(ToolsMenu, LineTextsAndColumnsWithTheCursorOnTheNewestBar) {
    ToolsScreen t(2);
    EXPECT_FALSE(t.s.Run("", ShowChartToolsMenu));
    const std::vector<std::pair<int, std::string>> items{
        {2, "0)印刷"}, {9, "1)変更"}, {16, "2)試算"}, {23, "3)P&F"}, {29, "4)逆ｳｫｯﾁ"},
        {38, "5)鍵足"}, {45, "6)戻る"}, {52, "9)総合ﾒﾆｭｰ"}, {73, "BS⇔CR"}};
    for (const auto& [col, text] : items)
        EXPECT_EQ(t.s.At(col, 23, rt::Utf8ToCp932(text).size()), text) << col;
    EXPECT_EQ(t.s.P().chart.FSUB, 1);
    EXPECT_EQ(t.s.P().chart.KB, 150);
    EXPECT_GT(t.CursorInk(150), 50);
}

TEST(ToolsMenu, NoPreviousStockHintOnRecord1) {
    ToolsScreen t(1);
    EXPECT_FALSE(t.s.Run("", ShowChartToolsMenu));
    EXPECT_EQ(t.s.At(73, 23, 6), "  ⇔CR");
}

TEST(ToolsMenu, TheKestrovaChartsTabHintIsBlanked) {
    ToolsScreen t(1, "0");
    ASSERT_EQ(t.s.At(1, 22, 16), "[Tab]:終値動意線");
    EXPECT_FALSE(t.s.Run("", ShowChartToolsMenu));
    EXPECT_EQ(t.s.At(1, 22, 16), std::string(16, ' '));
}

// The cursor keys move the bar cursor, wrapping at both ends, and the menu stays; "6" takes the
// cursor off and leaves the chart as it was drawn.
TEST(ToolsMenu, CursorKeysStayInTheMenuAndSixLeavesTheChartAsDrawn) {
    ToolsScreen t;
    EXPECT_FALSE(t.s.Run("{Left}{Left}", ShowChartToolsMenu));
    const ChartState& c = t.s.P().chart;
    EXPECT_EQ(c.KB, 148);
    EXPECT_EQ(t.s.At(2, 23, 6), "0)印刷");
    EXPECT_GT(t.CursorInk(148), 50);
    EXPECT_EQ(t.CursorInk(150), 0);
    EXPECT_FALSE(t.s.Run("{Right}{Right}{Right}", DispatchChartToolsKey));
    EXPECT_EQ(c.KB, 51);
    EXPECT_EQ(c.SB, 24);  // unchanged on the bars before 136
    EXPECT_FALSE(t.s.Run("{Left}", DispatchChartToolsKey));
    EXPECT_EQ(c.KB, 150);
    EXPECT_FALSE(t.s.Run("{Left}6", DispatchChartToolsKey));
    EXPECT_EQ(t.s.At(7, 23, 7), "2)銘ﾘｽﾄ");
    EXPECT_EQ(t.ChangedOnTheChart(), 0);
}

// The periods changed from the tools menu draw the chart again over the cursor: the cursor went
// with the old chart, and nothing of the old chart comes back when the cursor next leaves.
TEST(ToolsMenu, AChartDrawnAgainTakesTheCursorWithIt) {
    ToolsScreen t;
    EXPECT_FALSE(t.s.Run("15,15,25{Enter}", ShowChartToolsMenu));
    t.chart = t.s.rt.surface;
    EXPECT_FALSE(t.s.Run("76", ReadChartKey));
    EXPECT_EQ(t.ChangedOnTheChart(), 0);
}

Next Reached(Program& p) {
    p.chart.CURI = 1;
    return EndProgram;
}

struct KeyCase {
    const char* keys;
    Screen entry;
};

// Each key continues at its entry of the screen table.
TEST(ToolsMenu, KeysContinueAtTheirScreens) {
    const KeyCase cases[] = {{"1", Screen::ChartAveragePeriods}, {"3", Screen::ChartPointAndFigure},
                             {"4", Screen::ChartReverseWatchCount}, {"6", Screen::ChartMenu},
                             {"9", Screen::MainMenu}, {"{Enter}", Screen::ChartNextStock},
                             {"{BS}", Screen::ChartPreviousStock}};
    for (const KeyCase& k : cases) {
        ToolsScreen t;
        t.s.P().screens.Set(k.entry, Reached);
        t.s.P().chart.CURI = 0;
        EXPECT_TRUE(t.s.Run(std::string("x8") + k.keys, ShowChartToolsMenu)) << k.keys;
        EXPECT_EQ(t.s.P().chart.CURI, 1) << k.keys;
    }
}

struct PercentCase {
    const char* entry;
    bool taken;
    const char* title;
};

// The kagi percent: 2 to 10 redraw the panel with their title and end at the chart menu; other
// entries are asked again.
TEST(KagiPercent, TakesTwoToTen) {
    const PercentCase cases[] = {{"1", false, ""}, {"11", false, ""}, {"x", false, ""},
                                 {"2", true, "新値3本足  2% 鍵足"}, {"10", true, "新値3本足 10% 鍵足"}};
    for (const PercentCase& k : cases) {
        ToolsScreen t;
        const std::vector<std::uint8_t> stored = t.s.MasterRecordBytes(1);
        const ChartState& c = t.s.P().chart;
        const int R3 = c.R3;
        EXPECT_FALSE(t.s.Run(std::string("5") + k.entry + "{Enter}", ShowChartToolsMenu));
        if (!k.taken) {
            EXPECT_EQ(t.s.At(48, 23, 10), "鍵足％設定") << k.entry;
            continue;
        }
        EXPECT_EQ(t.s.At(7, 23, 7), "2)銘ﾘｽﾄ") << k.entry;
        EXPECT_EQ(t.s.At(61, 1, 18), k.title);  // the chart menu's header shows it too
        EXPECT_GT(t.ChangedOnTheChart(), 0);
        EXPECT_EQ(c.R3, R3);
        EXPECT_EQ(t.s.MasterRecordBytes(1), stored);
    }
}

// After the redraw with another percent from bar 1, a pane switch stores the summary again: it is
// the chart's own. From bar 51 the closes end in a rising line after a falling one; from the
// close of 200 at bar 1 every line falls.
TEST(KagiPercent, ASummaryStoredAfterTheRedrawIsTheCharts) {
    test::ChartScreen s(test::GeneratedStocks(3));
    std::vector<test::Bar> bars = test::WaveBars();
    const float closes[] = {101, 102, 103, 100.5f, 99.9f};
    for (int I = 1; I <= 150; ++I) {
        const float f = I == 1 ? 200 : I < 52 ? 100 : I < 57 ? closes[I - 52] : 103.5f;
        test::Bar& b = bars[static_cast<std::size_t>(I)];
        b.o = b.h = b.l = b.f = f;
    }
    s.WritePriceFile("1301", bars);
    EXPECT_FALSE(s.Run("1{Enter}", ShowMainMenu));
    const std::vector<std::uint8_t> stored = s.MasterRecordBytes(1);
    ASSERT_EQ(s.P().chart.R3, 1);
    EXPECT_FALSE(s.Run("7510{Enter}", ReadChartKey));
    EXPECT_FALSE(s.Run("4", ReadChartKey));
    EXPECT_EQ(s.P().chart.RCIG, 1);
    EXPECT_EQ(s.P().chart.R3, 1);
    EXPECT_EQ(s.MasterRecordBytes(1), stored);
}

TEST(KagiPercent, EnterAloneLeavesTheChart) {
    ToolsScreen t;
    EXPECT_FALSE(t.s.Run("5{Enter}", ShowChartToolsMenu));
    EXPECT_EQ(t.s.At(7, 23, 7), "2)銘ﾘｽﾄ");
    EXPECT_EQ(t.ChangedOnTheChart(), 0);
}

}  // namespace
}  // namespace zen
