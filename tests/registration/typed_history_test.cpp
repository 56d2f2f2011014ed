#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history_fixture.h"
#include "store/master_record.h"

namespace zen::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int NewRC = 2;  // the new stock after one registered stock

// The example row of the instructions as the whole history: bar 150 as typed, 149 placeholders at
// the mid of its high and low, dated as it, and the master's newest-bar fields from it.
TEST(TypedHistory, ExampleRowIsBar150AndTheOlderBarsItsPlaceholders) {
    const std::string keys = NewStockHistoryKeys() + RowKeys("50125,850,900,840,870,5678") + "{Enter}";
    History t(Stocks(1));
    EXPECT_FALSE(t.Keys(keys));
    EXPECT_SHOWS(t, 20, 22, "現在  1 組の登録データが入力されています.");
    EXPECT_SHOWS(t, 20, 23, "入力続行=[SPC]  登録･終了= CR  破棄=[Esc]");
    EXPECT_FALSE(t.HasPriceFile("9876"));

    History s(Stocks(1));
    EXPECT_FALSE(s.Keys(keys + "{Enter}"));

    const PriceBytes f = s.PriceFile("9876");
    ASSERT_EQ(f.Records(), 16);
    EXPECT_EQ(f.BarOffset(DailyRing, 150), 5976u);
    EXPECT_EQ(f.Slice(5976, 24), (Bytes{0x00, 0xCD, 0x43, 0x90, 0x00, 0x80, 0x54, 0x8A, 0x00, 0x00, 0x61, 0x8A,
                                        0x00, 0x00, 0x52, 0x8A, 0x00, 0x80, 0x59, 0x8A, 0x00, 0x70, 0x31, 0x8D}));
    EXPECT_EQ(f.Slice(360, 2), (Bytes{0x96, 0x00}));
    for (int i = 1; i <= 149; ++i) ASSERT_EQ(f.BarAt(DailyRing, i), (Bar{50125, 870, 870, 870, 870, 1})) << i;

    EXPECT_EQ(s.Field(NewRC, mf::DT.offset, 4), (Bytes{0x00, 0xCD, 0x43, 0x90}));
    EXPECT_EQ(s.Field(NewRC, mf::F0.offset, 4), (Bytes{0x00, 0x80, 0x59, 0x8A}));
    EXPECT_EQ(s.Field(NewRC, mf::D0.offset, 4), (Bytes{0x00, 0x70, 0x31, 0x8D}));
    EXPECT_EQ(s.Field(NewRC, mf::DSA.offset, 6), (Bytes{0x20, 0x20, 0x20, 0x81, 0x7D, 0x30}));
    EXPECT_EQ(s.Field(NewRC, mf::DW.offset, 2), (Bytes{0x01, 0x00}));
    EXPECT_EQ(s.Field(NewRC, mf::DWW.offset, 2), (Bytes{0x00, 0x00}));
    // No weekly build ran in this work: the form's recent low and high stay.
    EXPECT_EQ(s.Get(NewRC, mf::MIN), 500);
    EXPECT_EQ(s.Get(NewRC, mf::MAX), 600);
    EXPECT_EQ(s.P().registration.FGT, 1);
    EXPECT_SHOWS(s, 2, 0, "銘柄リスト");
    EXPECT_SHOWS(s, 0, 3, "   2.9876D新銘柄");
}

// The short form: the price shown four times after the date, the volume typed after it, a bar of
// quotes when it is 0 (no change text but " ---").
TEST(TypedHistory, ShortFormIsOnePriceForAllFourWithItsVolumeTypedAfter) {
    const std::string keys = NewStockHistoryKeys() + "50125,850{Enter}";
    History t(Stocks(1));
    EXPECT_FALSE(t.Keys(keys + "{Enter}"));  // an empty volume is asked again
    EXPECT_SHOWS(t, 9, 6, "No   1／150 ⇒ 50125,850,850,850,850,");
    EXPECT_EQ(t.Fg(30, 6), 5);
    EXPECT_EQ(t.Fg(46, 6), 4);  // the volume's colour
    EXPECT_EQ(t.Text(23), "");

    History u(Stocks(1));
    EXPECT_FALSE(u.Keys(keys + "0{Enter}"));
    EXPECT_SHOWS(u, 20, 23, "登録破棄=[Esc]    訂正=[BS]   OK= CR");

    History s(Stocks(1));
    EXPECT_FALSE(s.Keys(keys + "0{Enter}{Enter}{Enter}{Enter}"));

    const PriceBytes f = s.PriceFile("9876");
    EXPECT_EQ(f.BarAt(DailyRing, 150), (Bar{50125, 850, 850, 850, 850, 0}));
    EXPECT_EQ(f.BarAt(DailyRing, 1), (Bar{50125, 850, 850, 850, 850, 1}));
    EXPECT_EQ(s.Get(NewRC, mf::WSA), "   ---");
    EXPECT_EQ(s.Get(NewRC, mf::D0), 0);
}

