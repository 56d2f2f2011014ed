#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "registration/registration_list.h"
#include "registration_fixture.h"
#include "store/master_record.h"

namespace zen::test {
namespace {

constexpr const char* ShortKeys = "新規登録=[SPC]       終了:メニュー=[9]";
constexpr const char* FirstPageKeys = "終了=[9]   新規登録=[SPC]   頁指定=[1]   次頁= CR";
constexpr const char* MiddlePageKeys = "終了=[9]   新規登録=[SPC]   頁指定=[1]   前頁=[BS]   次頁=CR";
constexpr const char* LastPageKeys = "終了=[9]    頁指定=[1]    前頁=[BS]    新規登録=[SPC]";

TEST(RegistrationList, HundredStocksAreOnePageWithTheShortKeyLine) {
    Registration s(Stocks(100));
    EXPECT_FALSE(s.Keys("61"));
    EXPECT_SHOWS(s, 2, 0, "銘柄リスト(黄番号は週足管理)  登録件数=  100  残登録可能件数=  5900");
    EXPECT_EQ(s.Fg(2, 0), 7);
    EXPECT_EQ(s.Fg(12, 0), 5);
    EXPECT_EQ(s.Fg(13, 0), 6);
    EXPECT_EQ(s.Fg(33, 0), 7);
    EXPECT_EQ(s.Fg(50, 0), 6);
    EXPECT_SHOWS(s, 71, 0, "p 1/ 1");
    EXPECT_SHOWS(s, 20, 23, ShortKeys);
    EXPECT_SHOWS(s, 0, 2, "   1.1301D銘柄1 ");
    EXPECT_SHOWS(s, 16, 2, "  21.1321D銘柄21");
    EXPECT_SHOWS(s, 64, 21, " 100.1400D銘柄10");  // names are cut to six bytes
    // The rules under the head and over the key line.
    for (int y : {24, 27, 503}) EXPECT_EQ(s.Pixel(400, y), 1) << y;
    EXPECT_EQ(s.Pixel(400, 30), 0);
}

TEST(RegistrationList, WeeklyStocksHaveTheirNumberInYellow) {
    std::vector<Stock> stocks = Stocks(2);
    stocks[1].weekly = true;
    Registration s(stocks);
    EXPECT_FALSE(s.Keys("61"));
    EXPECT_EQ(s.Fg(3, 2), 5);
    EXPECT_EQ(s.Fg(3, 3), 6);
    EXPECT_EQ(s.Fg(5, 3), 4);  // the code
    EXPECT_EQ(s.Fg(9, 3), 4);  // its "D"
    EXPECT_EQ(s.Fg(10, 3), 7);
}

TEST(RegistrationList, HundredAndOneStocksAreTwoPages) {
    Registration s(Stocks(101));
    EXPECT_FALSE(s.Keys("61"));
    EXPECT_SHOWS(s, 71, 0, "p 1/ 2");
    EXPECT_SHOWS(s, 16, 23, FirstPageKeys);
    EXPECT_EQ(s.Fg(64, 23), 4);

    Registration t(Stocks(101));
    EXPECT_FALSE(t.Keys("61{BS}{Enter}"));  // page 1 ignores [BS]
    EXPECT_SHOWS(t, 71, 0, "p 2/ 2");
    EXPECT_SHOWS(t, 0, 2, " 101.1401D銘柄10");
    EXPECT_EQ(t.Text(3), "");
    EXPECT_SHOWS(t, 16, 23, LastPageKeys);

    Registration u(Stocks(101));
    EXPECT_FALSE(u.Keys("61{Enter}{BS}"));
    EXPECT_SHOWS(u, 71, 0, "p 1/ 2");
    EXPECT_SHOWS(u, 0, 3, "   2.1302D銘柄2 ");
}

TEST(RegistrationList, LaterPagesOfALongListHaveTheMiddleKeyLine) {
    Registration s(Stocks(250));
    EXPECT_FALSE(s.Keys("61{Enter}"));
    EXPECT_SHOWS(s, 71, 0, "p 2/ 3");
    EXPECT_SHOWS(s, 8, 23, MiddlePageKeys);
}

TEST(RegistrationList, PageNumberIsAskedUntilItIsAPageOfTheList) {
    for (const char* entry : {"0", "4", "-1", "1.5", "", "2*"}) {
        Registration s(Stocks(250));
        EXPECT_FALSE(s.Keys(std::string("611") + entry + "{Enter}")) << entry;
        EXPECT_SHOWS(s, 14, 23, "希望ページを 1 -  3 までの数値で指定して下さい ⇒ ");
        EXPECT_EQ(s.Fg(26, 23), 5);
    }
    Registration s(Stocks(250));
    EXPECT_FALSE(s.Keys("6113{Enter}"));
    EXPECT_SHOWS(s, 71, 0, "p 3/ 3");
    EXPECT_SHOWS(s, 0, 2, " 201.1501D");
    EXPECT_EQ(s.Showing(48, 2, "     "), "     ");  // the page drawn alone on the cleared list
}

TEST(RegistrationList, RoomShownIsWhatTheDriveHoldsAndTheMasterTakes) {
    Registration s(Stocks(3));
    s.rt.home.LimitFreeSpace(6 * 51);
    EXPECT_FALSE(s.Keys("61"));
    EXPECT_SHOWS(s, 46, 0, "  残登録可能件数=    50");

    Registration t(Stocks(3));
    t.rt.home.LimitFreeSpace(6 * 100000);
    EXPECT_FALSE(t.Keys("61"));
    EXPECT_SHOWS(t, 46, 0, "  残登録可能件数=  5997");
}

TEST(RegistrationList, NineBeforeAnyRegistrationLeavesTheMasterUntouched) {
    Registration s(Stocks(5));
    const std::vector<std::uint8_t> before = s.MasterBytes();
    EXPECT_FALSE(s.Keys("619"));
    EXPECT_SHOWS(s, 58, 3, "編集");
    EXPECT_EQ(s.MasterBytes(), before);

    // Several pages: a word first, then any key.
    Registration t(Stocks(150));
    const std::vector<std::uint8_t> longBefore = t.MasterBytes();
    EXPECT_FALSE(t.Keys("619"));
    EXPECT_SHOWS(t, 24, 23, "確認が終われば CR を押して下さい");
    EXPECT_EQ(t.Fg(39, 23), 4);
    EXPECT_FALSE(t.Keys("619x"));
    EXPECT_SHOWS(t, 58, 3, "編集");
    EXPECT_EQ(t.MasterBytes(), longBefore);
}

// Three codes registered out of order, each in another market: leaving the list sorts the codes
// and rewrites the master in their order, every stock in the market of its directory.
TEST(RegistrationList, LeavingAfterRegistrationsRewritesTheMasterInCodeOrder) {
    Registration s(Stocks(3));
    FormInput f;
    f.market = "3";
    EXPECT_FALSE(s.Keys("61{SPC}" + RegisterKeys("9000d", f) + "{SPC}" + RegisterKeys("5000d", f) +
                        "{SPC}" + RegisterKeys("2000d", f) + "9"));
    EXPECT_SHOWS(s, 58, 3, "編集");
    ASSERT_EQ(s.MasterRecords(), 6);
    const char* order[] = {"1301", "1302", "1303", "2000", "5000", "9000"};
    for (int RC = 1; RC <= 6; ++RC) {
        zen::MasterRecordBytes bytes = s.Record(RC);
        StockMasterRecord r(bytes);
        EXPECT_EQ(r.Get(mf::CODE), order[RC - 1]) << RC;
        EXPECT_EQ(r.Get(mf::SHIJO), 1) << RC;
    }
    const std::filesystem::path scratch = s.Market() / "ECONO.SRT";
    EXPECT_TRUE(!std::filesystem::exists(scratch) || std::filesystem::file_size(scratch) == 0);
    // The edit menu has opened and loaded the rewritten master.
    EXPECT_TRUE(s.P().flags.FGF);
    EXPECT_EQ(s.P().tables.index.CD(1, 4), "2000");
}

// A single record is in code order already: no rewrite (which would stamp the market).
TEST(RegistrationList, OneRecordIsNotRewritten) {
    Registration s;
    FormInput f;
    f.market = "3";
    EXPECT_FALSE(s.Keys("61" + RegisterKeys("9000d", f) + "9"));
    EXPECT_SHOWS(s, 24, 23, "確認が終われば CR を押して下さい");
    ASSERT_EQ(s.MasterRecords(), 1);
    zen::MasterRecordBytes bytes = s.Record(1);
    EXPECT_EQ(StockMasterRecord(bytes).Get(mf::SHIJO), 3);
}

// After a registration with its price history in a market of more than 70 stocks, the list shows
// the last 71 and asks whether to go on.
TEST(RegistrationList, AfterASavedHistoryTheLastStocksAndThePostRegistrationPrompt) {
    Registration s(Stocks(80));
    EXPECT_FALSE(s.Keys("61"));  // the list as it is before any registration
    s.P().registration.FGT = 1;  // as a saved price history leaves it
    EXPECT_FALSE(s.Run("", ShowRegistrationList));
    EXPECT_EQ(s.P().registration.RG, 1);
    EXPECT_SHOWS(s, 0, 2, "  10.1310D");
    EXPECT_SHOWS(s, 48, 12, "  80.1380D");
    EXPECT_SHOWS(s, 20, 23, "新規登録継続=[SPC]       登録作業終了= CR");
    EXPECT_EQ(s.Fg(33, 23), 6);
    EXPECT_EQ(s.Fg(59, 23), 4);
    EXPECT_EQ(s.Text(0).find("p "), std::string::npos);  // no page counter

    // [SPC] goes on registering; Enter ends the work with the rewrite.
    EXPECT_FALSE(s.Run("{SPC}", ShowRegistrationList));
    EXPECT_SHOWS(s, 16, 23, CodePrompt);
    EXPECT_FALSE(s.Run("{Enter}", ShowRegistrationList));
    EXPECT_SHOWS(s, 58, 3, "編集");
    EXPECT_EQ(s.P().registration.FGT, 0);  // the edit menu clears it
    EXPECT_EQ(s.P().registration.RG, 0);
}

TEST(RegistrationStart, FullDiskShowsItsMessageUntilEnter) {
    Registration s(Stocks(3));
    s.rt.home.LimitFreeSpace(6);
    EXPECT_FALSE(s.Keys("61"));
    EXPECT_SHOWS(s, 28, 8, "データディスクが満杯です");
    EXPECT_EQ(s.Fg(28, 8), 5);
    EXPECT_SHOWS(s, 24, 12, "CR でメニューにもどります");
    EXPECT_EQ(s.Fg(24, 12), 4);
    EXPECT_EQ(s.Fg(27, 12), 7);
    EXPECT_FALSE(s.Keys("61x"));  // another key looks again: still full
    EXPECT_SHOWS(s, 28, 8, "データディスクが満杯です");
    EXPECT_FALSE(s.Keys("61{Enter}"));
    EXPECT_SHOWS(s, 58, 3, "編集");
}

TEST(RegistrationStart, RoomForOneStockIsEnough) {
    Registration s(Stocks(3));
    s.rt.home.LimitFreeSpace(12);
    EXPECT_FALSE(s.Keys("61"));
    EXPECT_SHOWS(s, 46, 0, "  残登録可能件数=     1");
}

}  // namespace
}  // namespace zen::test
