// The selection A result list: title, header, rows and colours of each kind, pages and their
// prompts, the legends, the keys and the chart type a walk starts with.
#include <gtest/gtest.h>

#include <string>

#include "list_fixture.h"

namespace zen {
namespace {

using test::ListHome;

// A-0 lists every record whose newest daily bar has a breakout mark.
struct SuddenChangeList : ::testing::Test {
    // The first `listed` of `count` records carry the mark.
    void Lay(int listed, int count = 90) {
        h.Records(count, [listed](StockMasterRecord& r, int J) {
            r.Set(mf::TAJI, J <= listed ? 150 : 0);
            r.Set(mf::F0, 1000 + J);
            r.SetRight(mf::RCI, std::to_string(J - 50));
            r.Set(mf::RSI, 40);
        });
    }
    ListHome h;
};

TEST_F(SuddenChangeList, TitleHeaderAndRowsOfTheFirstPage) {
    Lay(12);
    EXPECT_FALSE(h.Keys(test::SuddenChange));
    EXPECT_RUN_SHOWS(h, 2, 0, "急変動マーク示現銘柄リスト 日足");
    EXPECT_EQ(h.Fg(2, 0), 7);
    EXPECT_EQ(h.Fg(28, 0), 5);
    EXPECT_RUN_SHOWS(h, 48, 0, "  12件");
    EXPECT_EQ(h.Fg(48, 0), 6);
    EXPECT_RUN_SHOWS(h, 3, 1, "No.Code  銘柄名 　 終値　RCI 　RSI　　  No.Code  銘柄名 　 終値　RCI 　RSI");
    // Entry, code, name, close, RCI and RSI; the entry number in colour 6, the name in 4.
    EXPECT_RUN_SHOWS(h, 1, 2, "   1 1301 STOCK1    1001  -49%   40%");
    EXPECT_EQ(h.Fg(1, 2), 6);
    EXPECT_EQ(h.Fg(6, 2), 7);
    EXPECT_EQ(h.Fg(11, 2), 4);
    EXPECT_EQ(h.Fg(21, 2), 5);
    EXPECT_RUN_SHOWS(h, 1, 13, "  12 1312 STOCK12   1012  -38%   40%");
    EXPECT_EQ(h.S().LMX, 12);
    EXPECT_EQ(h.S().FSELA, 1);
    EXPECT_EQ(h.P().chart.ENO, 90);
}

TEST(SelectionAList, AnalysisDateOfRecordOneWithTodaysYear) {
    struct Case {
        int ADT;
        const char* shown;
    };
    for (const Case& k : {Case{1205, "分析=26/12/05 "}, Case{305, "分析=26/ 3/05 "}, Case{0, "分析=26/ 0/ 0 "}}) {
        ListHome h;
        h.Records(3, [&k](StockMasterRecord& r, int J) {
            r.Set(mf::TAJI, 150);
            if (J == 1) r.Set(mf::ADT, k.ADT);
        });
        EXPECT_FALSE(h.Keys(test::SuddenChange, {2026, 1, 15, 9, 30, 0}));
        EXPECT_RUN_SHOWS(h, 56, 0, k.shown) << k.ADT;
        EXPECT_EQ(h.Fg(56, 0), 5);
    }
}

TEST_F(SuddenChangeList, FortyStocksAreOnePage) {
    Lay(40);
    EXPECT_FALSE(h.Keys(test::SuddenChange));
    EXPECT_RUN_SHOWS(h, 41, 21, "  40 1340");
    EXPECT_RUN_SHOWS(h, 73, 0, "p  1");
    EXPECT_RUN_SHOWS(h, 15, 23, "詳細=[0]   分析=[1]   指定=[2]   終了:メニュー=[9]");
    EXPECT_EQ(h.S().FC41, 1);
    // No next page and no first page: CR and [SPC] are ignored.
    EXPECT_FALSE(h.Keys(std::string(test::SuddenChange) + "{Enter}{SPC}"));
    EXPECT_RUN_SHOWS(h, 41, 21, "  40 1340");
}

TEST_F(SuddenChangeList, FortyOneStocksPageOnAndBack) {
    Lay(41);
    EXPECT_FALSE(h.Keys(test::SuddenChange));
    EXPECT_RUN_SHOWS(h, 11, 23, "詳細=[0]  分析=[1]  指定=[2]  終了:メニュー=[9]  次頁=CR");
    EXPECT_EQ(h.Fg(64, 23), 7);
    EXPECT_EQ(h.Fg(65, 23), 4);
    EXPECT_RUN_SHOWS(h, 73, 0, "p  1");
    EXPECT_FALSE(h.Keys(std::string(test::SuddenChange) + "{Enter}"));
    EXPECT_RUN_SHOWS(h, 1, 2, "  41 1341");
    EXPECT_EQ(h.Row(3).find_first_not_of(' '), std::string::npos);  // the rest of the band cleared
    EXPECT_RUN_SHOWS(h, 8, 23, "詳細=[0]  分析=[1]  指定=[2]   第１画面=[SPC]  終了:メニュー=[9]");
    EXPECT_RUN_SHOWS(h, 73, 0, "p  2");
    EXPECT_FALSE(h.Keys(std::string(test::SuddenChange) + "{Enter}{SPC}"));
    EXPECT_RUN_SHOWS(h, 1, 2, "   1 1301");
    EXPECT_RUN_SHOWS(h, 41, 21, "  40 1340");
    EXPECT_RUN_SHOWS(h, 73, 0, "p  1");
}

TEST_F(SuddenChangeList, EightyStocksEndOverAnEmptyBand) {
    Lay(80);
    EXPECT_FALSE(h.Keys(std::string(test::SuddenChange) + "{Enter}"));
    EXPECT_RUN_SHOWS(h, 8, 23, "詳細=[0]  分析=[1]  指定=[2]  第１画面=[SPC]  終了=[9]  次頁= CR");
    EXPECT_RUN_SHOWS(h, 41, 21, "  80 1380");
    EXPECT_RUN_SHOWS(h, 73, 0, "p  2");
    EXPECT_FALSE(h.Keys(std::string(test::SuddenChange) + "{Enter}{Enter}"));
    for (int row = 2; row <= 21; ++row) EXPECT_EQ(h.Row(row).find_first_not_of(' '), std::string::npos) << row;
    EXPECT_RUN_SHOWS(h, 8, 23, "詳細=[0]  分析=[1]  指定=[2]   第１画面=[SPC]  終了:メニュー=[9]");
    EXPECT_RUN_SHOWS(h, 73, 0, "p  2");
}

TEST_F(SuddenChangeList, NoneFoundSaysSoAndAnyKeyIsTheMenu) {
    Lay(0);
    EXPECT_FALSE(h.Keys(test::SuddenChange));
    EXPECT_RUN_SHOWS(h, 24, 15, "選別条件を満足する銘柄はありません");
    EXPECT_RUN_SHOWS(h, 24, 23, "確認が終われば CR を押して下さい");
    EXPECT_EQ(h.Fg(39, 23), 4);
    EXPECT_FALSE(h.Keys(std::string(test::SuddenChange) + "x"));
    EXPECT_RUN_SHOWS(h, 58, 3, " 選別A ");
}

TEST_F(SuddenChangeList, LegendsStayOnceShownAcrossPages) {
    h.Records(45, [](StockMasterRecord& r, int J) {
        r.Set(mf::TAJI, 150);
        r.Set(mf::RW, J == 3 ? 1 : 0);
        r.Set(mf::DR3, J == 5 ? 1 : 0);
    });
    EXPECT_FALSE(h.Keys(test::SuddenChange));
    EXPECT_RUN_SHOWS(h, 2, 22, "新値足陽転:銘柄名");
    EXPECT_EQ(h.Fg(13, 22), 15);
    EXPECT_RUN_SHOWS(h, 20, 22, " 終値:逆Watch↑");
    EXPECT_EQ(h.Fg(21, 22), 12);
    EXPECT_EQ(h.Fg(21, 4), 12);  // the reverse watch's close
    EXPECT_EQ(h.Fg(11, 6), 15);  // the new price bar's name
    EXPECT_EQ(h.Fg(11, 2), 4);
    EXPECT_FALSE(h.Keys(std::string(test::SuddenChange) + "{Enter}"));
    EXPECT_RUN_SHOWS(h, 1, 2, "  41 1341");
    EXPECT_RUN_SHOWS(h, 2, 22, "新値足陽転:銘柄名");
    EXPECT_RUN_SHOWS(h, 20, 22, " 終値:逆Watch↑");
    EXPECT_FALSE(h.Keys(std::string(test::SuddenChange) + "{Enter}{SPC}"));
    EXPECT_RUN_SHOWS(h, 20, 22, " 終値:逆Watch↑");
}

// The kinds of selection A: a record for each that its search finds.
class SelectionAKinds : public ::testing::Test {
protected:
    SelectionAKinds() {
        h.Records(40, [](StockMasterRecord& r, int J) {
            r.Set(mf::F0, 500);
            r.SetRight(mf::RCI, "0");
            r.Set(mf::RSI, 50);
            if (J == 3) {  // RSI and RCI at their lower limits
                r.Set(mf::RSI, 10);
                r.SetRight(mf::RCI, "-90");
            }
            if (J == 4) {  // ROE 50
                r.Set(mf::JRI2, 5);
                r.Set(mf::KBNS, 10);
            }
            if (J == 5) {  // A-6 rising lows
                r.Set(mf::L7, 1);
                r.Set(mf::L8, 2);
                r.Set(mf::L9, 3);
                r.Set(mf::L0, 4);
            }
            if (J == 6) r.Set(mf::DKIN, 2);  // the cloud turned down
            if (J == 7) r.Set(mf::MSBUYD, 1);  // A-7 buy turn at RCI 0, RSI 50
            if (J == 8) {  // A-7 sell turn
                r.Set(mf::MSELLD, 1);
                r.SetRight(mf::RCI, "70");
            }
            if (J == 9) r.Set(mf::TAJI, 150);
            if (J == 35) {  // EPS 50 this term, 60 the next; the PER over the stock tables' close
                r.Set(mf::GPS1, 50);
                r.Set(mf::GPS2, 60);
            }
        });
    }
    ListHome h;
};

struct KindKeys {
    const char* name;
    const char* keys;  // from the main menu to the list
    const char* title;
    bool details;
};

class SelectionAKindKeys : public SelectionAKinds, public ::testing::WithParamInterface<KindKeys> {};

// "0" opens the detail view only where the prompt offers it; a walk from the kinds that chart
// without the question starts at once, the others ask.
TEST_P(SelectionAKindKeys, DetailsOnlyWhereOffered) {
    const KindKeys& k = GetParam();
    EXPECT_FALSE(h.Keys(std::string(k.keys) + "0"));
    EXPECT_RUN_SHOWS(h, 2, 0, k.title);
    if (k.details) {
        EXPECT_RUN_SHOWS(h, 28, 23, "分析を指定する番号 ⇒ ");
    } else {
        EXPECT_NE(h.Row(23).find("分析=[1]"), std::string::npos) << h.Row(23);
        EXPECT_EQ(h.Row(23).find("詳細"), std::string::npos) << h.Row(23);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SelectionAKindKeys,
    ::testing::Values(KindKeys{"SuddenChange", "30", "急変動マーク示現銘柄リスト", true},
                      KindKeys{"RsiRciLow", "32", "RSI≦15%, RCI≦-80% 示現銘柄リスト", false},
                      KindKeys{"Roe", "34", "ROE値≧10% 適合 　選別銘柄", false},
                      KindKeys{"RisingLows", "361", "安値３連続上昇", false},
                      KindKeys{"Ichimoku", "331{Enter}", "一目均衡表転換銘柄リスト", false},
                      KindKeys{"KestrovaBuy", "371{Enter}1", "Kestrova陽転買い銘柄", false},
                      KindKeys{"KestrovaSell", "371{Enter}2", "Kestrova陰転売り銘柄", false},
                      KindKeys{"EpsGrowth", "38", "１株利益≧50円,+5% 銘柄", true}),
    [](const ::testing::TestParamInfo<KindKeys>& i) { return std::string(i.param.name); });

TEST_F(SelectionAKinds, RowsOfEachKind) {
    // close, RCI and RSI in colour 5.
    EXPECT_FALSE(h.Keys("32"));
    EXPECT_RUN_SHOWS(h, 1, 2, "   1 1303 STOCK3     500  -90%   10%");
    EXPECT_EQ(h.Fg(22, 2), 5);
    // the close in 12, the PER over an EPS of 0 as the close itself, the ROE in 4.
    EXPECT_FALSE(h.Keys("34"));
    EXPECT_RUN_SHOWS(h, 3, 1, "No.Code  銘柄名 　終値　 PER 　ROE   　 No.Code  銘柄名 　終値 　PER 　ROE");
    EXPECT_RUN_SHOWS(h, 1, 2, "   1 1304 STOCK4     500 500.00  50.0%");
    EXPECT_EQ(h.Fg(22, 2), 12);
    EXPECT_EQ(h.Fg(27, 2), 5);
    EXPECT_EQ(h.Fg(34, 2), 4);
    EXPECT_EQ(h.P().tables.attr.GPS2(4), 0);  // the EPS of the table stays as loaded
    // the RSI in the colour of the cloud's turn, the legend of the turn down.
    EXPECT_FALSE(h.Keys("331{Enter}"));
    EXPECT_RUN_SHOWS(h, 1, 2, "   1 1306 STOCK6     500   0%   50%");
    EXPECT_EQ(h.Fg(28, 2), 7);
    EXPECT_EQ(h.Fg(33, 2), 14);
    EXPECT_RUN_SHOWS(h, 44, 22, "一目均衡雲↓転換: R% ");
    EXPECT_EQ(h.Fg(61, 22), 14);
    // A-8 from record 1: the stock numbered 35 is entry 1, with its PER and EPS.
    EXPECT_FALSE(h.Keys("38"));
    EXPECT_RUN_SHOWS(h, 3, 1, "No.Code  銘柄名 　終値　 PER 　1株益 　 No.Code  銘柄名 　終値 　PER 　1株益");
    EXPECT_RUN_SHOWS(h, 1, 2, "   1 1335 STOCK35    500   8.33   60.0");
    EXPECT_EQ(h.S().LMX, 1);
}

TEST_F(SelectionAKinds, AnIchimokuStateOtherThanATurnKeepsTheWidth) {
    EXPECT_FALSE(h.Keys("331{Enter}"));
    // The stock was charted since the search: its stored state is 0 now.
    h.S().results.DFA9.mark(7) = 1;
    EXPECT_FALSE(h.Continue("", h.P().screens[Screen::SelectionAList]));
    EXPECT_RUN_SHOWS(h, 1, 3, "   2 1307 STOCK7     500   0%   50%");
    EXPECT_EQ(h.Fg(33, 3), 5);
}

struct ChartTypeCase {
    const char* name;
    const char* keys;  // the list, then the walk from its first entry
    bool asked;
    int MAVORT;
};

class WalkChartType : public SelectionAKinds, public ::testing::WithParamInterface<ChartTypeCase> {};

TEST_P(WalkChartType, AskedOrTakenFromTheKind) {
    const ChartTypeCase& k = GetParam();
    EXPECT_FALSE(h.Keys(std::string(k.keys) + "1"));
    if (k.asked) {
        EXPECT_RUN_SHOWS(h, 22, 23, "Kestrova=[0] 　 ローソク足チャート=[1]");
        EXPECT_FALSE(h.Keys(std::string(k.keys) + "1x1"));
    }
    EXPECT_RUN_SHOWS(h, 0, 23, "1)SKIV");
    EXPECT_EQ(h.P().chart.MAVORT, k.MAVORT);
    EXPECT_EQ(h.S().JDSP, 1);
    EXPECT_EQ(h.S().FSELCON, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WalkChartType,
                         ::testing::Values(ChartTypeCase{"SuddenChangeCandlesticks", "30", false, 0},
                                           ChartTypeCase{"IchimokuCandlesticks", "331{Enter}", false, 0},
                                           ChartTypeCase{"KestrovaBuyAsKestrova", "371{Enter}1", false, 1},
                                           ChartTypeCase{"KestrovaSellAsKestrova", "371{Enter}2", false, 1},
                                           ChartTypeCase{"RoeAsked", "34", true, 0}),
                         [](const ::testing::TestParamInfo<ChartTypeCase>& i) { return std::string(i.param.name); });

TEST_F(SelectionAKinds, KestrovaChosenAtTheQuestion) {
    EXPECT_FALSE(h.Keys("321x0"));
    EXPECT_EQ(h.P().chart.MAVORT, 1);
    EXPECT_EQ(h.P().chart.HIGP, 0);
}

TEST_F(SelectionAKinds, NineIsTheMenuInUse) {
    EXPECT_FALSE(h.Keys("329"));
    EXPECT_RUN_SHOWS(h, 58, 3, " 選別A ");
}

}  // namespace
}  // namespace zen
