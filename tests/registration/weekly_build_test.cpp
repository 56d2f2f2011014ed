#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history_fixture.h"
#include "registration/weekly_build.h"
#include "store/master_record.h"

namespace zen::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Three stocks managed daily, 1301 and 1302 with the daily bars of IndexedBars.
class Build : public History {
public:
    Build() : History(Stocks(3)) {
        WritePriceFile("1301", IndexedBars());
        WritePriceFile("1302", IndexedBars());
    }
};

// Weeks of 5, 4 and 5 days, then an early end and the final confirmation.
const std::string ThreeWeeks = WeekKeys(5, 1125) + WeekKeys(4, 1118) + WeekKeys(5, 1111) + "{Enter}";
const std::string ThreeWeeksBuilt = ThreeWeeks + "{Enter}";

// The weekly bar of the daily bars S1 to S2 of IndexedBars.
Bar WeekOf(float date, int S1, int S2) {
    Bar w{date, 1000.f + S1, 1010.f + 2 * S2, 990.f - S2, 1005.f + S2, 0};
    for (int i = S1; i <= S2; ++i) w.d += 100.f + i;
    return w;
}

// Every byte of the record but the weekly fields the build writes.
Bytes WithoutWeeklyFields(const zen::MasterRecordBytes& r) {
    Bytes b(r.begin(), r.end());
    for (auto [offset, width] : {std::pair{mf::WDT.offset, 4}, {mf::WF0.offset, 4}, {mf::WD0.offset, 4},
                                 {mf::WSA.offset, 6}, {mf::DWW.offset, 2}, {mf::WMIN.offset, 4},
                                 {mf::WMAX.offset, 4}})
        std::fill_n(b.begin() + offset, width, std::uint8_t{0});
    return b;
}

TEST(WeeklyBuild, WeeksAreBuiltFromTheirDailyBarsAndTheOlderOnesFlat) {
    Build s;
    const PriceBytes before = s.PriceFile("1301");
    const zen::MasterRecordBytes record = s.Record(1);
    EXPECT_FALSE(s.Keys(WeeklyBuildKeys("1301") + ThreeWeeksBuilt));

    const PriceBytes f = s.PriceFile("1301");
    ASSERT_EQ(f.Records(), 31);
    EXPECT_EQ(f.Slice(0, 362), before.Slice(0, 362));
    EXPECT_EQ(f.Slice(362, 2), (Bytes{0x96, 0x00}));
    EXPECT_EQ(f.Slice(PriceRecordLength, 15 * PriceRecordLength), before.Slice(PriceRecordLength, 15 * PriceRecordLength));
    EXPECT_EQ(f.BarAt(WeeklyRing, 150), WeekOf(251125, 146, 150));
    EXPECT_EQ(f.BarAt(WeeklyRing, 149), WeekOf(251118, 142, 145));
    EXPECT_EQ(f.BarAt(WeeklyRing, 148), WeekOf(251111, 137, 141));
    const float mean = (1155.f + 1150.f + 1146.f) / 3.f;
    for (int i = 1; i <= 147; ++i) ASSERT_EQ(f.BarAt(WeeklyRing, i), (Bar{251111, mean, mean, mean, mean, 1})) << i;

    EXPECT_EQ(s.Field(1, mf::DWW.offset, 2), (Bytes{0x01, 0x00}));
    EXPECT_EQ(s.Get(1, mf::WDT), 251125);
    EXPECT_EQ(s.Get(1, mf::WF0), 1155);
    EXPECT_EQ(s.Get(1, mf::WD0), WeekOf(0, 146, 150).d);
    EXPECT_EQ(s.Get(1, mf::WSA), "    +5");
    EXPECT_EQ(s.Get(1, mf::WMAX), 1310);
    EXPECT_EQ(s.Get(1, mf::WMIN), 840);
    EXPECT_EQ(WithoutWeeklyFields(s.Record(1)), WithoutWeeklyFields(record));
    EXPECT_EQ(s.P().registration.weeks.NJ, 3);
    EXPECT_EQ(s.P().registration.FW, 2);
    // The list after a build starts at its first stock, the stock's number now in yellow.
    EXPECT_SHOWS(s, 0, 2, "   1.1301D銘柄1");
    EXPECT_EQ(s.Fg(3, 2), 6);
}

