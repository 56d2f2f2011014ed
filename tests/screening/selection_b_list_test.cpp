// The selection B result list: headers, rows and colours of each kind, the column legends, the
// weekly list's stocks without weekly bars, and the walk's start.
#include <gtest/gtest.h>

#include <string>

#include "list_fixture.h"

namespace zen {
namespace {

using test::ListHome;

// Record 2 alone passes: 3000 against 1000 gives the factor 3 of the title, and the two volumes in
// its row come from D8 and D0.
TEST(SelectionBList, VolumeSurgeShowsTheVolumesOfBarsOneFortyEightAndOneFifty) {
    ListHome h;
    h.Records(5, [](StockMasterRecord& r, int J) {
        r.Set(mf::F0, 700);
        // The other four records keep 3000 over a D8 of 0, and the count of one shows that a zero
        // base is not taken as a surge.
        r.Set(mf::D8, J == 2 ? 1000 : 0);
        // 2000 is absent from the expected row, so a column that read D9 by mistake would fail the
        // row check.
        r.Set(mf::D9, 2000);
        r.Set(mf::D0, 3000);
        r.Set(mf::RW, J == 2 ? 1 : 0);
    });
    EXPECT_FALSE(h.Keys("3{SPC}1"));
    EXPECT_RUN_SHOWS(h, 2, 0, "出来高 3 倍増　示現銘柄リスト");
    EXPECT_RUN_SHOWS(h, 3, 1, "コード  銘柄名   終値   2日前  最新    コード  銘柄名   終値   2日前   最新");
    EXPECT_RUN_SHOWS(h, 46, 0, "   1件");
    EXPECT_RUN_SHOWS(h, 0, 2, "   1 1302D STOCK2    700   1000   3000");
    EXPECT_EQ(h.Fg(0, 2), 6);
    EXPECT_EQ(h.Fg(5, 2), 7);
    EXPECT_EQ(h.Fg(9, 2), 7);  // the daily mark
    EXPECT_EQ(h.Fg(11, 2), 7);
    EXPECT_EQ(h.Fg(21, 2), 12);  // the close of a reverse watch
    EXPECT_EQ(h.Fg(26, 2), 5);
    EXPECT_EQ(h.P().chart.FSELB, 1);
}

// Entries start on row 2, so twenty of them fill the column down to row 21 and the legend lands on
// row 22. Nineteen leave a row free, and the legend must then stay away.
TEST(SelectionBList, AColumnLegendOnlyOnceAColumnIsFull) {
    for (const int count : {19, 20}) {
        ListHome h;
        h.Records(30, [count](StockMasterRecord& r, int J) {
            r.Set(mf::RSI, J <= count ? 80 : 0);
            r.SetRight(mf::RCI, J <= count ? "90" : "0");
        });
        EXPECT_FALSE(h.Keys("3{SPC}6"));  // B-6 at the upper limits
        EXPECT_RUN_SHOWS(h, 2, 0, "75%≦RSI and  80%≦RCI 示現銘柄リスト");
        EXPECT_RUN_SHOWS(h, 2, 1, "No. Code  銘柄名   終値    RCI    RSI   No. Code  銘柄名   終値    RCI    RSI");
        const bool legend = count == 20;
        // Comparing the match itself with `legend` lets one line check presence at 20 and absence
        // at 19.
        EXPECT_EQ(h.At(20, 22, " 終値：逆Watch↑") == " 終値：逆Watch↑", legend) << count << ": " << h.Row(22);
        if (legend) {
            EXPECT_EQ(h.Fg(21, 22), 12);
        }
    }
}

// Records 3 to 5 meet the rule but record 4 gets no row. The heading still counts three and the
// rows are numbered 1 and 3, because the numbers belong to the result set and not to the rows
// drawn.
TEST(SelectionBList, AWeeklyListPassesOverStocksWithoutWeeklyBarsKeepingTheNumbers) {
    ListHome h;
    h.Records(
        6,
        [](StockMasterRecord& r, int J) {
            r.Set(mf::WRW, J >= 3 && J <= 5 ? 1 : 0);
            r.Set(mf::WR3, J >= 3 && J <= 5 ? 1 : 0);
            r.Set(mf::WF0, 800 + J);
            // A DWW of 0 takes the weekly bars away while the weekly signals stay set, so the
            // search still selects this stock and the list has to pass over it.
            if (J == 4) r.Set(mf::DWW, 0);
        },
        true);
    EXPECT_FALSE(h.Keys("3{SPC}02{Enter}"));
    EXPECT_RUN_SHOWS(h, 2, 0, "逆W↑, 新値足陽転 銘柄 週足");
    EXPECT_RUN_SHOWS(h, 46, 0, "   3件");
    EXPECT_RUN_SHOWS(h, 0, 2, "   1 1303W STOCK3     803");
    EXPECT_RUN_SHOWS(h, 0, 3, "   3 1305W STOCK5     805");
    EXPECT_EQ(h.Fg(9, 2), 6);  // the weekly mark
    EXPECT_EQ(h.Fg(11, 2), 15);  // a new price bar's name
    EXPECT_EQ(h.Fg(22, 2), 12);  // a reverse watch's close
    EXPECT_RUN_SHOWS(h, 2, 22, "新値足陽転:銘柄名");
    EXPECT_EQ(h.S().FSELW, 1);
}

// The four records hold the same volumes, so SFLG alone singles out record 3. Its ratio is 7500 /
// 5000 = 1.50, within the limit of 2 in the title.
TEST(SelectionBList, TheMarginListShowsNoEntryNumbers) {
    ListHome h;
    h.Records(4, [](StockMasterRecord& r, int J) {
        r.Set(mf::SFLG, J == 3 ? 1 : 0);
        r.Set(mf::SU24, 5000);
        r.Set(mf::SK24, 7500);
    });
    EXPECT_FALSE(h.Keys(test::MarginRatio));
    EXPECT_RUN_SHOWS(h, 2, 0, "信用残取組 売買比≦ 2 示現銘柄リスト");
    EXPECT_RUN_SHOWS(h, 3, 1, "コード 銘柄名     売残   買残  比率     コード 銘柄名     売残   買残  比率");
    EXPECT_RUN_SHOWS(h, 0, 2, " 1303 STOCK3    5000    7500  1.50");
    EXPECT_EQ(h.Fg(1, 2), 5);
    EXPECT_EQ(h.Fg(6, 2), 7);
    EXPECT_EQ(h.Fg(20, 2), 5);
}

TEST(SelectionBList, ZoneCodesAtTheLowerRsiLimitInColourThirteen) {
    ListHome h;
    h.Records(5, [](StockMasterRecord& r, int J) {
        r.Set(mf::SB, J == 2 ? "SSS " : J == 3 ? "BBB " : J == 4 ? "SSB " : "    ");
        // An RSI of 15 turns the code to colour 13 and 16 leaves it at 7, so the limit itself
        // counts as reached.
        r.Set(mf::RSI, J == 2 ? 15 : 16);
        r.Set(mf::F0, 900);
        r.SetRight(mf::RCI, "-5");
    });
    EXPECT_FALSE(h.Keys("3{SPC}41{Enter}"));
    EXPECT_RUN_SHOWS(h, 2, 0, "高値，安値ゾーン銘柄リスト  日足");
    EXPECT_RUN_SHOWS(h, 3, 1, "No.Code  銘柄名  SB指標  終値 　 RCI    No.Code  銘柄名  SB指標  終値    RCI");
    EXPECT_RUN_SHOWS(h, 0, 2, "   1 1302D STOCK2   SSS      900    -5%");
    EXPECT_EQ(h.Fg(5, 2), 13);
    EXPECT_EQ(h.Fg(5, 3), 7);
    // The signal string without its trailing blank: "SSS" and "BBB" in the zones' colours.
    EXPECT_EQ(h.Fg(20, 2), 14);
    EXPECT_EQ(h.Fg(20, 3), 12);
    // "SSB" is listed because it contains SS, but it is neither of the two strings drawn in a zone
    // colour, so it gets 6.
    EXPECT_EQ(h.Fg(20, 4), 6);
}

TEST(SelectionBList, KeyZeroIsIgnoredAndNineIsTheMenuInUse) {
    ListHome h;
    h.Records(5, [](StockMasterRecord& r, int J) { r.Set(mf::DHG, J == 2 ? 1 : 0); });
    // The title and prompt still standing after the 0 show that the list took no action on it.
    EXPECT_FALSE(h.Keys("3{SPC}71{Enter}0"));
    EXPECT_RUN_SHOWS(h, 2, 0, "上下長ヒゲ示現銘柄リスト 日足");
    EXPECT_RUN_SHOWS(h, 20, 23, "分析=[1]   指定=[2]   終了:メニュー=[9]");
    EXPECT_FALSE(h.Keys("3{SPC}71{Enter}9"));
    EXPECT_RUN_SHOWS(h, 58, 3, " 選別B ");
}

TEST(SelectionBList, NoneFoundSaysSoAndGoesBackToTheMenu) {
    ListHome h;
    h.Records(5, [](StockMasterRecord&, int) {});
    EXPECT_FALSE(h.Keys("3{SPC}6"));
    EXPECT_RUN_SHOWS(h, 24, 15, "選別条件を満足する銘柄はありません");
    // One further key, here x, is enough to leave the message.
    EXPECT_FALSE(h.Keys("3{SPC}6x"));
    EXPECT_RUN_SHOWS(h, 58, 3, " 選別B ");
}

// The long-shadow list charts candlesticks at once; the others ask the chart type. The walk
// stores nothing of the signal summary of the stocks it charts.
TEST(SelectionBList, AWalkStoresNoSummaryFields) {
    ListHome h;
    h.Records(5, [](StockMasterRecord& r, int J) {
        r.Set(mf::RSI, J == 2 ? 80 : 0);
        r.SetRight(mf::RCI, J == 2 ? "90" : "0");
        // A marker that no real signal would produce: if the walk stored its summary, these four
        // characters would be overwritten.
        r.Set(mf::SB, "XXXX");
    });
    EXPECT_FALSE(h.Keys("3{SPC}61"));
    EXPECT_RUN_SHOWS(h, 22, 23, "Kestrova=[0] 　 ローソク足チャート=[1]");
    EXPECT_FALSE(h.Keys("3{SPC}611"));
    EXPECT_RUN_SHOWS(h, 0, 23, "1)SKIV");
    EXPECT_EQ(h.P().market.RC, 2);
    EXPECT_EQ(h.P().chart.MAVORT, 0);
    const auto after = h.RecordBytes(1, 2);
    // SB occupies the four bytes from offset 144, so the marker is compared as it stands in the
    // stored record.
    EXPECT_EQ(std::string(after.begin() + 144, after.begin() + 148), "XXXX");
}

// The last 1 asks for the analysis and the chart comes up directly, where the list of B-6 needs a
// second 1 to choose candlesticks.
TEST(SelectionBList, TheLongShadowListChartsCandlesticksWithoutTheQuestion) {
    ListHome h;
    h.Records(5, [](StockMasterRecord& r, int J) { r.Set(mf::DHG, J == 2 ? 1 : 0); });
    EXPECT_FALSE(h.Keys("3{SPC}71{Enter}1"));
    EXPECT_RUN_SHOWS(h, 0, 23, "1)SKIV");
    EXPECT_EQ(h.P().chart.MAVORT, 0);
    EXPECT_EQ(h.P().chart.FCLD, 0);
}

}  // namespace
}  // namespace zen