// [BS] at a short row's confirmation types it again; its volume is then typed in colour 7.
TEST(TypedHistory, ShortRowTypedAgainAfterBackspaceTakesItsVolumeInColourSeven) {
    History s(Stocks(1));
    EXPECT_FALSE(s.Keys(NewStockHistoryKeys() + "50125,850{Enter}0{Enter}{BS}50125,860{Enter}"));
    EXPECT_SHOWS(s, 9, 6, "No   1／150 ⇒ 50125,860,860,860,860,");
    EXPECT_EQ(s.Fg(46, 6), 7);
}

struct ShortPrice {
    const char* row;
    const char* message;
};

class ShortFormPrice : public ::testing::TestWithParam<ShortPrice> {};

// A price of fewer than 3 or more than 5 characters is refused under the row, which is typed again.
TEST_P(ShortFormPrice, OfTheWrongLengthIsRefused) {
    History s(Stocks(1));
    EXPECT_FALSE(s.Keys(NewStockHistoryKeys() + GetParam().row + "{Enter}"));
    EXPECT_SHOWS(s, 24, 7, GetParam().message);
    EXPECT_EQ(s.Fg(24, 7), 7);

    History t(Stocks(1));
    EXPECT_FALSE(t.Keys(NewStockHistoryKeys() + GetParam().row + "{Enter}x"));
    EXPECT_EQ(t.Text(7), "");
    EXPECT_EQ(t.Text(6), "         No   1／150 ⇒");
    EXPECT_EQ(t.Fg(24, 6), 7);  // the row's colour after a message
}

INSTANTIATE_TEST_SUITE_P(Prices, ShortFormPrice,
                         ::testing::Values(ShortPrice{"50125,85", "正しい4本値･出来高 を入力. 確認=[SPC]"},
                                           ShortPrice{"50125,123456", "株価は5桁以下の数値を入力. 確認=[SPC]"}));

// A row from the index as the date and its prices around 850 (the range widening by row).
std::string IndexedRow(int k) {
    const int date = 50200 - k;
    return std::to_string(date) + "," + std::to_string(850) + "," + std::to_string(900 + k) + "," +
           std::to_string(840 - k) + "," + std::to_string(870) + "," + std::to_string(1000 + k);
}

// 149 rows are the most typed: bar 1 is then a placeholder dated as bar 2, saved at once.
TEST(TypedHistory, HundredFortyNineRowsSaveAtOnce) {
    History s(Stocks(1));
    std::string keys = NewStockHistoryKeys();
    for (int k = 1; k <= 149; ++k) keys += RowKeys(IndexedRow(k));
    EXPECT_FALSE(s.Keys(keys));
    EXPECT_SHOWS(s, 2, 0, "銘柄リスト");
    const PriceBytes f = s.PriceFile("9876");
    for (int k = 1; k <= 149; ++k)
        ASSERT_EQ(f.BarAt(DailyRing, 151 - k), (Bar{50200.f - k, 850, 900.f + k, 840.f - k, 870, 1000.f + k})) << k;
    const float mid = ((900 + 149) + (840 - 149)) * 0.5f;
    EXPECT_EQ(f.BarAt(DailyRing, 1), (Bar{50200 - 149, mid, mid, mid, mid, 1}));
}

// Ten rows and Enter: bars 141-150 as typed, 1-140 flat at the mid of the typed extremes, dated
// with the tenth row's date. A full page of 15 rows starts over with its last row on row 5.
TEST(TypedHistory, EarlyEndFillsTheOlderBarsAndPagesHoldFifteenRows) {
    History s(Stocks(1));
    std::string keys = NewStockHistoryKeys();
    for (int k = 1; k <= 10; ++k) keys += RowKeys(IndexedRow(k));
    EXPECT_FALSE(s.Keys(keys + "{Enter}{Enter}"));
    const PriceBytes f = s.PriceFile("9876");
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(f.BarAt(DailyRing, 151 - k), (Bar{50200.f - k, 850, 900.f + k, 840.f - k, 870, 1000.f + k}));
    const float mid = (910 + 830) * 0.5f;
    for (int i = 1; i <= 140; ++i) ASSERT_EQ(f.BarAt(DailyRing, i), (Bar{50190, mid, mid, mid, mid, 1})) << i;

    History t(Stocks(1));
    keys = NewStockHistoryKeys();
    for (int k = 1; k <= 15; ++k) keys += RowKeys(IndexedRow(k));
    EXPECT_FALSE(t.Keys(keys));
    EXPECT_EQ(t.Text(5), "          No  15／136 " + IndexedRow(15));
    EXPECT_EQ(t.Fg(10, 5), 6);
    EXPECT_EQ(t.Text(6), "         No  16／135 ⇒");
    EXPECT_EQ(t.Text(7), "");
    EXPECT_SHOWS(t, 20, 22, "CRで中途登録. 残りはダミー設定します");
}

