// Margin balances typed by hand in the walk: the typed line, the week it adds, the screens of
// both modes, and their ends.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "import_fixture.h"
#include "update/typed_margin.h"

namespace zen {
namespace {

using test::DailyUpTo;
using test::ImportScreen;
using test::Stocks;
using test::WeeksUpTo;

TEST(TypedBalances, SeparatorsAndNumbers) {
    const struct {
        const char* text;
        std::optional<TypedBalances> read;
    } cases[] = {
        {"1200,3400", TypedBalances{1200, 3400}},
        {"1200.3400", TypedBalances{1200, 3400}},  // no comma: the point separates
        {"12.5,30", TypedBalances{12.5f, 30}},     // a comma first: the point is a decimal one
        {"0,500", TypedBalances{0, 500}},
        {"9,1200", TypedBalances{9, 1200}},
        {"1200 3400", std::nullopt},
        {"1200", std::nullopt},
        {"1200,-5", std::nullopt},
        {"1200/3400", std::nullopt},
        {"12,34,56", std::nullopt},
        {"ab,cd", std::nullopt},
        {",5", std::nullopt},
        {"1e39,1", std::nullopt},  // no stored single holds it
    };
    for (const auto& c : cases) {
        const std::optional<TypedBalances> read = ReadTypedBalances(c.text);
        ASSERT_EQ(read.has_value(), c.read.has_value()) << c.text;
        if (!read) continue;
        EXPECT_EQ(read->sell, c.read->sell) << c.text;
        EXPECT_EQ(read->buy, c.read->buy) << c.text;
    }
}

// Stocks 28-31, the last `managed` of them margin-managed, with 24 weeks up to 12/25.
ImportScreen& MarginHome(ImportScreen& s, int managedFrom = 28) {
    auto stocks = Stocks(31);
    for (int J = managedFrom; J <= 31; ++J) stocks[static_cast<std::size_t>(J - 1)].SFLG = 1;
    stocks[29].code = "1330";
    s.WriteMaster(stocks);
    for (int J = 28; J <= 31; ++J) {
        const std::string code = std::to_string(1300 + J);
        s.WritePriceFile(code, DailyUpTo(260105), DailyUpTo(260102));
        s.WriteMargin(code, WeeksUpTo(12, 25));
    }
    return s;
}

// Update-menu item "3", the hand entry, one common date 0108, from stock 28.
constexpr const char* CommonDate = "32{Enter}1108{Enter}{Enter}28{Enter}";

TEST(ManualMargin, OneCommonDateAddsTheWeekAsTyped) {
    const struct {
        const char* typed;
        float sell, buy, ratio;
    } cases[] = {
        {"1200,3400", 1200, 3400, 3400.0f / 1200},
        {"1200.3400", 1200, 3400, 3400.0f / 1200},
        {"12.5,30", 12.5f, 30, 30 / 12.5f},
        {"0,500", 1, 500, 500},            // a sell balance of 0 is stored as 1
        {"9,1200", 9, 1200, 1200.0f / 9},  // only a lone 9 ends the update
        {"1200 3400{Enter}1200,3400", 1200, 3400, 3400.0f / 1200},  // asked again
    };
    for (const auto& c : cases) {
        ImportScreen s;
        MarginHome(s);
        const MarginTable before = s.Margin("1328");
        EXPECT_FALSE(s.Import(std::string(CommonDate) + c.typed + "{Enter}{Enter}")) << c.typed;
        const MarginTable m = s.Margin("1328");
        for (int j = 1; j < MarginWeeks; ++j) ASSERT_EQ(m.UN(j), before.UN(j + 1)) << c.typed << j;
        EXPECT_EQ(m.M1(MarginWeeks), 1) << c.typed;
        EXPECT_EQ(m.D1(MarginWeeks), 8) << c.typed;
        EXPECT_EQ(m.UN(MarginWeeks), c.sell) << c.typed;
        EXPECT_EQ(m.KN(MarginWeeks), c.buy) << c.typed;
        EXPECT_EQ(s.Stored(28, mf::SU24), c.sell) << c.typed;
        EXPECT_EQ(s.Stored(28, mf::SK24), c.buy) << c.typed;
        EXPECT_EQ(s.Stored(28, mf::RT24), c.ratio) << c.typed;
        EXPECT_EQ(s.P().market.RC, 29) << c.typed;  // the walk went on to the next stock
    }
}

TEST(ManualMargin, TheScreenOfOneCommonDate) {
    ImportScreen s;
    MarginHome(s);
    MarginTable m = WeeksUpTo(12, 25);
    m.UN(MarginWeeks) = 1234;
    m.KN(MarginWeeks) = 56789;
    s.WriteMargin("1328", m);
    EXPECT_FALSE(s.Import(CommonDate));
    EXPECT_SHOWS(s, 20, 1, "No.  28: 1328  銘柄28");
    EXPECT_EQ(s.Fg(29, 1), 4);
    EXPECT_EQ(s.Fg(35, 1), 6);
    EXPECT_SHOWS(s, 18, 3, "現在 251225 迄登録済み.");  // December before a January week
    EXPECT_SHOWS(s, 31, 6, "先週売残,買残 = 1234,56789");
    EXPECT_SHOWS(s, 30, 7, "(区切り,はピリオド.でも可)");
    EXPECT_SHOWS(s, 20, 8, "月日 = 260108  銘柄28   ⇒ ");
    EXPECT_SHOWS(s, 35, 10, "更新終了= CR  ");
    EXPECT_FALSE(s.Import(std::string(CommonDate) + "1200,3400{Enter}"));
    EXPECT_SHOWS(s, 30, 22, "訂正=[BS]    　OK= CR");
    // [BS]: the line again, typed in the other colour.
    EXPECT_FALSE(s.Import(std::string(CommonDate) + "1200,3400{Enter}{BS}77"));
    EXPECT_SHOWS(s, 47, 8, "77 ");
    EXPECT_EQ(s.Fg(47, 8), 6);
    // A long number shows by its first two characters; a walk begun again reads the weeks afresh.
    m.UN(MarginWeeks) = 1234.567f;
    s.WriteMargin("1328", m);
    EXPECT_FALSE(s.Import(CommonDate));
    EXPECT_SHOWS(s, 31, 6, "先週売残,買残 = 12,56789 ");
}

TEST(ManualMargin, EndsThatStoreNothing) {
    const struct {
        const char* what;
        std::string keys;
    } cases[] = {
        {"a lone 9", std::string(CommonDate) + "9{Enter}"},
        {"an empty entry at the first stock", std::string(CommonDate) + "{Enter}"},
        {"F10 while the line waits", std::string(CommonDate) + "12{F10}"},
        {"an empty month-day at the first stock", "32{Enter}2{Enter}28{Enter}{Enter}"},
        {"[Esc] at a line of several", "32{Enter}2{Enter}28{Enter}1226{Enter}10,20{Enter}{Esc}"},
    };
    for (const auto& c : cases) {
        ImportScreen s;
        MarginHome(s);
        const auto file = test::FileBytes(s.HostPath("1328"));
        const auto master = test::FileBytes(s.Market() / "ECONO.DAT");
        EXPECT_FALSE(s.Import(c.keys)) << c.what;
        EXPECT_EQ(test::FileBytes(s.HostPath("1328")), file) << c.what;
        EXPECT_EQ(test::FileBytes(s.Market() / "ECONO.DAT"), master) << c.what;
        EXPECT_SHOWS(s, 24, 8, "1　株価日足データ ･･･ 手入力更新") << c.what;
    }
}

TEST(ManualMargin, AnEmptyEntryAfterTheFirstStocksGoesOnToTheNext) {
    ImportScreen s;
    MarginHome(s, 30);
    EXPECT_FALSE(s.Import("32{Enter}1108{Enter}{Enter}30{Enter}"));
    EXPECT_SHOWS(s, 20, 10, "次銘柄= CR  更新終了=[9,Enter]");
    EXPECT_FALSE(s.Import("32{Enter}1108{Enter}{Enter}30{Enter}{Enter}"));
    EXPECT_SHOWS(s, 20, 1, "No.  31: 1331");
    EXPECT_EQ(s.Margin("1330").D1(MarginWeeks), 25);  // nothing of 30 stored
}

TEST(ManualMargin, AStockWithoutAPriceFileIsPassedOver) {
    ImportScreen s;
    MarginHome(s, 29);
    std::filesystem::remove(s.HostPath("1329"));
    const auto master = s.MasterRecordBytes(29);
    EXPECT_FALSE(s.Import("32{Enter}1108{Enter}{Enter}29{Enter}"));
    EXPECT_SHOWS(s, 20, 1, "No.  30: 1330");
    EXPECT_FALSE(std::filesystem::exists(s.HostPath("1329")));
    EXPECT_EQ(s.MasterRecordBytes(29), master);
}

// Several entries: twelve lines a screen, oldest first; [SPC] and [BS] type a line again, which
// replaces the week it would have added.
TEST(ManualMargin, SeveralEntriesKeepEachWeekOnce) {
    ImportScreen s;
    MarginHome(s);
    const MarginTable before = s.Margin("1328");
    std::string keys = "32{Enter}2{Enter}28{Enter}";
    keys += "1226{Enter}10,20{Enter}{Enter}";
    keys += "1227{Enter}30,40{Enter}{SPC}";  // back to line 1
    keys += "1228{Enter}11,21{Enter}{Enter}";
    keys += "1229{Enter}31,41{Enter}{BS}1229{Enter}32,42{Enter}{Enter}";
    keys += "1332{Enter}";  // no month 13: the line again
    for (int d = 1; d <= 10; ++d)
        keys += std::to_string(100 + d) + "{Enter}" + std::to_string(d) + ",5{Enter}{Enter}";
    EXPECT_FALSE(s.Import(keys));
    EXPECT_SHOWS(s, 11, 21, "(完了は CR, さらに更新が必要なら [+] & CR で終了) ");
    EXPECT_EQ(test::FileBytes(s.HostPath("1328")).size(),
              test::FileBytes(s.HostPath("1329")).size());
    EXPECT_EQ(s.Margin("1328").D1(MarginWeeks), 25);  // nothing saved before the end
    EXPECT_FALSE(s.Import(keys + "{Enter}"));
    const MarginTable m = s.Margin("1328");
    EXPECT_EQ(m.D1(12), before.D1(MarginWeeks));  // the old newest week, twelve back
    EXPECT_EQ(m.M1(13), 12);
    EXPECT_EQ(m.D1(13), 28);
    EXPECT_EQ(m.UN(13), 11);
    EXPECT_EQ(m.KN(13), 21);
    EXPECT_EQ(m.D1(14), 29);
    EXPECT_EQ(m.UN(14), 32);
    EXPECT_EQ(m.M1(MarginWeeks), 1);
    EXPECT_EQ(m.D1(MarginWeeks), 10);
    EXPECT_EQ(m.UN(MarginWeeks), 10);
    EXPECT_EQ(s.Stored(28, mf::SU24), 10);
    EXPECT_EQ(s.Stored(28, mf::RT24), 0.5f);
}

TEST(ManualMargin, PlusSavesTheScreenAndStartsAnotherForTheSameStock) {
    ImportScreen s;
    MarginHome(s);
    std::string keys = "32{Enter}2{Enter}28{Enter}";
    for (int d = 1; d <= 12; ++d)
        keys += std::to_string(100 + d) + "{Enter}" + std::to_string(d) + ",5{Enter}{Enter}";
    EXPECT_FALSE(s.Import(keys + "+{Enter}"));
    EXPECT_EQ(s.Margin("1328").D1(MarginWeeks), 12);
    EXPECT_EQ(s.P().market.RC, 28);
    EXPECT_SHOWS(s, 16, 8, " 1  月日= ");
    EXPECT_SHOWS(s, 20, 10, "更新終了=CR  ");
}

}  // namespace
}  // namespace zen
