// The chart walk over a result list: the entry the walk starts at, the chart's Enter and [BS]
// through the list and back to the list screen at its ends, the weekly entries, and the end
// routines of a list with nothing to walk.
#include <gtest/gtest.h>

#include <string>

#include "list_fixture.h"

namespace zen {
namespace {

using test::ListHome;

// An A-8 list of `listed` stocks among 60 records: the even ones from 30. The charts of a walk
// leave the company figures it selects by as they are, so every run of a test finds the same list.
void LayEpsGrowth(ListHome& h, int listed) {
    h.Records(60, [listed](StockMasterRecord& r, int J) {
        const bool selected = J >= 30 && J % 2 == 0 && (J - 28) / 2 <= listed;
        r.Set(mf::GPS1, 50);
        r.Set(mf::GPS2, selected ? 60 : 50);
    });
}
int RecordOfEntry(int entry) { return 28 + 2 * entry; }

constexpr const char* EpsList = "38";
bool OnEpsList(const ListHome& h) { return h.At(2, 0, "１株利益≧50円,+5% 銘柄") == "１株利益≧50円,+5% 銘柄"; }

TEST(ListWalk, FromAChosenEntryEnterChartsToTheEndThenTheList) {
    ListHome h;
    LayEpsGrowth(h, 12);
    std::string keys = std::string(EpsList) + "215{Enter}";
    EXPECT_FALSE(h.Keys(keys));
    EXPECT_EQ(h.P().market.RC, RecordOfEntry(5));
    EXPECT_EQ(h.S().FSELCON, 2);
    EXPECT_RUN_SHOWS(h, 68, 2, "No   5/  12");
    for (int entry = 6; entry <= 12; ++entry) {
        keys += "{Enter}";
        EXPECT_FALSE(h.Keys(keys));
        EXPECT_EQ(h.P().market.RC, RecordOfEntry(entry)) << entry;
        EXPECT_EQ(h.S().JDSP, entry);
    }
    EXPECT_FALSE(h.Keys(keys + "{Enter}"));
    EXPECT_TRUE(OnEpsList(h));
    EXPECT_RUN_SHOWS(h, 1, 2, "   1 1330");
}

TEST(ListWalk, BackspaceOnTheFirstEntryShowsTheList) {
    ListHome h;
    LayEpsGrowth(h, 12);
    EXPECT_FALSE(h.Keys(std::string(EpsList) + "11{BS}"));
    EXPECT_TRUE(OnEpsList(h));
    EXPECT_FALSE(h.Keys(std::string(EpsList) + "213{Enter}{BS}"));
    EXPECT_EQ(h.P().market.RC, RecordOfEntry(2));
    EXPECT_EQ(h.S().JTMP, 2);
}

TEST(ListWalk, AOneStockListReturnsOnBothKeys) {
    for (const char* key : {"{Enter}", "{BS}"}) {
        ListHome h;
        LayEpsGrowth(h, 1);
        EXPECT_FALSE(h.Keys(std::string(EpsList) + "11" + key));
        EXPECT_TRUE(OnEpsList(h)) << key;
    }
}

TEST(ListWalk, NineGoesBackToTheListAndTheNextWalkStartsAtTheFirstEntry) {
    ListHome h;
    LayEpsGrowth(h, 12);
    EXPECT_FALSE(h.Keys(std::string(EpsList) + "217{Enter}9"));
    EXPECT_TRUE(OnEpsList(h));
    EXPECT_EQ(h.S().FSELCON, 1);
    EXPECT_FALSE(h.Keys(std::string(EpsList) + "217{Enter}911"));
    EXPECT_EQ(h.P().market.RC, RecordOfEntry(1));
}

// A weekly B-0 list charts weekly, also after [SPC] switched the chart to daily.
TEST(ListWalk, AWeeklyListChartsWeeklyAfterASwitchToDaily) {
    ListHome h;
    h.Records(
        6,
        [](StockMasterRecord& r, int J) {
            r.Set(mf::WRW, J >= 3 ? 1 : 0);
            r.Set(mf::WR3, J >= 3 ? 1 : 0);
        },
        true);
    const std::string walk = "3{SPC}02{Enter}11";
    EXPECT_FALSE(h.Keys(walk));
    EXPECT_EQ(h.P().market.RC, 3);
    EXPECT_EQ(h.P().app.modes.FDW, 2);
    EXPECT_FALSE(h.Keys(walk + "{SPC}"));
    EXPECT_EQ(h.P().app.modes.FDW, 1);
    EXPECT_FALSE(h.Keys(walk + "{SPC}{Enter}"));
    EXPECT_EQ(h.P().market.RC, 4);
    EXPECT_EQ(h.P().app.modes.FDW, 2);
    EXPECT_EQ(h.P().app.modes.SFT, 16);
    // "9" back to the weekly list.
    EXPECT_FALSE(h.Keys(walk + "{SPC}{Enter}9"));
    EXPECT_RUN_SHOWS(h, 2, 0, "逆W↑, 新値足陽転 銘柄 週足");
}

// The Ichimoku lists chart with the cloud, the EPS list without it.
TEST(ListWalk, TheCloudOfTheIchimokuAndEpsEntries) {
    ListHome h;
    h.Records(40, [](StockMasterRecord& r, int J) {
        r.Set(mf::DKIN, J == 3 ? 1 : 0);
        if (J == 35) {
            r.Set(mf::GPS1, 50);
            r.Set(mf::GPS2, 60);
        }
    });
    EXPECT_FALSE(h.Keys("331{Enter}1"));
    EXPECT_EQ(h.P().market.RC, 3);
    EXPECT_EQ(h.P().chart.FCLD, 1);
    EXPECT_FALSE(h.Keys("3811"));
    EXPECT_EQ(h.P().market.RC, 35);
    EXPECT_EQ(h.P().chart.FCLD, 0);
}

// A list whose rows are left from an earlier search but whose count is 0: nothing to walk.
TEST(ListWalk, AnEmptySelectionAListAsksForAStockAndNineShowsTheListAgain) {
    ListHome h;
    LayEpsGrowth(h, 3);
    EXPECT_FALSE(h.Keys(EpsList));
    h.S().results.FRUP.count = 0;
    const Next list = h.P().screens[Screen::SelectionAList];
    EXPECT_FALSE(h.Continue("11", list));
    EXPECT_RUN_SHOWS(h, 21, 23, "分析銘柄の銘柄コード, ");
    EXPECT_FALSE(h.Continue("119{Enter}", list));
    EXPECT_TRUE(OnEpsList(h));
    EXPECT_RUN_SHOWS(h, 1, 2, "   1 1330");
    // A stock typed there is charted; Enter and [BS] then show the list, never a stale entry.
    EXPECT_FALSE(h.Continue("111305{Enter}", list));
    EXPECT_EQ(h.P().market.RC, 5);
    EXPECT_FALSE(h.Continue("111305{Enter}{Enter}", list));
    EXPECT_TRUE(OnEpsList(h));
    EXPECT_FALSE(h.Continue("111305{Enter}{BS}", list));
    EXPECT_TRUE(OnEpsList(h));
}

// With the counts at 0 the rows left from the search offer no entry to choose: the walk from a
// chosen entry goes to the stock prompt without asking a number, and "0" opens no detail view.
TEST(ListWalk, AListWithoutEntriesAsksForNoEntryNumber) {
    ListHome h;
    h.Records(5, [](StockMasterRecord& r, int J) { r.Set(mf::TAJI, J == 2 ? 150 : 0); });
    EXPECT_FALSE(h.Keys(test::SuddenChange));
    h.S().results.DFA1.count = 0;
    const Next list = h.P().screens[Screen::SelectionAList];
    EXPECT_FALSE(h.Continue("0", list));
    EXPECT_RUN_SHOWS(h, 15, 23, "詳細=[0]   分析=[1]   指定=[2]   終了:メニュー=[9]");
    EXPECT_FALSE(h.Continue("2", list));
    EXPECT_RUN_SHOWS(h, 21, 23, "分析銘柄の銘柄コード, ");
}

TEST(ListWalk, AnEmptySelectionBListShowsTheListAtOnce) {
    ListHome h;
    h.Records(5, [](StockMasterRecord& r, int J) { r.Set(mf::DHG, J == 2 ? 1 : 0); });
    EXPECT_FALSE(h.Keys("3{SPC}71{Enter}"));
    h.S().results.DFB8.count = 0;
    EXPECT_FALSE(h.Continue("1", h.P().screens[Screen::SelectionBList]));
    EXPECT_RUN_SHOWS(h, 2, 0, "上下長ヒゲ示現銘柄リスト 日足");
    EXPECT_RUN_SHOWS(h, 20, 23, "分析=[1]   指定=[2]   終了:メニュー=[9]");
}

TEST(ListWalk, TheSelectionBEntryIsAskedFor) {
    ListHome h;
    h.Records(8, [](StockMasterRecord& r, int J) { r.Set(mf::DHG, J >= 4 ? 1 : 0); });
    EXPECT_FALSE(h.Keys("3{SPC}71{Enter}2"));
    EXPECT_RUN_SHOWS(h, 28, 23, "分析を指定する番号 ⇒ ");
    EXPECT_FALSE(h.Keys("3{SPC}71{Enter}23{Enter}"));
    EXPECT_EQ(h.P().market.RC, 6);
    EXPECT_EQ(h.S().FSELCON, 3);
    EXPECT_EQ(h.S().JTMP, 3);
    EXPECT_EQ(h.P().chart.FSELB, 1);
    EXPECT_FALSE(h.Keys("3{SPC}71{Enter}23{Enter}{BS}"));
    EXPECT_EQ(h.P().market.RC, 5);
}

}  // namespace
}  // namespace zen
