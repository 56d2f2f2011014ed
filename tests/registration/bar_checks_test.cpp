/*
 * Checks what happens to a typed price bar before it is accepted. The first tests call the check
 * functions directly; the others type whole rows into the price-history entry of a new stock and
 * read the messages, prompts and colours. To see the screen before and after a key, a second
 * History replays the same keys with more added. Refused rows are typed again, while an unusual
 * price change shows a warning and goes on.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "history_fixture.h"
#include "registration/bar_checks.h"

namespace zen::test {
namespace {

constexpr const char* NotABarText = "正しい4本値･出来高 を入力. 確認=[SPC]";
constexpr const char* OrderText = "論理ミス入力あり. 正しいデ－タを入力して下さい. 確認=[SPC]";

TEST(BarChecks, DateDigits) {
    struct Case {
        float date;
        int year;
        BarError code;
    };
    // 125 and 1125 hold only month and day: refused from year 10 on, passed in year 9. 50125 is a
    // full date whose leading zero is lost in the number. Seven digits are too long in either
    // year.
    for (const Case& c : {Case{50125, 25, BarError::None}, Case{250605, 25, BarError::None},
                          Case{125, 25, BarError::DateWithoutYear}, Case{1125, 10, BarError::DateWithoutYear},
                          Case{1125, 9, BarError::None}, Case{1234567, 25, BarError::LongDate},
                          Case{1234567, 5, BarError::LongDate}})
        EXPECT_EQ(CheckTypedDate(c.date, c.year), c.code) << c.date << " in year " << c.year;
}

TEST(BarChecks, FormAndPriceDigits) {
    // A space, a plus sign or an equals sign spoils the form; a date with a single price is
    // enough.
    EXPECT_TRUE(HasNoBarForm("850 900"));
    EXPECT_TRUE(HasNoBarForm("50125,+850"));
    EXPECT_TRUE(HasNoBarForm("50125,850=900"));
    EXPECT_FALSE(HasNoBarForm("50125,850"));
    EXPECT_FALSE(PriceTooLong(99999));
    EXPECT_TRUE(PriceTooLong(100000));
}

TEST(BarChecks, PriceChangesOnlyWarnBeyondTheLimitOfTheirClass) {
    using K = std::array<float, 4>;
    struct Case {
        K prices;
        float reference;
        bool warns;
    };
    // The prices are open, high, low and close. An open within 100 of the reference is enough to
    // pass, even with a high 400 above it. A change of exactly the limit passes too, as 1200
    // against 900 in the third case.
    for (const Case& c : {Case{K{905, 1300, 905, 1300}, 900, false},  // the open lies within 100
                          Case{K{1100, 1300, 1050, 1200}, 900, true},  // the high: 400 beyond 300
                          Case{K{1100, 1200, 1050, 1200}, 900, false},
                          Case{K{21000, 30000, 21000, 25000}, 19000, false},  // no limit above 20000
                          Case{K{5600, 5600, 5600, 5600}, 3000, true},
                          Case{K{1200, 1200, 1200, 1200}, 1000, false}})
        EXPECT_EQ(BarPriceChangesWarn(c.prices, c.reference), c.warns) << c.prices[0] << " against " << c.reference;

    struct Single {
        float price, reference;
        bool warns;
    };
    // The class goes by the typed price: 25000 has no limit though its reference 19000 lies below
    // 20000. 4600 is 600 from 4000 and warns; 4500 lies exactly on the limit of 500 and passes.
    for (const Single& c : {Single{4600, 4000, true}, Single{4500, 4000, false}, Single{95000, 4000, false},
                            Single{25000, 19000, false}, Single{60000, 1000, false}, Single{1000, 905, false},
                            Single{1050, 900, false}, Single{1250, 900, true}, Single{1001, 1102, false}})
        EXPECT_EQ(SinglePriceChangeWarns(c.price, c.reference), c.warns) << c.price << " against " << c.reference;
}

struct RefusedRow {
    const char* row;
    const char* message;  // under the row
};

class Refused : public ::testing::TestWithParam<RefusedRow> {};

// Each refusal shows its message under the row; after a key the same bar is typed again.
TEST_P(Refused, RowShowsItsMessageAndIsTypedAgain) {
    const std::string keys = NewStockHistoryKeys() + GetParam().row + "{Enter}";
    History s(Stocks(1));
    EXPECT_FALSE(s.Keys(keys));
    EXPECT_SHOWS(s, 24, 7, GetParam().message);
    EXPECT_EQ(s.Fg(24, 7), 7);

    History t(Stocks(1));
    EXPECT_FALSE(t.Keys(keys + "{SPC}"));
    EXPECT_EQ(t.Text(7), "");
    EXPECT_EQ(t.Text(6), "         No   1／150 ⇒");
    EXPECT_EQ(t.P().registration.FGT, 0);
}

// Four prices without a volume are refused, as is a plus sign in place of the last comma. An
// overlong date and an overlong price have messages of their own.
INSTANTIATE_TEST_SUITE_P(
    Rows, Refused,
    ::testing::Values(RefusedRow{"850 900", NotABarText}, RefusedRow{"50125,850,900,840,870+5678", NotABarText},
                      RefusedRow{"50125,850,900,840,870", NotABarText},
                      RefusedRow{"1234567,850,900,840,870,5678", "日付は6桁以下の数値を入力. 確認=[SPC]"},
                      RefusedRow{"50125,850,100000,840,870,5678", "株価は5桁以下の数値を入力. 確認=[SPC]"}));

class DateWithoutYear : public ::testing::TestWithParam<const char*> {};

// From year 10 on a date of month and day only is an abnormal value; [BS] and "3" both have the
// row typed again, other keys are ignored.
TEST_P(DateWithoutYear, IsAskedAboutAndTypedAgain) {
    // 0125 is read as the number 125, a month and day alone.
    const std::string keys = NewStockHistoryKeys() + "0125,850,900,840,870,5678{Enter}";
    History s(Stocks(1));
    EXPECT_FALSE(s.Keys(keys + "x"));
    EXPECT_SHOWS(s, 24, 7, "異常値が入力されました. 確認して下さい");
    EXPECT_SHOWS(s, 26, 23, "訂正=[BS]      OK= [3]");
    EXPECT_EQ(s.Fg(45, 23), 4);

    History t(Stocks(1));
    EXPECT_FALSE(t.Keys(keys + GetParam()));
    EXPECT_EQ(t.Text(7), "");
    EXPECT_EQ(t.Text(23), "");
    EXPECT_EQ(t.Text(6), "         No   1／150 ⇒");
}

INSTANTIATE_TEST_SUITE_P(Keys, DateWithoutYear, ::testing::Values("{BS}", "3"));

TEST(BarChecks, DateWithoutYearPassesBeforeYearTen) {
    History s(Stocks(1));
    // Pinned before any key is fed, as the date check depends on the clock's year; 2009 is year 9,
    // so the same row goes on to the ordinary confirmation.
    s.rt.clock = std::make_unique<rt::PinnedClock>(rt::DateTime{2009, 6, 5, 9, 30, 0});
    EXPECT_FALSE(s.Keys(NewStockHistoryKeys() + "0125,850,900,840,870,5678{Enter}"));
    EXPECT_SHOWS(s, 26, 23, "訂正=[BS]     OK= CR ");
}

// A low above the close: the order message on row 23, then the row again in colour 6.
TEST(BarChecks, IllogicalRowIsTypedAgainInColourSix) {
    const std::string keys = NewStockHistoryKeys() + "50125,850,900,840,800,5678{Enter}";
    History s(Stocks(1));
    EXPECT_FALSE(s.Keys(keys));
    EXPECT_SHOWS(s, 10, 23, OrderText);
    EXPECT_EQ(s.Fg(10, 23), 6);

    History t(Stocks(1));
    // The 5 leaves a typed character at column 24, whose colour can then be read.
    EXPECT_FALSE(t.Keys(keys + "{SPC}5"));
    EXPECT_EQ(t.Text(23), "");
    EXPECT_EQ(t.Text(6), "         No   1／150 ⇒ 5");
    EXPECT_EQ(t.Fg(24, 6), 6);
}

// The warning shows the code-1 text under the second row; after a key the row goes on to its
// confirmation, where [BS] still corrects it.
TEST(BarChecks, PriceChangeOnlyWarns) {
    // The second row is measured against 900, the first row's high and close: its open is 200 away
    // and its high 400, beyond the limit of 300.
    const std::string keys = NewStockHistoryKeys() + RowKeys("50125,850,900,840,900,5678");
    History s(Stocks(1));
    EXPECT_FALSE(s.Keys(keys + "50124,1100,1300,1050,1200,100{Enter}"));
    EXPECT_SHOWS(s, 24, 8, NotABarText);

    History t(Stocks(1));
    EXPECT_FALSE(t.Keys(keys + "50124,1100,1300,1050,1200,100{Enter}{SPC}"));
    EXPECT_EQ(t.Text(8), "");
    EXPECT_SHOWS(t, 26, 23, "訂正=[BS]     OK= CR ");

    History u(Stocks(1));
    EXPECT_FALSE(u.Keys(keys + "50124,4600{Enter}"));  // 3700 beyond the 500 of its class
    EXPECT_SHOWS(u, 24, 8, NotABarText);

    History v(Stocks(1));
    // A lone price fills all four, and one above 20000 has no limit, so no warning appears under
    // the row.
    EXPECT_FALSE(v.Keys(keys + "50124,95000{Enter}"));
    EXPECT_EQ(v.Text(8), "");
    EXPECT_SHOWS(v, 24, 7, "50124,95000,95000,95000,95000,");
}

}  // namespace
}  // namespace zen::test
