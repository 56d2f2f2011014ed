// The chart menu's line and keys on the menu home: where each key leads, the pane and timeframe
// states it leaves, and the walk over a screening result list.
#include <gtest/gtest.h>

#include <string>

#include "chart/menu_fixture.h"
#include "chart/pipeline/list_walk.h"
#include "chart/screens/chart_menu.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/encoding.h"
#include "store/master_record.h"

namespace zen {
namespace {

using test::MenuHome;

struct ChartKeys : ::testing::Test {
    // Charts record RC, then types `keys` at the chart menu.
    bool Chart(int RC, const std::string& keys = "") { return s.Run(MenuHome::ChartKeys(RC) + keys); }
    std::string SignalString(int RC) { return ReadMasterRecord(s.rt.files, 1, RC).Get(mf::SB); }
    bool MenuReads(int col, std::string_view text) {
        return s.At(col, 23, rt::Utf8ToCp932(text).size()) == text;
    }

    MenuHome s;
};

TEST_F(ChartKeys, MenuLineTextsAtTheirColumns) {
    EXPECT_FALSE(Chart(test::MarginRecord));
    struct Item {
        int col;
        const char* text;
    };
    for (const Item& i : {Item{0, "1)SKIV"}, Item{7, "2)銘ﾘｽﾄ"}, Item{15, "3)現行足"}, Item{24, "4)RCI"},
                          Item{30, "5)一目"}, Item{37, "6)黄金"}, Item{44, "7)副ﾒﾆｭｰ"}, Item{53, "9)総合ﾒﾆｭｰ"},
                          Item{64, "SPC=D/W"}, Item{73, "BS⇔CR"}})
        EXPECT_TRUE(MenuReads(i.col, i.text)) << i.text << ": " << s.Row(23);
    // The key help stands on the grey band under the chart.
    EXPECT_EQ(s.rt.console.At(0, 23).bg, 8);
    EXPECT_EQ(s.Pixel(795, 510), 8);
}

TEST_F(ChartKeys, FirstAndLastRecordHaveNoWayFurther) {
    EXPECT_FALSE(Chart(1));
    EXPECT_EQ(s.At(73, 23, 7), "  ⇔CR ");
    EXPECT_FALSE(Chart(test::LastRecord));
    EXPECT_EQ(s.At(73, 23, 7), "BS⇔   ");
}

TEST_F(ChartKeys, EnterOnTheLastRecordShowsTheMainMenu) {
    EXPECT_FALSE(Chart(test::LastRecord, "{Enter}"));
    EXPECT_TRUE(test::OnMainMenu(s));
}

TEST_F(ChartKeys, EnterAndBackspaceStepThroughTheRecords) {
    EXPECT_FALSE(Chart(3, "{Enter}"));
    EXPECT_EQ(s.P().market.RC, 4);
    EXPECT_FALSE(Chart(3, "{BS}"));
    EXPECT_EQ(s.P().market.RC, 2);
    EXPECT_FALSE(Chart(1, "{BS}"));  // record 1 is charted again
    EXPECT_EQ(s.P().market.RC, 1);
    EXPECT_TRUE(MenuReads(0, "1)SKIV"));
}

// "4" draws the RCI lines and "4" again the stochastics: the stored signal string is the
// chart's own both times.
TEST_F(ChartKeys, FourThenFourIsBackInTheStochasticsPane) {
    EXPECT_FALSE(Chart(7));
    const std::string stored = SignalString(7);
    EXPECT_FALSE(Chart(7, "4"));
    EXPECT_EQ(s.C().RCIG, 1);
    EXPECT_TRUE(MenuReads(24, "4)STC"));
    EXPECT_TRUE(MenuReads(64, "SPC=STC"));
    EXPECT_EQ(s.At(1, 22, 8), "RCI期間=");
    EXPECT_EQ(SignalString(7), stored);
    EXPECT_FALSE(Chart(7, "44"));
    EXPECT_EQ(s.C().RCIG, 0);
    EXPECT_TRUE(MenuReads(24, "4)RCI"));
    EXPECT_EQ(SignalString(7), stored);
}

// Keys that leave the RCI pane drawn leave RCIG saying so: the next "4" switches back.
TEST_F(ChartKeys, RciPaneStaysKnownAfterKeysThatKeepIt) {
    for (const char* keys : {"8", "5", "1{Enter}"}) {
        EXPECT_FALSE(Chart(7, std::string("4") + keys)) << keys;
        EXPECT_EQ(s.C().RCIG, 1) << keys;
        EXPECT_FALSE(Chart(7, std::string("4") + keys + "4")) << keys;
        EXPECT_EQ(s.C().RCIG, 0) << keys;
        EXPECT_TRUE(MenuReads(24, "4)RCI")) << keys;
    }
}

TEST_F(ChartKeys, FiveDrawsTheCloudAndWaitsWithoutRedrawingTheLine) {
    s.Edit(7, [](StockMasterRecord& m) { m.Set(mf::DKIN, 9); });
    EXPECT_FALSE(Chart(7, "5"));
    EXPECT_EQ(ReadMasterRecord(s.rt.files, 1, 7).Get(mf::DKIN), s.C().FKIN);  // the state is stored
    EXPECT_EQ(s.C().KINKO, 1);
    EXPECT_EQ(s.At(8, 17, 4), "基準");
    // A cursor move prints the spans of the cursor bar while the cloud is current.
    EXPECT_FALSE(Chart(7, "5{Left}"));
    EXPECT_EQ(s.At(8, 20, 6), "先行A=");
}

TEST_F(ChartKeys, FiveInKestrovaModeRedrawsTheMenuLineOnly) {
    s.Edit(7, [](StockMasterRecord& m) { m.Set(mf::DKIN, 9); });
    EXPECT_FALSE(s.Run("0" + MenuHome::ChartKeys(7) + "5", ShowMainMenu));
    EXPECT_EQ(ReadMasterRecord(s.rt.files, 1, 7).Get(mf::DKIN), 9);
    EXPECT_EQ(s.C().KINKO, 0);
    EXPECT_EQ(s.At(30, 23, 6), "      ");  // no "5)一目" in this mode
    EXPECT_TRUE(MenuReads(0, "1)SKIV"));
}

TEST_F(ChartKeys, SpaceWalksDailyWeeklyMarginDaily) {
    EXPECT_FALSE(Chart(test::MarginRecord, "{SPC}"));
    EXPECT_EQ(s.P().app.modes.FDW, 2);
    EXPECT_EQ(s.P().app.modes.SFT, 16);
    EXPECT_EQ(s.P().app.modes.WD_s, "週足");
    EXPECT_EQ(s.P().chart.bars.F[150], test::WaveBars()[150].f + 100);
    EXPECT_TRUE(MenuReads(64, "SPC=信用"));
    EXPECT_EQ(s.At(1, 0, 10), "   4 1301W");
    EXPECT_FALSE(s.Run("{SPC}", ReadChartKey));
    EXPECT_EQ(s.C().SCHART, 1);
    EXPECT_EQ(s.P().app.modes.FDW, 2);
    EXPECT_FLOAT_EQ(s.C().PAT, 1.5f);
    EXPECT_FALSE(s.Run("{SPC}", ReadChartKey));
    EXPECT_EQ(s.C().SCHART, 0);
    EXPECT_EQ(s.P().app.modes.FDW, 1);
    EXPECT_EQ(s.P().app.modes.WD_s, "日足");
    EXPECT_TRUE(MenuReads(64, "SPC=D/W"));
}

TEST_F(ChartKeys, SpaceOnAStockWithoutWeeklyBarsStaysDaily) {
    EXPECT_FALSE(Chart(test::NoWeeklyRecord, "{SPC}"));
    EXPECT_EQ(s.P().app.modes.FDW, 1);
    EXPECT_EQ(s.P().market.RC, test::NoWeeklyRecord);
    EXPECT_TRUE(MenuReads(0, "1)SKIV"));
}

// Next and previous stock on the weekly chart pass over the stocks that keep no weekly bars.
TEST_F(ChartKeys, WeeklyChartSkipsStocksWithoutWeeklyBars) {
    EXPECT_FALSE(Chart(test::MarginRecord, "{SPC}{Enter}"));
    EXPECT_EQ(s.P().market.RC, test::WeeklyRecord);
    EXPECT_EQ(s.P().app.modes.FDW, 2);
    EXPECT_FALSE(Chart(test::MarginRecord, "{SPC}{Enter}{BS}"));
    EXPECT_EQ(s.P().market.RC, test::MarginRecord);
}

// With no stock keeping weekly bars before it, the previous stock of a weekly chart is none: the
// stock list.
TEST_F(ChartKeys, NoEarlierWeeklyStockShowsTheList) {
    EXPECT_FALSE(Chart(test::MarginRecord, "{SPC}{BS}"));
    EXPECT_NE(s.Row(0).find("Page"), std::string::npos) << s.Row(0);
}

// A chart key that leaves for another stock starts it in the stochastics pane.
TEST_F(ChartKeys, LeavingForAnotherStockClearsThePanes) {
    EXPECT_FALSE(Chart(7, "4{BS}"));
    EXPECT_EQ(s.P().market.RC, 6);
    EXPECT_EQ(s.C().RCIG, 0);
    EXPECT_TRUE(MenuReads(24, "4)RCI"));
}

// "7" opens the tools menu and Tab on the Kestrova chart draws its close movement lines.
TEST_F(ChartKeys, ToolKeysOpenTheToolsMenuAndTheCloseMovementLines) {
    EXPECT_FALSE(Chart(7, "7"));
    EXPECT_EQ(s.At(2, 23, 6), "0)印刷");
    EXPECT_FALSE(Chart(7, "76"));
    EXPECT_TRUE(MenuReads(0, "1)SKIV"));
    EXPECT_FALSE(s.Run("0" + MenuHome::ChartKeys(7) + "{Tab}", ShowMainMenu));
    EXPECT_EQ(s.C().HIGP, 1);
    EXPECT_TRUE(MenuReads(0, "1)SKIV"));
}

TEST_F(ChartKeys, TwoGoesToTheListAndNineToTheMainMenu) {
    EXPECT_FALSE(Chart(7, "2"));
    EXPECT_EQ(s.At(64, 0, 10), "Page  1/ 1");
    EXPECT_FALSE(Chart(7, "9"));
    EXPECT_TRUE(test::OnMainMenu(s));
}

// Stand-ins for the screening screens the chart continues at: each names itself on row 21 and
// waits, so a test sees which one the chart went to.
template <const char* name>
Next StandIn(Program& p) {
    PrintAt(p.rt.console, 0, 21, 7, name);
    p.rt.keyboard.WaitKey();
    return EndProgram;
}
constexpr char AList[] = "selection A list";
constexpr char BList[] = "selection B list";
constexpr char WalkEntry[] = "list walk entry";

void StandInForScreening(Program& p) {
    p.screens.Set(Screen::SelectionAList, StandIn<AList>);
    p.screens.Set(Screen::SelectionBList, StandIn<BList>);
    p.screens.Set(Screen::ChartListWalk, StandIn<WalkEntry>);
}

// The walk over a result list: Enter and [BS] move through the list being walked and show its
// list screen at either end.
struct ListWalk : ChartKeys {
    void Walk(int FGA, int count, int JDSP) {
        ScreeningState& w = s.P().screening;
        w.FSELCON = 1;
        w.kind.FGA = FGA;
        w.results.DFA9.count = 0;
        w.results.WFA9.count = count;
        w.JDSP = JDSP;
        StandInForScreening(s.P());
    }
};

TEST_F(ListWalk, EnterChartsTheNextEntry) {
    EXPECT_FALSE(Chart(7));
    Walk(9, 3, 2);
    EXPECT_FALSE(s.Run("{Enter}", ReadChartKey));
    EXPECT_EQ(s.P().screening.JDSP, 3);
    EXPECT_EQ(s.P().screening.JTMP, 3);
    EXPECT_NE(s.Row(21).find(WalkEntry), std::string::npos);
}

TEST_F(ListWalk, EndsShowTheListScreen) {
    EXPECT_FALSE(Chart(7));
    Walk(9, 3, 3);
    EXPECT_FALSE(s.Run("{Enter}", ReadChartKey));
    EXPECT_EQ(s.P().screening.JDSP, 3);
    EXPECT_NE(s.Row(21).find(AList), std::string::npos);
    Walk(9, 3, 1);
    EXPECT_FALSE(s.Run("{BS}", ReadChartKey));
    EXPECT_EQ(s.P().screening.JDSP, 1);
    EXPECT_NE(s.Row(21).find(AList), std::string::npos);
    // A walk begun at a typed entry goes on from that entry.
    Walk(9, 3, 1);
    s.P().screening.FSELCON = 2;
    s.P().screening.JTMP = 2;
    EXPECT_FALSE(s.Run("{BS}", ReadChartKey));
    EXPECT_EQ(s.P().screening.JDSP, 1);
}

TEST(ListWalkTable, KindsCountsAndScreensInTestOrder) {
    ScreeningState st;
    EXPECT_EQ(ListBeingWalked(st), nullptr);
    st.kind.FGA = 10;
    st.results.DA7.count = 0;
    st.results.WA7.count = 4;
    ASSERT_NE(ListBeingWalked(st), nullptr);
    EXPECT_EQ(ListBeingWalked(st)->member, "ChartListEntryKestrovaBuyWeekly");
    st.results.DA7.count = 2;  // the daily list of a kind first
    EXPECT_EQ(ListBeingWalked(st)->member, "ChartListEntryKestrovaBuyDaily");
    EXPECT_EQ(ListBeingWalked(st)->screen, ResultListScreen::SelectionA);
    // Only the kind on show: a selection B kind left set is not walked.
    st.kind.FGB = 2;
    st.results.DFB2.count = 5;
    st.results.DA7.count = st.results.WA7.count = 0;
    EXPECT_EQ(ListBeingWalked(st), nullptr);
    EXPECT_EQ(ListScreenOfKind(st.kind), ResultListScreen::SelectionA);
    st.kind.FGA = 0;
    EXPECT_EQ(ListBeingWalked(st)->member, "ChartListEntryVolumeSurge");
    st.kind.FGH = 1;
    st.results.WFB8.count = 1;
    EXPECT_EQ(ListBeingWalked(st)->member, "ChartListEntryLongShadowWeekly");
    EXPECT_EQ(ListBeingWalked(st)->screen, ResultListScreen::SelectionB);
    EXPECT_EQ(ListWalkTable.front().member, "ChartListEntrySuddenChange");
    EXPECT_EQ(ListWalkTable.back().member, "ChartListEntryHighLowZoneWeekly");
}

// Key "9" goes back to the list the chart came from, in the list's timeframe.
struct NineCase {
    const char* name;
    void (*set)(ScreeningState&, ChartState&);
    const char* shown;  // the list screen's stand-in, or the main menu's prompt
    int FDW;
    int FSELCON;
};

class NineTarget : public ::testing::TestWithParam<NineCase> {};

TEST_P(NineTarget, BackToTheListItCameFrom) {
    const NineCase& k = GetParam();
    MenuHome s;
    EXPECT_FALSE(s.Run(MenuHome::ChartKeys(7)));
    ScreeningState& w = s.P().screening;
    k.set(w, s.P().chart);
    StandInForScreening(s.P());
    const int FSELCON = w.FSELCON;
    EXPECT_FALSE(s.Run("9", ReadChartKey));
    EXPECT_NE((s.Row(20) + s.Row(21)).find(k.shown), std::string::npos) << s.Row(21);
    EXPECT_EQ(s.P().app.modes.FDW, k.FDW);
    EXPECT_EQ(w.FSELCON, k.FSELCON < 0 ? FSELCON : k.FSELCON);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NineTarget,
    ::testing::Values(
        NineCase{"WeeklyA", [](ScreeningState& w, ChartState&) { w.FSELM = 1; }, AList, 2, -1},
        NineCase{"WeeklyB", [](ScreeningState& w, ChartState&) { w.FSELW = 1; }, BList, 2, -1},
        NineCase{"TypedB", [](ScreeningState& w, ChartState&) { w.FSELCON = 3; }, BList, 1, 1},
        NineCase{"TypedA", [](ScreeningState& w, ChartState&) { w.FSELCON = 2; }, AList, 1, 1},
        NineCase{"ListA", [](ScreeningState& w, ChartState&) { w.FSELA = 1; }, AList, 1, -1},
        NineCase{"ListB", [](ScreeningState&, ChartState& c) { c.FSELB = 1; }, BList, 1, -1},
        // A weekly selection A list goes before a typed selection B entry, the A list before the B.
        NineCase{"WeeklyAOverTypedB",
                 [](ScreeningState& w, ChartState&) {
                     w.FSELM = 1;
                     w.FSELCON = 3;
                 },
                 AList, 2, -1},
        NineCase{"ListAOverListB",
                 [](ScreeningState& w, ChartState& c) {
                     w.FSELA = 1;
                     c.FSELB = 1;
                 },
                 AList, 1, -1},
        NineCase{"ThreeClosesAlone", [](ScreeningState& w, ChartState&) { w.F3REN = 1; }, AList, 1, -1},
        NineCase{"NoList", [](ScreeningState&, ChartState&) {}, "番号で指定して下さい", 1, -1}),
    [](const ::testing::TestParamInfo<NineCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace zen
