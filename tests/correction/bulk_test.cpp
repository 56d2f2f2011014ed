/*
 * Checks the run that deletes one bar or the newest margin week from the stocks in turn, or zeroes
 * their digit settings. Bulk builds a home whose stored values can be computed from stock and
 * index, so a shifted bar shows by its number. Tests of prompts and cancelling go through the
 * menus with Do, while those that need the finished run use RunToItsEnd, which swaps the menu out.
 * The outcome is then read back from the price files and the master as well as from the screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "correction/margin_fixture.h"
#include "correction/stepping.h"

namespace zen::test {
namespace {

// Prompt of the menu that a cancelled run returns to; finding it shows that the run was left.
constexpr const char* Menu = "番号で指定 （ CR 不要）⇒ ";

// Three stocks with both rings and a margin block each; stock 2 is not margin-managed.
class Bulk : public CorrectionHome {
public:
    Bulk() : CorrectionHome(Stocks(3)) {
        // Within one stock the closes of the two rings never overlap: stock 3 has 3000 + i in the
        // daily ring and 1500 + i in the weekly one, so a write to the wrong ring shows.
        for (int J = 1; J <= 3; ++J)
            WriteFullPriceFile(Code(J), CountedBars(1000.0f * J), CountedBars(500.0f * J), CountedWeeks(J));
        PatchAll([](int RC, StockMasterRecord& r) {
            r.Set(mf::SFLG, RC == 2 ? 0 : 1);
            // Non-zero in every record; otherwise the digit reset would have nothing visible to
            // clear.
            r.Set(mf::KETAJK, RC);
            r.Set(mf::KETAJD, 2);
        });
    }
    // Item "6" of the correction menu, then the keys.
    bool Do(const std::string& keys) { return Keys("56" + keys); }
    // The same run ended where it finishes, so that its last progress stays on screen.
    void RunToItsEnd(const std::string& keys) {
        EXPECT_FALSE(Keys(""));
        // The finished run goes back to the correction menu, which would draw over the last
        // progress line. With EndProgram in its place the run stops there instead.
        P().screens.Set(Screen::CorrectionMenu, EndProgram);
        // RunBulkDeletion is started directly, so the item number is set by hand instead of by a
        // key at the menu.
        P().app.menus.SELA_s = "6";
        EXPECT_TRUE(Run(keys, RunBulkDeletion));
    }
};

TEST(BulkOperations, ShowsTheWarningsTheChoiceAndTheConfirmation) {
    Bulk s;
    EXPECT_FALSE(s.Do("2"));
    EXPECT_SHOWS(s, 20, 6, "株価信用データを全銘柄一律に連続削除します");
    EXPECT_SHOWS(s, 20, 10, "4番は株価・出来高桁調整をゼロに初期化します");
    EXPECT_EQ(s.Fg(20, 8), 5);
    EXPECT_SHOWS(s, 16, 15, "日足=[1]   週足=[2]   信用=[3]   桁調整初期化=[4]");
    // Japanese characters take two columns each: the daily entry and its three blanks fill columns
    // 16 to 26, so the weekly entry picked by key 2 starts at 27.
    EXPECT_EQ(s.Fg(27, 15), 15);  // the choice
    EXPECT_EQ(s.Fg(16, 15), 7);
    EXPECT_SHOWS(s, 30, 19, "訂正=[BS]    OK= CR ");
    EXPECT_SHOWS(s, 30, 22, "[Esc]で削除作業中止");
    EXPECT_EQ(s.P().app.modes.SFT, 16);
    EXPECT_EQ(s.P().app.menus.ET, 1);

    Bulk redo;  // [BS] clears the confirmation and asks the choice again
    EXPECT_FALSE(redo.Do("2{BS}"));
    EXPECT_EQ(redo.Text(19), "");
    EXPECT_EQ(redo.Fg(27, 15), 7);
}

TEST(BulkOperations, EscapeChangesNothing) {
    // For a ring, the first Enter confirms the choice, the next two take the default bar and start
    // numbers, and a fourth starts the run. Escape is tried at the first and last of these stops;
    // items 3 and 4 have a single confirmation.
    for (const char* keys : {"1{Esc}", "1{Enter}{Enter}{Enter}{Esc}", "3{Esc}", "4{Esc}"}) {
        SCOPED_TRACE(keys);
        Bulk s;
        const auto master = s.MasterBytes();
        const auto prices = s.PriceBytes("1301");
        EXPECT_FALSE(s.Do(keys));
        EXPECT_SHOWS(s, 26, 21, Menu);
        EXPECT_EQ(s.MasterBytes(), master);
        EXPECT_EQ(s.PriceBytes("1301"), prices);
    }
}

TEST(BulkOperations, DailyDefaultDeletesTheNewestBarOfEveryStock) {
    Bulk s;
    s.RunToItsEnd("1{Enter}{Enter}{Enter}{Enter}");
    EXPECT_SHOWS(s, 22, 15, "登録番号=   3/   3 Code= 1303 銘柄3");
    EXPECT_EQ(s.Fg(22, 15), 5);
    EXPECT_EQ(s.Fg(31, 15), 6);
    EXPECT_SHOWS(s, 20, 6, "株価日足データを全銘柄一律に連続削除中です");
    EXPECT_SHOWS(s, 20, 9, "レコードNo.150は, No.149でダミー設定します");
    EXPECT_SHOWS(s, 26, 18, "作業所要時間 =   0 秒");
    for (int J = 1; J <= 3; ++J) {
        SCOPED_TRACE(J);
        const std::string code = s.Code(J);
        const float base = 1000.0f * J;
        // Positions count from the oldest bar, so removing bar 150 moves the older ones up by one:
        // position 150 of stock 2 now holds 2000 + 149 = 2149.
        for (int i : {150, 149, 2}) EXPECT_EQ(s.StoredBar(code, DailyRing, i, 4), base + i - 1);
        EXPECT_EQ(s.StoredBar(code, DailyRing, 1, 4), base + 1);  // the oldest stands twice
        EXPECT_EQ(s.StoredBar(code, DailyRing, 1, 0), 250001);
        EXPECT_EQ(s.StoredBar(code, WeeklyRing, 150, 4), 500.0f * J + 150);  // the other ring stays
        // The master has to follow the ring: bar 149 is now the newest, so its date stands here
        // and the fields below end with its values.
        EXPECT_EQ(s.Field(J, mf::DT), 250149);
        const std::pair<SingleField, int> fields[] = {
            {mf::F7, 146}, {mf::F8, 147}, {mf::F9, 148}, {mf::F0, 149}};
        for (const auto& [f, i] : fields) EXPECT_EQ(s.Field(J, f), base + i);
        // CountedBars puts each low 0.5 under its close, so L0 of stock 1 is 1149 - 0.5 = 1148.5.
        const std::pair<SingleField, int> lows[] = {{mf::L7, 146}, {mf::L8, 147}, {mf::L9, 148}, {mf::L0, 149}};
        for (const auto& [f, i] : lows) EXPECT_EQ(s.Field(J, f), base + i - 0.5f);
        const std::pair<SingleField, int> volumes[] = {{mf::D7, 146}, {mf::D8, 147}, {mf::D9, 148}, {mf::D0, 149}};
        for (const auto& [f, i] : volumes) EXPECT_EQ(s.Field(J, f), base * 10 + i);
    }
}

TEST(BulkOperations, WeeklyNumberAndStartChooseTheBarAndTheStocks) {
    Bulk s;
    const auto first = s.PriceBytes("1301");
    // The typed bar number counts from the newest, so No. 150 is position 151 - 150 = 1. The 2
    // after it is the first stock to handle.
    s.RunToItsEnd("2{Enter}150{Enter}2{Enter}{Enter}");
    EXPECT_EQ(s.PriceBytes("1301"), first);  // before the start number
    for (int J = 2; J <= 3; ++J) {
        const std::string code = s.Code(J);
        const float base = 500.0f * J;
        EXPECT_EQ(s.StoredBar(code, WeeklyRing, 1, 4), base + 2);  // No. 150 takes No. 149
        EXPECT_EQ(s.StoredBar(code, WeeklyRing, 2, 4), base + 2);
        EXPECT_EQ(s.StoredBar(code, WeeklyRing, 150, 4), base + 150);
        // Only the oldest bar went, so the newest is still bar 150 and the weekly master fields
        // end there.
        EXPECT_EQ(s.Field(J, mf::WDT), 250150);
        EXPECT_EQ(s.Field(J, mf::WF7), base + 147);
        EXPECT_EQ(s.Field(J, mf::WF0), base + 150);
        EXPECT_EQ(s.Field(J, mf::WD0), base * 10 + 150);
    }
}

TEST(BulkOperations, BarAndStartNumbersOutsideTheirRangesAreAskedAgain) {
    struct Case {
        const char* keys;
        int row;  // the prompt still asking
    };
    // A bar number must be whole and within 1 to 150, a start number within the 3 registered
    // stocks. A leading {Enter} takes the default bar to reach the second prompt.
    const Case cases[] = {
        {"-", 12}, {"0", 12}, {"151", 12}, {"1.5", 12}, {"-/", 12},
        {"{Enter}0", 15}, {"{Enter}4", 15}, {"{Enter}-", 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Bulk s;
        EXPECT_FALSE(s.Do(std::string("1{Enter}") + c.keys + "{Enter}"));
        EXPECT_SHOWS(s, 20, c.row, c.row == 12 ? "削除レコード番号指定（例：5   CR =1) ⇒     "
                                               : "削除を開始する銘柄の登録番号 (CR =1) ⇒     ");
        // Row 19 carries the confirmation, so an empty row shows that the number was not accepted.
        EXPECT_EQ(s.Text(19), "");
    }
}

TEST(BulkOperations, AStockWithoutItsRingIsPassedOver) {
    Bulk s;
    std::filesystem::remove(s.PriceFile("1302"));
    std::vector<std::uint8_t> dailyOnly = s.PriceBytes("1303");
    // Sixteen records are record 0 and the daily ring in 1 to 15. The weekly ring would begin at
    // record 16, so this file has none.
    dailyOnly.resize(16 * PriceRecordLength);
    testing::FixtureHome::Write(s.PriceFile("1303"), dailyOnly);
    const auto master = s.MasterBytes();
    s.RunToItsEnd("2{Enter}{Enter}{Enter}{Enter}");
    EXPECT_FALSE(std::filesystem::exists(s.PriceFile("1302")));
    EXPECT_EQ(s.PriceBytes("1303"), dailyOnly);
    const auto after = s.MasterBytes();
    // Stock 1 is processed and its record may change, so the comparison starts one record in.
    EXPECT_TRUE(std::equal(after.begin() + MasterRecordLength, after.end(), master.begin() + MasterRecordLength));
    EXPECT_EQ(s.StoredBar("1301", WeeklyRing, 150, 4), 500 + 149);
}

TEST(BulkOperations, MarginDropsTheNewestEntryOfEveryMarginStock) {
    Bulk s;
    const auto plain = s.PriceBytes("1302");
    s.RunToItsEnd("3{Enter}");
    EXPECT_SHOWS(s, 18, 6, "最新信用データを全銘柄一律に連続削除中です");
    EXPECT_SHOWS(s, 24, 15, "I=   3  CD=1303  NA=銘柄3");
    EXPECT_EQ(s.PriceBytes("1302"), plain);
    for (int J : {1, 3}) {
        const std::string code = s.Code(J);
        const MarginWeek newest = s.StoredWeek(code, 24);
        // Entry 24 now holds the former entry 23: 23 % 12 = 11, which gives month 12.
        EXPECT_EQ(newest.month, 1 + 23 % 12);
        EXPECT_EQ(newest.day, 23);
        EXPECT_EQ(newest.sell, 2300);
        EXPECT_EQ(newest.buy, 150 * 23 + J);
        EXPECT_EQ(s.StoredWeek(code, 2).day, 1);
        // Nothing older can move into entry 1, so the oldest week stands in both entries 1 and 2.
        EXPECT_EQ(s.StoredWeek(code, 1).day, 1);
        EXPECT_EQ(s.Field(J, mf::SU24), 2300);
        EXPECT_EQ(s.Field(J, mf::SK24), 150 * 23 + J);
        // The ratio is buy divided by sell of the week that is now newest, for stock 3 3453 /
        // 2300.
        EXPECT_FLOAT_EQ(s.Field(J, mf::RT24), (150.0f * 23 + J) / 2300);
    }
}

TEST(BulkOperations, DigitResetZeroesEveryStocksSettings) {
    Bulk s;
    s.RunToItsEnd("4{Enter}");
    EXPECT_SHOWS(s, 24, 6, "株価・出来高の桁調整設定を初期化中です");
    for (int J = 1; J <= 3; ++J) {
        const zen::MasterRecordBytes r = s.Record(J);
        EXPECT_EQ(r[282], 0);
        EXPECT_EQ(r[283], 0);
        EXPECT_EQ(r[284], 0);
        EXPECT_EQ(r[285], 0);
        // The table in memory must be cleared together with the record on file, or the two would
        // disagree.
        EXPECT_EQ(s.P().tables.attr.KTJK(J), 0);
    }
}

}  // namespace
}  // namespace zen::test
