#include <gtest/gtest.h>

#include <string>

#include "registration_fixture.h"

namespace zen::test {
namespace {

constexpr const char* FullMessage = "登録件数が6000に達しています. 確認=[SPC]";

class FullMaster : public ::testing::TestWithParam<int> {};

// A master that holds IDX stocks has no free record: a new stock is refused, and nothing is
// written, also where the file holds a record past IDX that the tables never loaded.
TEST_P(FullMaster, NewStockIsRefusedAndTheFileKept) {
    Registration s(Stocks(GetParam()));
    const std::vector<std::uint8_t> before = s.MasterBytes();
    EXPECT_FALSE(s.Keys("61{SPC}9999d{Enter}"));
    EXPECT_EQ(s.P().market.IX, IDX);
    EXPECT_SHOWS(s, 30, 22, FullMessage);
    EXPECT_EQ(s.Fg(30, 22), 5);
    EXPECT_SHOWS(s, 46, 0, "  残登録可能件数=     0");

    Registration t(Stocks(GetParam()));
    EXPECT_FALSE(t.Keys("61{SPC}9999d{Enter}x{Enter}"));
    EXPECT_SHOWS(t, 58, 3, "編集");
    EXPECT_EQ(t.MasterBytes(), before);
}

// Weekly management adds no record, so a full master still takes it.
TEST_P(FullMaster, WeeklyAdditionStillReachesThePriceHistoryEntry) {
    Registration s(Stocks(GetParam()));
    const std::vector<std::uint8_t> before = s.MasterBytes();
    EXPECT_FALSE(s.Keys("61{SPC}1310w{Enter}"));
    EXPECT_SHOWS(s, 10, 0, "登録データ入力    No.1310w 銘柄10");
    EXPECT_EQ(s.P().market.RC, 10);
    EXPECT_EQ(s.MasterBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Records, FullMaster, ::testing::Values(6000, 6001));

TEST(FullMaster, OneBelowTheLimitStillRegisters) {
    Registration s(Stocks(5999));
    EXPECT_FALSE(s.Keys("61{SPC}9999d{Enter}"));
    EXPECT_SHOWS(s, 4, 3, "コード番号 = 9999D");
    EXPECT_EQ(s.P().market.RC, 6000);
}

}  // namespace
}  // namespace zen::test
