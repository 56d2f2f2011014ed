#include <gtest/gtest.h>

#include <array>

#include "calc_fixture.h"
#include "chart/pipeline/margin_bars.h"
#include "chart/pipeline/rci_panel.h"

namespace zen {
namespace {

TEST(RciPane, ValuesAreHeldInsideThePane) {
    EXPECT_EQ(RciPaneY(0, 465), 415);
    EXPECT_EQ(RciPaneY(80, 465), 375);
    EXPECT_EQ(RciPaneY(-100, 465), 465);
    EXPECT_EQ(RciPaneY(-100, 460), 460);  // the first point of the long line
    EXPECT_EQ(RciPaneY(200, 465), 355);
}

TEST(MarginBars, BalancesInMemoryStayBalances) {
    ChartState c;
    std::array<float, 25> UN{}, KN{};
    for (int J = 1; J <= 24; ++J) {
        UN[J] = 5000;
        KN[J] = 12000;
    }
    ChartInputs in = test::DailyInputs();
    DrawMarginBalanceBars(c, in, UN, KN, 2.4f, 12000);
    EXPECT_EQ(UN[24], 5000);
    EXPECT_EQ(KN[24], 12000);
    EXPECT_EQ(c.PAT, 2.4f);
    EXPECT_EQ(c.SCHART, 1);
}

TEST(MarginBars, WickMarkerMovesToTheMarginView) {
    ChartState c;
    std::array<float, 25> UN{}, KN{};
    ChartInputs in = test::DailyInputs();
    in.AT = 1;
    c.WHIGE = 1;
    DrawMarginBalanceBars(c, in, UN, KN, 0, 0);  // a table never read: no division by zero
    EXPECT_EQ(c.HIGPS, 1);
    EXPECT_EQ(c.WHIGE, 0);
}

}  // namespace
}  // namespace zen