// The placeholders take the date of the oldest accepted row: a refused row's date never reaches
// them.
TEST(TypedHistory, PlaceholdersAreDatedAsTheOldestAcceptedRow) {
    for (const char* refused : {"50101,850,900,840,800,5678{Enter}{SPC}", "50101,870000{Enter}{SPC}"}) {
        History s(Stocks(1));
        EXPECT_FALSE(s.Keys(NewStockHistoryKeys() + RowKeys("50125,850,900,840,870,5678") + refused +
                            "{Enter}{Enter}"));
        EXPECT_EQ(s.PriceFile("9876").BarAt(DailyRing, 149), (Bar{50125, 870, 870, 870, 870, 1})) << refused;
    }
}

// [BS] at a row's confirmation asks the same bar again in colour 6.
TEST(TypedHistory, BackspaceAtTheConfirmationAsksTheSameBarAgain) {
    History s(Stocks(1));
    std::string keys = NewStockHistoryKeys();
    for (int k = 1; k <= 4; ++k) keys += RowKeys(IndexedRow(k));
    EXPECT_FALSE(s.Keys(keys + IndexedRow(5) + "{Enter}{BS}"));
    EXPECT_EQ(s.Text(10), "         No   5／146 ⇒");
    EXPECT_EQ(s.Fg(24, 10), 6);
    EXPECT_EQ(s.P().registration.FGT, 0);
}

// With no row accepted an empty row offers going on or abandoning only: Enter does nothing.
TEST(TypedHistory, EmptyFirstRowOffersOnlyGoingOnOrAbandoning) {
    History s(Stocks(1));
    EXPECT_FALSE(s.Keys(NewStockHistoryKeys() + "{Enter}{Enter}x"));
    EXPECT_SHOWS(s, 20, 23, "入力続行=[SPC]    登録作業中止=[Esc]");
    EXPECT_EQ(s.Text(22), "");

    History t(Stocks(1));
    EXPECT_FALSE(t.Keys(NewStockHistoryKeys() + "{Enter}{Enter}x{SPC}"));
    EXPECT_EQ(t.Text(6), "         No   1／150 ⇒");
    EXPECT_EQ(t.Text(23), "");
}

class Abandoned : public ::testing::TestWithParam<const char*> {};

// [Esc] at the first row's confirmation, at a short row's confirmation or at the finish prompt:
// nothing written, the master reloaded without the new stock, the edit menu.
TEST_P(Abandoned, EntryLeavesTheMasterAndThePriceFolderAsTheyWere) {
    History s(Stocks(1));
    const Bytes before = s.MasterBytes();
    EXPECT_FALSE(s.Keys(NewStockHistoryKeys() + GetParam()));
    EXPECT_SHOWS(s, 58, 3, "編集");
    EXPECT_EQ(s.MasterBytes(), before);
    EXPECT_TRUE(std::filesystem::is_empty(s.Market() / "K9"));
    EXPECT_EQ(s.P().market.IX, 1);
    EXPECT_FALSE(s.P().registration.FGT);
}

INSTANTIATE_TEST_SUITE_P(Keys, Abandoned,
                         ::testing::Values("50125,850,900,840,870,5678{Enter}{Esc}", "50125,850{Enter}7{Enter}{Esc}",
                                           "50125,850,900,840,870,5678{Enter}{Enter}{Enter}{Esc}",
                                           "{Enter}{Esc}"));

// Registered with typed bars, the stock is charted with them from the stock list.
TEST(TypedHistory, StockIsChartedWithItsTypedBars) {
    History s(Stocks(1));
    EXPECT_FALSE(s.Keys(NewStockHistoryKeys() + RowKeys("50125,850,900,840,870,5678") + "{Enter}{Enter}" +
                        "9" "9" "1" "19876{Enter}"));
    EXPECT_SHOWS(s, 0, 0, "    2 9876D 新銘柄");
    EXPECT_SHOWS(s, 61, 12, " 900/  870/  840円");
    EXPECT_SHOWS(s, 13, 21, "50125   850   900   840   870  ±0    5678.0");
}

}  // namespace
}  // namespace zen::test