TEST(WeeklyBuild, GridShowsTheWeeksTypedAndTheFinalConfirmation) {
    Build s;
    EXPECT_FALSE(s.Keys(WeeklyBuildKeys("1301") + ThreeWeeks));
    EXPECT_SHOWS(s, 10, 2, "[1]  日足から週足を自動作成 ");
    EXPECT_EQ(s.Text(2), "          [1]  日足から週足を自動作成");
    EXPECT_SHOWS(s, 6, 4, "新しい方から週間立合日数と金曜／登録月日を入力");
    EXPECT_SHOWS(s, 5, 8, "(［Esc］で作業中止：入力データは破棄されます)");
    EXPECT_EQ(s.Text(10), "               1     2     3     4");
    EXPECT_EQ(s.Text(12), "    立合日数   5     4     5    中途登録");
    EXPECT_EQ(s.Text(14), "    登録月日  1125  1118  1111");
    EXPECT_EQ(s.Fg(15, 12), 5);
    EXPECT_EQ(s.Fg(20, 12), 5);
    EXPECT_SHOWS(s, 24, 23, "再入力 =[BS]     OK= CR");
    EXPECT_EQ(s.Fg(32, 23), 6);
    EXPECT_EQ(s.P().registration.weeks.NJ, 3);

    Build t;
    EXPECT_FALSE(t.Keys(WeeklyBuildKeys("1301") + "5" "1125{Enter}"));
    EXPECT_SHOWS(t, 39, 16, "再入力=[BS]  OK= CR");
}

// The eleventh week goes back to the first column, in the other colour, its old date blanked.
TEST(WeeklyBuild, EleventhWeekStartsTheColumnsAgainInTheOtherColour) {
    Build s;
    EXPECT_FALSE(s.Keys(WeeklyBuildKeys("1301") + Repeat(WeekKeys(1, 1101), 10) + "2"));
    EXPECT_SHOWS(s, 14, 10, "11");
    EXPECT_SHOWS(s, 14, 12, " 2 ");
    EXPECT_EQ(s.Fg(15, 12), 7);
    EXPECT_SHOWS(s, 14, 14, "    ");
    EXPECT_SHOWS(s, 20, 14, "1101");
}

class SameWeeks : public ::testing::TestWithParam<std::string> {};

// Refused days keys, empty dates, [BS] at a week's confirmation, [BS] at the final confirmation
// and a new grid, Enter at the first days key of a first build: the same weeks as typed once.
TEST_P(SameWeeks, AsTypedOnce) {
    Build once;
    EXPECT_FALSE(once.Keys(WeeklyBuildKeys("1301") + ThreeWeeksBuilt));
    Build s;
    EXPECT_FALSE(s.Keys(WeeklyBuildKeys("1301") + GetParam()));
    EXPECT_EQ(s.PriceFile("1301").b, once.PriceFile("1301").b);
    EXPECT_EQ(s.MasterBytes(), once.MasterBytes());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SameWeeks,
    ::testing::Values("0" "1125{Enter}6" "1125{Enter}x{Enter}1125{Enter}" + ThreeWeeksBuilt,
                      "{Enter}" + ThreeWeeksBuilt, "5" "1125{Enter}{BS}" + ThreeWeeksBuilt,
                      "3" "1201{Enter}{Enter}2" "1124{Enter}{Enter}{Enter}{BS}" + ThreeWeeksBuilt,
                      WeekKeys(5, 1125) + "4" "{Enter}1118{Enter}x{Enter}" + WeekKeys(5, 1111) + "{Enter}{Enter}"));

struct GridEnd {
    const char* name;
    std::string keys;
    int NJ;
};

class GridEnds : public ::testing::TestWithParam<GridEnd> {};

// Thirty weeks of 5 days are the 150 days: a 31st week is dropped, as is Enter at its days key;
// forty weeks are the most the tables hold, so the grid ends there.
TEST_P(GridEnds, AtTheFinalConfirmation) {
    Build s;
    EXPECT_FALSE(s.Keys(WeeklyBuildKeys("1301") + GetParam().keys));
    EXPECT_SHOWS(s, 24, 23, "再入力 =[BS]     OK= CR");
    EXPECT_EQ(s.P().registration.weeks.NJ, GetParam().NJ);
}

