// What the searches show while they scan, on the window's grid: the texts, places and colours of
// their headings and of the line of the stock in hand (the last one once the scan is done).
#include <gtest/gtest.h>

#include "runtime/encoding.h"
#include "runtime/runtime.h"
#include "screening/console_progress.h"
#include "screening/searches.h"
#include "search_fixture.h"

namespace zen::test {
namespace {

// Runs searches with a ConsoleProgress on a real console grid and checks what is left there when
// the scan ends. A test lays its records, passes OnScreen's context to the search, and hands the
// expected texts with place and colours to ExpectShown. As the stock line is rewritten during the
// scan, it is the last record laid that the checks find.
struct Shown {
    int col, row;
    const char* text;
    int fg, bg;
};

class SearchProgressScreen : public SearchHome {
protected:
    // FDW 1 searches the daily figures, 2 the weekly ones.
    SearchContext OnScreen(int FDW = 1) {
        return {files, market.IX, tables, settings, FDW, screen};
    }
    // The row holds CP932 bytes, one per column, so the text is converted before it is measured: a
    // full-width character covers two columns. The colours are then checked in every one of those
    // columns.
    void ExpectShown(const Shown& s) {
        const std::string bytes = rt::Utf8ToCp932(s.text);
        EXPECT_EQ(rt::Cp932ToUtf8(r.console.RowBytes(s.row).substr(s.col, bytes.size())), s.text)
            << "at " << s.col << "," << s.row;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const rt::Cell& cell = r.console.At(s.col + static_cast<int>(i), s.row);
            EXPECT_EQ(cell.fg, s.fg) << s.text << " column " << s.col + i;
            EXPECT_EQ(cell.bg, s.bg) << s.text << " column " << s.col + i;
        }
    }

    // `screen` is built from `r` and `cs`, so both must stay declared before it.
    rt::Runtime r;
    ConsoleState cs;
    ConsoleProgress screen{r, cs};
};

TEST_F(SearchProgressScreen, MarginRatioOnTheWhiteBand) {
    Lay({Blank(1)});
    settings.SZAN = 3;
    // Turned on first, so that the last check proves the search hides the cursor.
    r.console.ShowCursor(true);
    SearchMarginRatio(OnScreen(), state);
    ExpectShown({18, 23, "買売残比≦ 3 銘柄を選別中", 0, 15});
    // Two opposite corners lie in the band, and the pixel just left of it keeps colour 0.
    EXPECT_EQ(r.surface.At(5, 502), 15);
    EXPECT_EQ(r.surface.At(795, 526), 15);
    EXPECT_EQ(r.surface.At(4, 502), 0);
    EXPECT_FALSE(r.console.CursorShown());
}

TEST_F(SearchProgressScreen, HighRoeShowsTheStockAndItsRoe) {
    MasterBytes m = Blank(2);
    m.View().Set(mf::JRI2, 3);
    m.View().Set(mf::KBNS, 20);
    Lay({Blank(1), m});
    SearchHighRoe(OnScreen(), state);
    ExpectShown({8, 23, "No    2 1302 STOCK2  ", 5, 0});
    // The 15 is this stock's own ROE, 3 / 20, not the limit of the search, which is 10 %.
    ExpectShown({32, 23, "ROE値≧15% に適合する売買銘柄検索", 5, 0});
}

TEST_F(SearchProgressScreen, EpsGrowthHeadingAndStockLine) {
    // Neither record has EPS figures or a number from 30 up, yet the line still names the last
    // one: it follows the scan, not the selection.
    Lay({Blank(1), Blank(2)});
    SearchEpsGrowth(OnScreen(), state);
    ExpectShown({44, 12, "8 １株利益≧50円,+5%   銘柄", 3, 0});
    ExpectShown({15, 23, "１株利益≧50円,+5%上昇銘柄を", 15, 0});
    ExpectShown({44, 23, "No   2  1302  STOCK2  ", 15, 0});
    r.console.Locate(0, 0);
    r.console.Print("x");
    EXPECT_EQ(r.console.At(0, 0).fg, 7);  // colour 7 again after the scan
}

TEST_F(SearchProgressScreen, ThreeBarsHeadings) {
    Lay({Blank(1)});
    SearchFallingLows(OnScreen(), state);
    ExpectShown({44, 8, "6  安値３連続下落  銘柄", 3, 0});
    ExpectShown({15, 23, "安値３連続下落銘柄を検索中:", 15, 0});
    ExpectShown({44, 23, "No   1  1301  STOCK1  ", 15, 0});
    // The second search writes over the same bottom row, so its heading must fully replace the
    // first.
    SearchRisingCloses(OnScreen(), state);
    ExpectShown({15, 23, "終値３連続上昇銘柄を検索中:", 15, 0});
}

TEST_F(SearchProgressScreen, KestrovaTurnsOnTheChoicesBand) {
    MasterBytes m = Blank(1);
    // The weekly RCI is the one set, to match the weekly context below.
    SetRci(m, mf::WRCI, -45);
    Lay({m});
    state.kind.FGA = 11;
    SearchKestrovaTurns(OnScreen(2), state);
    ExpectShown({24, 23, "No    1 1301 STOCK1   RCI= -45%", 0, 15});
}

TEST_F(SearchProgressScreen, ThreePointBuyShowsTheValuesOfASelectedStock) {
    MasterBytes m = Blank(1);
    // Printed to one decimal, -7.25 becomes -7.3.
    m.View().Set(mf::KAIRIL, -7.25f);
    m.View().Set(mf::RSI, 20);
    m.View().Set(mf::DVR0, 65);
    Lay({m});
    SearchThreePointBuy(OnScreen(), state);
    ExpectShown({12, 23, "No    1 1301 STOCK1    ", 5, 0});
    ExpectShown({38, 23, "乖離率=  -7.3% RSI= 20% VR=   65%", 5, 0});
}

}  // namespace
}  // namespace zen::test
