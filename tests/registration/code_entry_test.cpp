#include <gtest/gtest.h>

#include <string>

#include "registration_fixture.h"

namespace zen::test {
namespace {

// The code prompt waits again, with nothing in row 22 and an empty field.
void ExpectPromptAgain(const Registration& s) {
    EXPECT_EQ(s.Text(22), "");
    EXPECT_EQ(s.Text(23), std::string(16, ' ') + "登録銘柄コード番号入力 (例 9876W 終了=CR)⇒");
}

TEST(CodeEntry, PromptShowsItsPartsInTheirColours) {
    Registration s;  // an empty master: no list, the prompt at once
    EXPECT_FALSE(s.Keys("61"));
    EXPECT_SHOWS(s, 16, 23, CodePrompt);
    EXPECT_EQ(s.Fg(16, 23), 7);
    EXPECT_EQ(s.Fg(24, 23), 4);   // コード番号
    EXPECT_EQ(s.Fg(34, 23), 7);   // 入力
    EXPECT_EQ(s.Fg(43, 23), 4);   // 9876W
    EXPECT_EQ(s.Fg(54, 23), 4);   // CR
    EXPECT_EQ(s.Fg(56, 23), 7);
}

TEST(CodeEntry, NewCodeWithDOpensTheFormShowingTheCodeAndD) {
    for (const char* entry : {"1234d", "1234D"}) {
        Registration s;
        EXPECT_FALSE(s.Keys(std::string("61") + entry + "{Enter}"));
        EXPECT_SHOWS(s, 4, 3, "コード番号 = 1234D");
        EXPECT_EQ(s.Fg(17, 3), 4);
        EXPECT_SHOWS(s, 26, 2, "☆☆　新規銘柄の登録　☆☆");
        EXPECT_SHOWS(s, 3, 5, "0.新規登録銘柄名 ⇒ ");
        EXPECT_EQ(s.P().market.IX, 1);  // the form has taken the next number
        EXPECT_EQ(s.P().market.RC, 1);
    }
}

TEST(CodeEntry, LowerCaseAIsRefusedWithItsMessageAndUpperCaseTaken) {
    Registration s;
    EXPECT_FALSE(s.Keys("61123ad{Enter}"));
    EXPECT_SHOWS(s, 63, 22, "A は大文字");
    EXPECT_EQ(s.Fg(63, 22), 5);
    EXPECT_EQ(s.P().market.IX, 0);

    Registration t;
    EXPECT_FALSE(t.Keys("61123AD{Enter}"));
    EXPECT_SHOWS(t, 4, 3, "コード番号 = 123AD");
}

// Anything that is not a stock code and a management letter is asked for again without a word:
// short entries, other letters, and codes that name no price folder of their own.
TEST(CodeEntry, OtherEntriesAreAskedAgainSilently) {
    for (const char* entry : {"1234", "1234X", "12A4d", "ABCDd", "123-d", "1 34d", "ABCDw"}) {
        Registration s;
        EXPECT_FALSE(s.Keys(std::string("61") + entry + "{Enter}")) << entry;
        ExpectPromptAgain(s);
        EXPECT_EQ(s.P().market.IX, 0) << entry;
    }
}

TEST(CodeEntry, WeeklyOnlyIsRefusedForAnUnregisteredCode) {
    Registration s;
    EXPECT_FALSE(s.Keys("611234W{Enter}"));
    EXPECT_SHOWS(s, 30, 22, "週足単独登録はできません. 確認=[SPC]");
    EXPECT_EQ(s.Fg(30, 22), 5);
    // Any key: the message goes and the prompt is asked again.
    Registration t;
    EXPECT_FALSE(t.Keys("611234w{Enter}x"));
    ExpectPromptAgain(t);
}

// The message of a refused code stands over what an earlier check left in row 22.
TEST(CodeEntry, RefusalClearsTheLowerCaseMessage) {
    Registration s;
    EXPECT_FALSE(s.Keys("61123ad{Enter}1234w{Enter}"));
    EXPECT_EQ(s.Text(22), std::string(30, ' ') + "週足単独登録はできません. 確認=[SPC]");
}

TEST(CodeEntry, RegisteredCodesAreRefused) {
    std::vector<Stock> stocks = Stocks(3);
    stocks[1].weekly = true;  // 1302 keeps weekly bars already
    for (const char* entry : {"1301d", "1301D", "1302d", "1302W", "1302w"}) {
        Registration s(stocks);
        EXPECT_FALSE(s.Keys(std::string("61{SPC}") + entry + "{Enter}")) << entry;
        EXPECT_SHOWS(s, 30, 22, "その銘柄は登録済みです. 確認=[SPC]");
        EXPECT_EQ(s.P().registration.FGC, 0);
        EXPECT_EQ(s.P().market.IX, 3);
    }
    Registration s(stocks);
    EXPECT_FALSE(s.Keys("61{SPC}1301d{Enter}{SPC}"));
    ExpectPromptAgain(s);
}

TEST(CodeEntry, EmptyEntryRightAfterOneLeavesTheMasterAsItWas) {
    Registration s(Stocks(3));
    const std::vector<std::uint8_t> before = s.MasterBytes();
    EXPECT_FALSE(s.Keys("61{SPC}{Enter}"));
    EXPECT_SHOWS(s, 58, 3, "編集");
    EXPECT_EQ(s.MasterBytes(), before);

    Registration empty;
    EXPECT_FALSE(empty.Keys("61{Enter}"));
    EXPECT_SHOWS(empty, 58, 3, "編集");
    EXPECT_TRUE(empty.MasterBytes().empty());
}

// A registered stock managed daily, typed with "W", goes straight to the price-history entry and
// its choice between the build from daily bars and typing; abandoned, the master is reloaded and
// the weekly flag set in memory goes with the reload.
TEST(CodeEntry, WeeklyAdditionReachesThePriceHistoryEntry) {
    Registration s(Stocks(3));
    const std::vector<std::uint8_t> before = s.MasterBytes();
    EXPECT_FALSE(s.Keys("61{SPC}1302w{Enter}"));
    EXPECT_SHOWS(s, 10, 0, "登録データ入力    No.1302w 銘柄2");
    EXPECT_SHOWS(s, 10, 2, "[1]  日足から週足を自動作成　　[2]  新規に手入力");
    EXPECT_EQ(s.P().registration.DDW, 1);
    EXPECT_EQ(s.P().registration.FGC, 1);
    EXPECT_EQ(s.P().tables.attr.DWW(2), 1);
    EXPECT_EQ(s.P().registration.CC_s, "1302");

    Registration t(Stocks(3));
    EXPECT_FALSE(t.Keys("61{SPC}1302w{Enter}2{Enter}{Esc}"));
    EXPECT_SHOWS(t, 58, 3, "編集");
    EXPECT_EQ(t.P().tables.attr.DWW(2), 0);
    EXPECT_EQ(t.MasterBytes(), before);
}

}  // namespace
}  // namespace zen::test
