// The bar cursor: its wrap at both ends, the margin week it follows, the chart under it kept
// pixel for pixel, and the bar line of the bar it stands on.
#include <gtest/gtest.h>

#include <vector>

#include "chart/menu_fixture.h"
#include "chart/pipeline/chart_cursor.h"
#include "chart/screens/chart_menu.h"
#include "runtime/encoding.h"
#include "runtime/number_text.h"
#include "store/change_text.h"

namespace zen {
namespace {

using test::MenuHome;

// Copies the surface, one byte per pixel, so later drawing cannot change a snapshot already taken.
std::vector<std::uint8_t> SurfaceBytes(const MenuHome& s) {
    const std::uint8_t* d = s.rt.surface.Data();
    return {d, d + rt::ScreenWidth * rt::ScreenHeight};
}

struct Cursor : ::testing::Test {
    void SetUp() override { ASSERT_FALSE(s.Run(MenuHome::ChartKeys(7))); }
    // Resumes at the chart's key reader without charting again, so the cursor position carries
    // over from one call to the next within a test.
    bool Keys(const char* keys) { return s.Run(keys, ReadChartKey); }
    MenuHome s;
};

// The cursor moves over bars 51 to 150: right of 150 is 51, and left of 51 is 150 again.
TEST_F(Cursor, WrapsAtBothEnds) {
    EXPECT_EQ(s.C().KB, 150);
    EXPECT_FALSE(Keys("{Right}"));
    EXPECT_EQ(s.C().KB, 51);
    EXPECT_FALSE(Keys("{Left}"));
    EXPECT_EQ(s.C().KB, 150);
    EXPECT_FALSE(Keys("{Left}{Left}"));
    EXPECT_EQ(s.C().KB, 148);
}

// From bar 136 to 150 the week is the bar number less 126: 150 gives 24, 149 gives 23 and 136
// gives 10. Outside that range the last week reached is kept.
TEST_F(Cursor, MarginWeekFollowsOnlyTheNewestFifteenBars) {
    EXPECT_EQ(s.C().SB, 24);
    EXPECT_FALSE(Keys("{Right}{Right}"));  // bars 51, 52
    EXPECT_EQ(s.C().SB, 24);
    EXPECT_FALSE(Keys("{Left}{Left}{Left}"));  // 51, 150, 149
    EXPECT_EQ(s.C().SB, 23);
    for (int k = 0; k < 13; ++k) EXPECT_FALSE(Keys("{Left}"));  // down to 136
    EXPECT_EQ(s.C().KB, 136);
    EXPECT_EQ(s.C().SB, 10);
    EXPECT_FALSE(Keys("{Left}"));  // 135: the week stays
    EXPECT_EQ(s.C().SB, 10);
}

TEST_F(Cursor, DrawThenEraseLeavesTheChartAsItWas) {
    Program& p = s.P();
    // The chart comes up with its cursor drawn, so it is erased first to get the bare picture that
    // later snapshots are compared with.
    EraseChartCursor(p);
    const std::vector<std::uint8_t> chart = SurfaceBytes(s);
    for (int KB : {150, 51, 100}) {
        p.chart.KB = KB;
        DrawChartCursor(p);
        EXPECT_NE(SurfaceBytes(s), chart) << KB;
        int dashes = 0;  // a broken line
        // Bars stand 5 pixels apart, bar 51 at x 54 and bar 150 at x 549. Of the 180 rows, more
        // than 50 but not all must have colour 13, which tells a broken line from a missing or
        // solid one.
        for (int y = 283; y <= 462; ++y) dashes += s.Pixel((KB - 50) * 5 + 49, y) == 13;
        EXPECT_GT(dashes, 50) << KB;
        EXPECT_LT(dashes, 180) << KB;
        EraseChartCursor(p);
        EXPECT_EQ(SurfaceBytes(s), chart) << KB;
    }
    // Drawn twice in a row, the first line is put away before the second is drawn.
    p.chart.KB = 60;
    DrawChartCursor(p);
    p.chart.KB = 70;
    DrawChartCursor(p);
    EraseChartCursor(p);
    EXPECT_EQ(SurfaceBytes(s), chart);
}

TEST_F(Cursor, LineRunsFromTheBandOrTheNewestVolumeDownToY4) {
    Program& p = s.P();
    const int x150 = 100 * 5 + 49;
    EXPECT_EQ(p.chart.G.x, x150);
    EXPECT_EQ(p.chart.G.y, 283);
    // Both end rows count, hence the added 1: 180 rows here, 433 from row 30.
    EXPECT_EQ(p.chart.G.pixels.height, 462 - 283 + 1);
    EXPECT_FALSE(Keys("{Right}"));
    EXPECT_EQ(p.chart.G.y, 30);
    EXPECT_EQ(p.chart.G.pixels.height, 462 - 30 + 1);
}

TEST_F(Cursor, BarLineShowsTheCursorBar) {
    EXPECT_FALSE(Keys("{Right}"));
    const test::Bar b = test::WaveBars()[51];
    // The change needs the bar before the cursor bar. For bar 51 that is bar 50, which the cursor
    // itself cannot reach.
    const test::Bar before = test::WaveBars()[50];
    const std::string line = rt::FormatUsing("###### ", {b.date}) +
                             rt::FormatUsing("##### ##### ##### ##### ", {b.o, b.h, b.l, b.f});
    EXPECT_EQ(s.At(12, 21, line.size()), line);
    const std::string change = rt::Cp932ToUtf8(rt::FormatUsing("&   & ", {FormatChangeText(b.f - before.f)}));
    // The prices take 31 columns from column 12, so the change starts at 43 and the last figure at
    // 49.
    EXPECT_EQ(s.At(12 + static_cast<int>(line.size()), 21, 6), change);
    EXPECT_EQ(s.At(12 + static_cast<int>(line.size()) + 6, 21, 8), rt::FormatUsing("######.#", {b.d}));
}

}  // namespace
}  // namespace zen
