#include <gtest/gtest.h>

#include "store/margin_table.h"
#include "update/manual_walk.h"
#include "update_fixture.h"

namespace zen {
namespace {

using test::FlatBars;
using test::Stocks;
using test::UpdateScreen;

TEST(KindStep, MarginBalancesChooseTheReceivedFileOrTheHandEntry) {
    UpdateScreen s;
    s.WriteMaster(Stocks(30));
    EXPECT_FALSE(s.Run("43"));
    EXPECT_SHOWS(s, 2, 23, "信用:Vexmora=[1] 手入力=[2]");
    EXPECT_EQ(s.Fg(2, 23), 6);
    EXPECT_FALSE(s.Run("432"));
    EXPECT_SHOWS(s, 19, 23, "手入力=[2]");
    EXPECT_EQ(s.Fg(19, 23), 15);
    EXPECT_SHOWS(s, 50, 23, "訂正=[BS] OK=CR [Esc]=中止");
    // [BS] asks again, [Esc] leaves for the update menu.
    EXPECT_FALSE(s.Run("432{BS}"));
    EXPECT_SHOWS(s, 2, 23, "信用:Vexmora=[1] 手入力=[2]          ");
    EXPECT_FALSE(s.Run("432{Esc}"));
    EXPECT_SHOWS(s, 24, 8, "1　株価日足データ ･･･ 手入力更新");
    // The received margin file's prompt, or the hand entry's mode.
    EXPECT_FALSE(s.Run("431{Enter}"));
    EXPECT_SHOWS(s, 12, 9, "★ 受信データ利用でゼノバⅡ信用データを一括更新します");
    EXPECT_FALSE(s.Run("432{Enter}"));
    EXPECT_SHOWS(s, 2, 23, "信用更新:レコード数=[1]   レコード数≧[2]");
}

TEST(KindStep, WeeklyBarsOpenTheWeeklyMenuWhoseHandEntryStepsBack) {
    UpdateScreen s;
    s.WriteMaster(Stocks(30));
    EXPECT_FALSE(s.Run("42"));
    EXPECT_SHOWS(s, 11, 2, "Prime：週足の更新");
    EXPECT_EQ(s.Fg(11, 2), 4);
    EXPECT_SHOWS(s, 8, 4, "[1] 日足データ利用一括更新      　 [2] 手入力更新");
    EXPECT_FALSE(s.Run("422"));
    EXPECT_SHOWS(s, 11, 23, "レコード数=[1]   レコード数≧[2]");
    EXPECT_FALSE(s.Run("4222{BS}"));  // back through the kind step to the weekly menu
    EXPECT_SHOWS(s, 11, 2, "Prime：週足の更新");
    EXPECT_EQ(s.P().app.modes.FDW, 2);
}

TEST(KindStep, TheWeekendMarkBuildsAtOnce) {
    UpdateScreen s;
    s.WriteMaster(Stocks(30));
    s.Started().update.FWE = 1;
    EXPECT_FALSE(s.Run("", Screen::WeeklyUpdateMenu));
    EXPECT_SHOWS(s, 6, 6, "自動作成する週足の数 （1-30  CR=1 ）⇒ ");
}

// The entry screen's head: the next stock the walk visits, or the last record; the index whose
// prices fall as the market rises shows its high and low the other way round.
TEST(EntryHead, NextStockAndExtremes) {
    UpdateScreen s;
    auto stocks = Stocks(30);
    stocks[28].code = "1004";
    stocks[28].MAX = 2000;
    stocks[28].MIN = 1500;
    s.WriteMaster(stocks);
    for (const char* code : {"1328", "1004", "7203"})
        s.WritePriceFile(code, FlatBars(5, {260105, 1000, 1000, 1000, 1000, 5}));
    EXPECT_FALSE(s.Run("411128{Enter}10109{Enter}{Enter}"));
    EXPECT_SHOWS(s, 47, 5, "次銘柄 = 銘柄29");
    EXPECT_SHOWS(s, 11, 7, "最 高 値=  1100 ");
    EXPECT_SHOWS(s, 11, 9, "最 安 値=   900");
    EXPECT_SHOWS(s, 52, 1, " Prime    ");
    EXPECT_EQ(s.Fg(53, 1), 13);
    EXPECT_FALSE(s.Run("411129{Enter}10109{Enter}{Enter}"));
    EXPECT_SHOWS(s, 11, 7, "最 安 値=  2000 ");
    EXPECT_SHOWS(s, 11, 9, "最 高 値=  1500");
    EXPECT_FALSE(s.Run("411130{Enter}10109{Enter}{Enter}"));
    EXPECT_SHOWS(s, 47, 5, "最終登録銘柄です");
}

// The walk's save of margin balances the margin entry left in memory: the block and the newest
// week's figures in the record.
TEST(MarginSave, TheBlockAndTheNewestWeek) {
    UpdateScreen s;
    auto stocks = Stocks(28);
    stocks[27].SFLG = 1;
    s.WriteMaster(stocks);
    s.WritePriceFile("1328", FlatBars(5, {260105, 1000, 1000, 1000, 1000, 5}),
                     FlatBars(5, {260105, 1000, 1000, 1000, 1000, 5}));
    Program& p = s.Started();
    p.market.RC = 28;
    p.app.modes.FDW = 3;
    p.app.modes.FLG = 1;
    p.series.DKR = s.Path("1328");
    MarginTable& m = p.series.margin;
    m.M1(MarginWeeks) = 1;
    m.D1(MarginWeeks) = 9;
    m.UN(MarginWeeks) = 200;
    m.KN(MarginWeeks) = 500;
    m.RT(MarginWeeks) = 2.5f;
    EXPECT_EQ(SaveStockUpdate(p).fn, AdvanceToNextStock);
    EXPECT_EQ(s.Stored(28, mf::SU24), 200);
    EXPECT_EQ(s.Stored(28, mf::SK24), 500);
    EXPECT_EQ(s.Stored(28, mf::RT24), 2.5f);
    MarginTable read;
    rt::FileTable files(s.rt.home);
    OpenFlags flags;
    ReadMarginTable(files, flags, s.Path("1328"), read);
    EXPECT_EQ(read.KN(MarginWeeks), 500);
    EXPECT_EQ(read.D1(MarginWeeks), 9);
}

}  // namespace
}  // namespace zen
