/*
 * Drives the screen that gives the registered stocks one new last-update date with scripted keys,
 * then checks the cells shown, the master record bytes and the price file bytes.
 * ChangeLastUpdateDates starts again at its menu on each Run, so a key string holds the choice,
 * the date and the start number in that order, then any keys for the closing list. Files written
 * by one Run are still there for the next in the same home. One test calls the four loops
 * directly, to catch progress lines that the list would otherwise replace.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "maintenance/date_change_loops.h"
#include "maintenance/last_update_dates.h"
#include "maintenance_fixture.h"
#include "runtime/encoding.h"
#include "store/master_record.h"
#include "store/price_file.h"

namespace zen {
namespace {

using test::FileBytes;
using test::MaintenanceHome;
using test::Slice;
using test::StockRow;
namespace fs = std::filesystem;

using ByteList = std::vector<std::uint8_t>;

// The span has a fixed extent of 4, so the vector must be sized before the call. Comparing these
// bytes demands the exact stored encoding, not merely a nearby value.
ByteList Mbf(float v) {
    ByteList b(4);
    rt::WriteMbfSingle(std::span<std::uint8_t, 4>(b.data(), 4), v);
    return b;
}

// Record indexes count from 0 and nine bars are skipped, so this is the tenth bar of the record at
// index 15. The weekly counterpart lies 15 records further on, at the same place in its record.
constexpr std::size_t NewestDailyBar = 15 * PriceRecordLength + 9 * BarBytes;  // ring position 150
constexpr std::size_t NewestWeeklyBar = 30 * PriceRecordLength + 9 * BarBytes;
// Slots count from 1 and take 10 bytes each: 23 of them precede slot 24, which starts at byte 230.
// Month and day take the first two bytes, a balance follows at +2.
constexpr std::size_t NewestMarginEntry = 23 * 10;                             // slot 24

constexpr const char* EditMenuName = "編集";

// Three stocks with price files, the second without weekly bars and margin balances.
struct ThreeStocks : MaintenanceHome {
    ThreeStocks() {
        WriteMaster({{"1301", "銘柄1"}, {"1302", "銘柄2", 0, 0}, {"1303", "銘柄3"}});
        // The second stock gets a price file too, so that finding it unchanged proves the stock
        // was skipped and not that its file was absent.
        for (const char* code : {"1301", "1302", "1303"}) WritePriceFile(code);
    }
    ByteList Field(int RC, int offset, int width) const {
        return Slice(MasterRecordBytes(RC), static_cast<std::size_t>(offset), static_cast<std::size_t>(width));
    }
    ByteList Price(const char* code, std::size_t at, std::size_t n) const { return Slice(FileBytes(PriceFile(code)), at, n); }
};

TEST(LastUpdateDates, MenuShowsItsChoices) {
    ThreeStocks h;
    // With no keys the run ends where the menu first waits for one, leaving the menu on the
    // screen.
    h.Run("", ChangeLastUpdateDates);
    EXPECT_SHOWS(h, 17, 2, "★ データディスクの最終登録日を統一更新します");
    EXPECT_EQ(h.CellAt(17, 2).fg, 6);
    EXPECT_SHOWS(h, 30, 5, "登録件数 =    3");
    EXPECT_SHOWS(h, 24, 8, "1)   日足株価  更新日付変更");
    EXPECT_SHOWS(h, 24, 10, "2)   週足株価  更新日付変更");
    EXPECT_SHOWS(h, 24, 12, "3)   業績データ更新日付変更");
    EXPECT_SHOWS(h, 24, 14, "4)   信用データ更新日付変更");
    EXPECT_SHOWS(h, 24, 18, "[Esc]でメニューにもどる");
}

TEST(LastUpdateDates, EscGoesToTheEditMenuAndOtherKeysAreIgnored) {
    ThreeStocks h;
    // Neither x nor 5 is a choice; both must be swallowed for [Esc] still to reach the menu.
    h.Run("x5{Esc}", ChangeLastUpdateDates);
    EXPECT_SHOWS(h, 58, 3, EditMenuName);
}

TEST(LastUpdateDates, TheChosenLineAndThePromptsShow) {
    ThreeStocks h;
    h.Run("1", ChangeLastUpdateDates);
    EXPECT_EQ(h.CellAt(24, 8).fg, 3);
    EXPECT_SHOWS(h, 18, 18, "日足更新日の指定 (例 60515 or 61028) ⇒ ");
    // The eight wide characters before the example fill columns 18 to 33 and a blank follows, so
    // colour 4 is checked at the opening bracket.
    EXPECT_EQ(h.CellAt(35, 18).fg, 4);
    h.Run("1" "60515{Enter}", ChangeLastUpdateDates);
    EXPECT_SHOWS(h, 18, 20, "変更開始登録番号（ CR=1 ） ⇒ ");
    EXPECT_EQ(h.CellAt(18, 20).fg, 5);
}

TEST(LastUpdateDates, DailyDatesEveryStockFromTheStartNumber) {
    ThreeStocks h;
    // The empty second entry takes the default start number, 1.
    h.Run("1" "60515{Enter}" "{Enter}", ChangeLastUpdateDates);
    for (int RC = 1; RC <= 3; ++RC) {
        // Spelled out so that the encoding is checked independently of Mbf: 60515 is EC63 in hex,
        // the sign bit replaces the leading 1 (EC becomes 6C), and the exponent byte 90 comes
        // last.
        EXPECT_EQ(h.Field(RC, mf::DT.offset, 4), (ByteList{0x00, 0x63, 0x6C, 0x90})) << RC;
        EXPECT_EQ(h.Field(RC, mf::WDT.offset, 4), Mbf(250530)) << RC;
        // The table in memory must follow the file, since both hold the date.
        EXPECT_FLOAT_EQ(h.P().tables.attr.DT(RC), 60515);
    }
    for (const char* code : {"1301", "1302", "1303"}) {
        // Low byte first, 0x96 is 150, the position of the bar checked next.
        EXPECT_EQ(h.Price(code, SIND_OFFSET, 2), (ByteList{0x96, 0x00})) << code;
        EXPECT_EQ(h.Price(code, NewestDailyBar, 4), Mbf(60515)) << code;
    }
    // the progress of the last stock, then the list and its end prompt
    EXPECT_SHOWS(h, 4, 0, "登録銘柄リスト");
    EXPECT_SHOWS(h, 20, 23, "登録銘柄の確認が終われば CR を押して下さい");
}

TEST(LastUpdateDates, AStartNumberLeavesTheStocksBeforeIt) {
    ThreeStocks h;
    // Start number 0 is refused and asked again; 2 is then accepted.
    h.Run("1" "60515{Enter}" "0{Enter}2{Enter}", ChangeLastUpdateDates);
    EXPECT_EQ(h.Field(1, mf::DT.offset, 4), Mbf(250601));
    EXPECT_EQ(h.Field(2, mf::DT.offset, 4), Mbf(60515));
    EXPECT_EQ(h.Field(3, mf::DT.offset, 4), Mbf(60515));
}

TEST(LastUpdateDates, DatesOutsideTheirRangeAreAskedAgain) {
    struct Case {
        const char* keys;
        float stored;
    };
    // A refused entry must leave the date prompt standing, or the next entry would answer the
    // start number and the stored date would differ. Both ends, 101 and 291231, are accepted; 100,
    // 291232, a fraction, letters and an empty entry are not.
    for (const Case& c : {Case{"1" "100{Enter}291232{Enter}{Enter}abc{Enter}101{Enter}{Enter}", 101},
                          Case{"1" "291231{Enter}{Enter}", 291231},
                          Case{"1" "60515.5{Enter}60516{Enter}{Enter}", 60516},
                          Case{"3" "{Enter}99{Enter}61028{Enter}{Enter}", 61028}}) {
        ThreeStocks h;
        h.Run(c.keys, ChangeLastUpdateDates);
        const int offset = c.keys[0] == '3' ? mf::MED.offset : mf::DT.offset;
        EXPECT_EQ(h.Field(1, offset, 4), Mbf(c.stored)) << c.keys;
    }
}

TEST(LastUpdateDates, WeeklyDatesOnlyWeeklyStocksAndListsTheirWeeklyDates) {
    ThreeStocks h;
    // The first {Enter} is an empty date, which is asked again.
    h.Run("2" "{Enter}60127{Enter}" "{Enter}", ChangeLastUpdateDates);
    EXPECT_EQ(h.Field(1, mf::WDT.offset, 4), Mbf(60127));
    EXPECT_EQ(h.Field(3, mf::WDT.offset, 4), Mbf(60127));
    EXPECT_EQ(h.Field(2, mf::WDT.offset, 4), Mbf(250530));  // not weekly-managed
    EXPECT_EQ(h.Field(1, mf::DT.offset, 4), Mbf(250601));   // the daily date stays
    EXPECT_EQ(h.Price("1301", NewestWeeklyBar, 4), Mbf(60127));
    EXPECT_EQ(h.Price("1301", SINW_OFFSET, 2), (ByteList{0x96, 0x00}));
    EXPECT_EQ(h.Price("1302", NewestWeeklyBar, 4), Mbf(250150));
    EXPECT_FLOAT_EQ(h.P().tables.attr.DT(1), 250601);
    EXPECT_FLOAT_EQ(h.P().tables.attr.WDT(1), 60127);
    // the list shows the weekly stocks with the letter W and the new weekly month and day
    EXPECT_SHOWS(h, 0, 2, "   11301W銘柄1    ( 127)");
    // The skipped stock leaves no gap: number 3 takes the second row but keeps its number. The
    // date shows without its year, 60127 as 127.
    EXPECT_SHOWS(h, 0, 3, "   31303W銘柄3    ( 127)");
}

TEST(LastUpdateDates, ResultsDatesEveryStockAndTouchesNoPriceFile) {
    ThreeStocks h;
    // Read before the run, as the comparison needs the bytes from before the change.
    const ByteList before = FileBytes(h.PriceFile("1301"));
    h.Run("3" "61028{Enter}" "{Enter}", ChangeLastUpdateDates);
    for (int RC = 1; RC <= 3; ++RC) EXPECT_EQ(h.Field(RC, mf::MED.offset, 4), Mbf(61028)) << RC;
    EXPECT_EQ(FileBytes(h.PriceFile("1301")), before);
    EXPECT_SHOWS(h, 0, 2, "   11301D銘柄1    (1028)");
}

TEST(LastUpdateDates, MarginDatesTheNewestEntryOfMarginStocks) {
    ThreeStocks h;
    const ByteList untouched = FileBytes(h.PriceFile("1302"));
    // Three entries are refused first: one without a comma, month 13 and day 32.
    h.Run("4" "514{Enter}13,1{Enter}5,32{Enter}5,14{Enter}" "{Enter}", ChangeLastUpdateDates);
    for (const char* code : {"1301", "1303"}) {
        EXPECT_EQ(h.Price(code, NewestMarginEntry, 2), (ByteList{0x05, 0x0E})) << code;
        EXPECT_EQ(h.Price(code, NewestMarginEntry + 2, 4), Mbf(0.5f)) << code;  // the balance as stored
        // The entry one slot earlier still reads 4/23, so only the newest is dated.
        EXPECT_EQ(h.Price(code, NewestMarginEntry - 10, 2), (ByteList{0x04, 0x17})) << code;
    }
    EXPECT_EQ(FileBytes(h.PriceFile("1302")), untouched);
    EXPECT_SHOWS(h, 4, 0, "信用登録銘柄リスト");
    EXPECT_SHOWS(h, 0, 2, "   11301D銘柄1    ( 5/14)");
    EXPECT_SHOWS(h, 0, 3, "   31303D銘柄3    ( 5/14)");
}

TEST(LastUpdateDates, AStockWithoutAPriceFileIsPassedOver) {
    MaintenanceHome h;
    h.WriteMaster(test::Stocks(3));
    h.WritePriceFile("1301");
    h.WritePriceFile("1303");
    // Choice 3 is left out because it touches no price file. Without a price file the master
    // record keeps its dates as well, and the loop still goes on to stock 3.
    for (const char* choice : {"1" "60515{Enter}{Enter}", "2" "60127{Enter}{Enter}", "4" "5,14{Enter}{Enter}"})
        h.Run(choice, ChangeLastUpdateDates);
    EXPECT_FALSE(fs::exists(h.PriceFile("1302")));
    EXPECT_EQ(Slice(h.MasterRecordBytes(2), mf::DT.offset, 4), Mbf(250601));
    EXPECT_EQ(Slice(h.MasterRecordBytes(2), mf::WDT.offset, 4), Mbf(250530));
    EXPECT_EQ(Slice(h.MasterRecordBytes(3), mf::DT.offset, 4), Mbf(60515));
}

// The loops run alone, as the choice runs them after its prompts, to see their progress lines.
TEST(LastUpdateDates, TheProgressShowsEachStockWithItsOldAndNewDate) {
    struct Case {
        DateKind kind;
        void (*loop)(Program&);
        const char* stock;
        const char* dates;
    };
    // The weekly line has a blank where the others show D, although W_s is W.
    for (const Case& c : {Case{DateKind::Daily, ChangeDailyDates, "   1: 7203D トヨタ自", "(250601) ⇒ ( 60515)"},
                          Case{DateKind::Weekly, ChangeWeeklyDates, "   1: 7203  トヨタ自", "(250530) ⇒ ( 60515)"},
                          Case{DateKind::Results, ChangeResultsDates, "   1: 7203D トヨタ自", "(250331) ⇒ ( 60515)"},
                          Case{DateKind::Margin, ChangeMarginDates, "   1: 7203D トヨタ自", "( 4/24) ⇒ ( 5/14)"}}) {
        MaintenanceHome h;
        h.WriteMaster({{"7203", "トヨタ自"}});
        h.WritePriceFile("7203");
        // Brings the program up to the menu; the fields set below stand in for the prompts'
        // answers.
        h.Run("", ChangeLastUpdateDates);
        DateChangeRun& run = h.P().maintenance.dates;
        run.kind = c.kind;
        run.W_s = c.kind == DateKind::Weekly ? "W" : "D";
        // Margin dates are split, the day in ND and the month in NM, giving 5/14; the other kinds
        // hold the whole date in ND.
        run.ND = c.kind == DateKind::Margin ? 14 : 60515;
        run.NM = 5;
        run.SND = 1;
        c.loop(h.P());
        EXPECT_SHOWS(h, 30, 20, c.stock);
        EXPECT_EQ(h.CellAt(36, 20).fg, 4);
        // The number and colon fill columns 30 to 35, the code starts at 36 and the name at 42.
        EXPECT_EQ(h.CellAt(42, 20).fg, 5);
        EXPECT_SHOWS(h, 29, 22, c.dates);
        EXPECT_EQ(h.CellAt(30, 22).fg, 5);
        EXPECT_EQ(h.CellAt(42, 22).fg, 6);
    }
}

// 61 weekly-managed stocks: the first page holds 60, column by column.
TEST(LastUpdateDates, TheListPagesBySixty) {
    MaintenanceHome h;
    h.WriteMaster(test::Stocks(61));
    h.Run("3" "61028{Enter}" "{Enter}", ChangeLastUpdateDates);
    EXPECT_SHOWS(h, 0, 2, "   11301D");
    EXPECT_SHOWS(h, 0, 21, "  201320D");
    // Twenty rows a column, 27 cells apart: stock 21 heads the second column and stock 60 ends the
    // third.
    EXPECT_SHOWS(h, 27, 2, "  211321D");
    EXPECT_SHOWS(h, 54, 21, "  601360D");
    EXPECT_SHOWS(h, 24, 23, "メニュー=[9]    後続リスト= CR  ");
    EXPECT_EQ(h.CellAt(52, 23).fg, 4);
    h.Run("3" "61028{Enter}" "{Enter}" "x", ChangeLastUpdateDates);
    EXPECT_SHOWS(h, 0, 2, "  611361D");
    // Row 3 held stock 2 on the first page, so a blank here shows that the old page was cleared.
    EXPECT_SHOWS(h, 0, 3, "                         ");
    EXPECT_SHOWS(h, 20, 23, "登録銘柄の確認が終われば CR を押して下さい");
    // On the last page any key leaves for the edit menu; on the first, 9 does so at once.
    h.Run("3" "61028{Enter}" "{Enter}" "x" "x", ChangeLastUpdateDates);
    EXPECT_SHOWS(h, 58, 3, EditMenuName);
    h.Run("3" "61028{Enter}" "{Enter}" "9", ChangeLastUpdateDates);
    EXPECT_SHOWS(h, 58, 3, EditMenuName);
}

TEST(LastUpdateDates, TheListHeaderCountsTheStocksAndTheRoomLeft) {
    ThreeStocks h;
    h.Run("3" "61028{Enter}" "{Enter}", ChangeLastUpdateDates);
    EXPECT_SHOWS(h, 22, 0, "登録件数=    3");
    EXPECT_SHOWS(h, 39, 0, "残登録可能件数=  5997");
    EXPECT_EQ(h.P().app.E3_s, "C:");
}

}  // namespace
}  // namespace zen