INSTANTIATE_TEST_SUITE_P(Weeks, GridEnds,
                         ::testing::Values(GridEnd{"DroppedWeek", Repeat(WeekKeys(5, 1101), 30) + WeekKeys(1, 1025), 30},
                                           GridEnd{"EnterAtWeek31", Repeat(WeekKeys(5, 1101), 30) + "{Enter}", 30},
                                           GridEnd{"FortyWeeks", Repeat(WeekKeys(1, 1101), 40), 40},
                                           GridEnd{"ManyDaysLeft", Repeat(WeekKeys(2, 1101), 40), 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WeeklyBuild, FortyOneDayWeeksAreTheNewestFortyDailyBars) {
    Build s;
    EXPECT_FALSE(s.Keys(WeeklyBuildKeys("1301") + Repeat(WeekKeys(1, 1101), 40) + "{Enter}"));
    const PriceBytes f = s.PriceFile("1301");
    for (int I = 1; I <= 40; ++I) EXPECT_EQ(f.BarAt(WeeklyRing, 151 - I), WeekOf(251101, 151 - I, 151 - I)) << I;
}

TEST(WeeklyBuild, WeeksTypedAcrossAYearEndTakeThePreviousYear) {
    struct Case {
        std::vector<int> ZZ;
        int year;
        std::vector<float> DM;
    };
    for (const Case& c : {Case{{105, 1229}, 26, {260105, 251229}},
                          Case{{1125, 1118, 1111}, 25, {251125, 251118, 251111}},
                          Case{{110, 105, 1229, 1222, 1215}, 26, {260110, 260105, 251229, 251222, 251215}},
                          Case{{105, 1229}, 0, {105, 991229}}}) {
        WeekDefinitions w;
        w.NJ = static_cast<int>(c.ZZ.size());
        for (int I = 1; I <= w.NJ; ++I) w.ZZ[I] = c.ZZ[static_cast<std::size_t>(I - 1)];
        DateBuildWeeks(w, c.year);
        for (int I = 1; I <= w.NJ; ++I) EXPECT_EQ(w.DM[I], c.DM[static_cast<std::size_t>(I - 1)]) << I;
    }
}

TEST(WeeklyBuild, WeekOfDecemberAfterAJanuaryWeekIsDatedInTheYearBefore) {
    Build s;
    std::vector<Bar> bars = IndexedBars();
    for (int i = 1; i <= 150; ++i) bars[static_cast<std::size_t>(i)].date = 260000 + i;
    s.WritePriceFile("1301", bars);
    EXPECT_FALSE(s.Keys(WeeklyBuildKeys("1301") + WeekKeys(2, 105) + WeekKeys(3, 1229) + "{Enter}{Enter}"));
    const PriceBytes f = s.PriceFile("1301");
    EXPECT_EQ(f.BarAt(WeeklyRing, 150).date, 260105);
    EXPECT_EQ(f.BarAt(WeeklyRing, 149).date, 251229);
    EXPECT_EQ(f.BarAt(WeeklyRing, 1).date, 251229);
}

// A stock registered with the skip has no daily bars: it is told so, nothing is written.
TEST(WeeklyBuild, StockWithoutDailyBarsIsToldSoAndNothingWritten) {
    Build s;
    const Bytes master = s.MasterBytes();
    EXPECT_FALSE(s.Keys(WeeklyBuildKeys("1303") + ThreeWeeksBuilt));
    EXPECT_SHOWS(s, 10, 12, "銘柄 1303 の日足データがありません");
    EXPECT_SHOWS(s, 10, 14, "確認=[SPC]");
    EXPECT_FALSE(s.HasPriceFile("1303"));

    Build t;
    EXPECT_FALSE(t.Keys(WeeklyBuildKeys("1303") + ThreeWeeksBuilt + "x{SPC}"));
    EXPECT_SHOWS(t, 58, 3, "編集");
    EXPECT_FALSE(t.HasPriceFile("1303"));
    EXPECT_EQ(t.MasterBytes(), master);
    EXPECT_EQ(t.P().tables.attr.DWW(3), 0);
}

// A second weekly addition in the same work takes the build without asking; Enter at its first
// days key repeats the weeks of the first build and saves without a confirmation.
TEST(WeeklyBuild, SecondBuildOfTheWorkCanRepeatTheWeeksOfTheFirst) {
    const std::string first = WeeklyBuildKeys("1301") + ThreeWeeksBuilt + "{SPC}1302w{Enter}";
    Build s;
    EXPECT_FALSE(s.Keys(first));
    EXPECT_EQ(s.Text(2), "          [1]  日足から週足を自動作成");

    Build t;
    EXPECT_FALSE(t.Keys(first + "{Enter}"));
    EXPECT_SHOWS(t, 0, 3, "   2.1302D銘柄2");
    EXPECT_EQ(t.Fg(3, 3), 6);
    EXPECT_EQ(t.P().registration.FWK, 1);
    EXPECT_EQ(t.P().registration.FW, 3);
    const PriceBytes one = t.PriceFile("1301"), two = t.PriceFile("1302");
    for (int i = 1; i <= 150; ++i) ASSERT_EQ(two.BarAt(WeeklyRing, i), one.BarAt(WeeklyRing, i)) << i;
    EXPECT_EQ(t.Get(2, mf::DWW), 1);

    // Once a build was repeated, a grid typed in the same work is built without the confirmation.
    Build u;
    EXPECT_FALSE(u.Keys(first + "{Enter}{SPC}1303w{Enter}" + WeekKeys(5, 1125) + "{Enter}"));
    EXPECT_SHOWS(u, 10, 12, "銘柄 1303 の日足データがありません");
}

TEST(WeeklyBuild, ChoiceIgnoresOtherKeysAndTwoTypesTheWeeklyHistory) {
    Build s;
    EXPECT_FALSE(s.Keys("61{SPC}1301w{Enter}3"));
    EXPECT_SHOWS(s, 10, 2, "[1]  日足から週足を自動作成　　[2]  新規に手入力");

    Build t;
    const PriceBytes before = t.PriceFile("1301");
    EXPECT_FALSE(t.Keys("61{SPC}1301w{Enter}2" + RowKeys("250605,850,900,840,870,5678") +
                        RowKeys("250530,860,950,800,900,100") + "{Enter}{Enter}"));
    const PriceBytes f = t.PriceFile("1301");
    EXPECT_EQ(f.Slice(0, 362), before.Slice(0, 362));
    EXPECT_EQ(f.Slice(PriceRecordLength, 15 * PriceRecordLength), before.Slice(PriceRecordLength, 15 * PriceRecordLength));
    EXPECT_EQ(f.BarAt(WeeklyRing, 150), (Bar{250605, 850, 900, 840, 870, 5678}));
    EXPECT_EQ(f.BarAt(WeeklyRing, 149), (Bar{250530, 860, 950, 800, 900, 100}));
    EXPECT_EQ(f.BarAt(WeeklyRing, 148), (Bar{250530, 875, 875, 875, 875, 1}));
    EXPECT_EQ(t.Get(1, mf::WDT), 250605);
    EXPECT_EQ(t.Get(1, mf::WMIN), 800);
    EXPECT_EQ(t.Get(1, mf::WMAX), 950);
    EXPECT_EQ(t.Get(1, mf::DWW), 1);
    EXPECT_EQ(t.Get(1, mf::WSA), "   -30");
    EXPECT_EQ(t.Get(1, mf::DT), 0);  // the daily fields are the stock's own
}

class Abandon : public ::testing::TestWithParam<std::string> {};

// [Esc] at a days key or at either confirmation: nothing written, the edit menu.
TEST_P(Abandon, BuildLeavesEverythingAsItWas) {
    Build s;
    const Bytes master = s.MasterBytes();
    const Bytes prices = s.PriceFile("1301").b;
    EXPECT_FALSE(s.Keys(WeeklyBuildKeys("1301") + GetParam()));
    EXPECT_SHOWS(s, 58, 3, "編集");
    EXPECT_EQ(s.MasterBytes(), master);
    EXPECT_EQ(s.PriceFile("1301").b, prices);
    EXPECT_EQ(s.P().tables.attr.DWW(1), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, Abandon,
                         ::testing::Values(std::string("{Esc}"), WeekKeys(5, 1125) + "{Esc}",
                                           std::string("5" "1125{Enter}{Esc}"), ThreeWeeks + "{Esc}"));

}  // namespace
}  // namespace zen::test
