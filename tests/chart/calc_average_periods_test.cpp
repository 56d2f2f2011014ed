/*
 * Follows a change of the three moving-average periods from the typed text to the stored result.
 * ParseAveragePeriods reads short, medium and long periods or refuses the entry, and
 * SetAveragePeriods puts them in the daily or weekly settings. ChangeAveragePeriods is the prompt
 * on a drawn chart, which asks until an entry is accepted or empty and computes the chart again
 * after a change. The prompt tests therefore compare settings, chart state and master record, not
 * just the screen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "chart/list_fixture.h"
#include "chart/pipeline/chart_pipeline.h"
#include "chart/pipeline/program_inputs.h"
#include "chart/screens/average_periods.h"
#include "chart/screens/chart_entry.h"
#include "store/master_record.h"
#include "store/settings.h"

namespace zen {
namespace {

using test::ChartScreen;
using test::GeneratedStocks;
using test::WaveBars;

struct EntryCase {
    const char* name;
    const char* entry;
    // Empty means that the entry must be refused.
    std::optional<AveragePeriods> periods;
};

std::ostream& operator<<(std::ostream& os, const EntryCase& e) { return os << e.name; }

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<EntryCase>& c) { return c.param.name; }

class PeriodEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(PeriodEntry, ThreePeriodsFromOneToFifty) {
    const EntryCase& e = GetParam();
    const std::optional<AveragePeriods> got = ParseAveragePeriods(e.entry);
    ASSERT_EQ(got.has_value(), e.periods.has_value());
    // A refused entry has no periods to compare, and reading them from an empty optional would be
    // undefined.
    if (!got) return;
    EXPECT_EQ(got->S, e.periods->S);
    EXPECT_EQ(got->M, e.periods->M);
    EXPECT_EQ(got->L, e.periods->L);
}

// An entry needs two commas, and whatever follows a third is dropped. Each part is read as the
// number at its start, so "5x" gives 5 while "a" and an empty part give 0, which is below the
// minimum of 1. The upper limit is inclusive: 50 passes and 51 does not. Fractions are kept, not
// rounded.
INSTANTIATE_TEST_SUITE_P(
    Table, PeriodEntry,
    ::testing::Values(EntryCase{"Plain", "5,15,25", AveragePeriods{5, 15, 25}},
                      EntryCase{"OneComma", "5,15", std::nullopt},
                      EntryCase{"NoComma", "51525", std::nullopt},
                      EntryCase{"FourthIgnored", "5,15,25,30", AveragePeriods{5, 15, 25}},
                      EntryCase{"MediumTooLong", "5,60,25", std::nullopt},
                      EntryCase{"LongTooLong", "5,15,51", std::nullopt},
                      EntryCase{"Limits", "1,50,50", AveragePeriods{1, 50, 50}},
                      EntryCase{"Zero", "0,15,25", std::nullopt},
                      EntryCase{"Negative", "-5,15,25", std::nullopt},
                      EntryCase{"EmptyParts", ",,", std::nullopt},
                      EntryCase{"TextReadsAsZero", "a,15,25", std::nullopt},
                      EntryCase{"NumberAtTheStart", "5x,15,25y", AveragePeriods{5, 15, 25}},
                      EntryCase{"LeadingBlanks", " 5, 15, 25", AveragePeriods{5, 15, 25}},
                      EntryCase{"FractionAsTyped", "2.5,9,26", AveragePeriods{2.5f, 9, 26}}),
    CaseName);

TEST(PeriodChange, DailyOrWeeklyPeriodsByTheRing) {
    Settings s;
    // All six values differ from those set below, so a write to the wrong group would show.
    s.KMS = 5, s.KML = 13, s.MLL = 25, s.WMS = 4, s.WML = 9, s.WLL = 26;
    SetAveragePeriods(s, 1, {3, 6, 9});
    EXPECT_EQ(s.KMS, 3);
    EXPECT_EQ(s.KML, 6);
    EXPECT_EQ(s.MLL, 9);
    EXPECT_EQ(s.WMS, 4);
    // Ring 16 selects the weekly group, as ring 1 selects the daily one; the other group stays
    // untouched.
    SetAveragePeriods(s, 16, {7, 8, 10});
    EXPECT_EQ(s.WMS, 7);
    EXPECT_EQ(s.WML, 8);
    EXPECT_EQ(s.WLL, 10);
    EXPECT_EQ(s.KMS, 3);
}

// The prompt runs on the drawn chart of stock 1, as the chart tools call it.
struct PeriodPrompt : ::testing::Test {
    PeriodPrompt() : s(GeneratedStocks(10)) {
        // The bars must be on disk before the run below draws the chart from them.
        s.WritePriceFile("1301", WaveBars());
        EXPECT_FALSE(s.Run("{Enter}"));  // the chart, waiting for a chart key
    }
    ChartScreen s;
};

TEST_F(PeriodPrompt, AsksOnRow23) {
    EXPECT_FALSE(s.Run("", ChangeAveragePeriods));
    EXPECT_EQ(s.At(6, 23, 59), "移動平均期間変更(最長50 終了=CR  短,中,長期 例 5,15,25) ⇒ ");
    EXPECT_EQ(s.rt.console.At(6, 23).fg, 7);
}

TEST_F(PeriodPrompt, KestrovaModeAsksForItsEvaluationPeriods) {
    s.P().chart.MAVORT = 1;
    EXPECT_FALSE(s.Run("", ChangeAveragePeriods));
    // Sixteen columns hold these eight characters, as each is two columns wide.
    EXPECT_EQ(s.At(6, 23, 16), "計算評価期間変更");
}

TEST_F(PeriodPrompt, EmptyEntryLeavesEverythingAsItWas) {
    const Settings before = s.P().settings;
    // The record is compared byte for byte, so a change to any of its fields would be noticed.
    const std::vector<std::uint8_t> record = s.MasterRecordBytes(1);
    EXPECT_FALSE(s.Run("{Enter}", ChangeAveragePeriods));
    EXPECT_EQ(s.P().settings.KMS, before.KMS);
    EXPECT_EQ(s.P().settings.KML, before.KML);
    EXPECT_EQ(s.P().settings.MLL, before.MLL);
    EXPECT_EQ(s.MasterRecordBytes(1), record);
    EXPECT_EQ(s.At(7, 23, 7), "2)銘ﾘｽﾄ");  // back at the chart keys
}

// Refused entries ask again; the accepted periods are in force for the chart computed again and
// for every chart after it, and the master record holds what that computation stores.
TEST_F(PeriodPrompt, AcceptedPeriodsRecomputeTheChart) {
    // The first entry lacks a third period and the second has 60, above the limit, so only 3,6,9
    // is taken.
    EXPECT_FALSE(s.Run("5,15{Enter}5,60,25{Enter}3,6,9{Enter}", ChangeAveragePeriods));
    Program& p = s.P();
    EXPECT_EQ(p.settings.KMS, 3);
    EXPECT_EQ(p.settings.KML, 6);
    EXPECT_EQ(p.settings.MLL, 9);
    // The chart keeps its own short, medium and long periods, which have to follow the settings.
    EXPECT_EQ(p.chart.MSL, 3);
    EXPECT_EQ(p.chart.LL, 6);
    EXPECT_EQ(p.chart.LFL, 9);
    EXPECT_EQ(s.At(7, 23, 7), "2)銘ﾘｽﾄ");
    EXPECT_EQ(TakeChartInputs(p).MLL, 9);

    // The deviation from the 9-bar average, computed on its own.
    ChartState c;
    const std::vector<test::Bar> bars = WaveBars();
    // Bars are counted from 1, so index 0 is left out.
    for (int I = 1; I <= 150; ++I) {
        const test::Bar& b = bars[static_cast<std::size_t>(I)];
        c.bars.MD[I] = b.date, c.bars.O[I] = b.o, c.bars.H[I] = b.h, c.bars.L[I] = b.l;
        c.bars.F[I] = b.f, c.bars.D[I] = b.d;
    }
    float sum = 0;
    // Nine bars end at the newest one: 150 - 9 + 1 = 142.
    for (int I = 142; I <= 150; ++I) sum += c.bars.F[I];
    const float avg = std::floor(sum / 9);
    // Both the average and the percentage are rounded down, also below zero. With a sum of 9400
    // and a last close of 1000 the average is 1044, and -4.2 percent becomes -5.
    const float expected = std::floor((c.bars.F[150] - avg) * 100 / avg);
    // The value is read back from the master record, and as both sides are whole numbers they can
    // be compared exactly.
    EXPECT_EQ(ReadMasterRecord(s.rt.files, 1, 1).Get(mf::KAIRIL), expected);
}

}  // namespace
}  // namespace zen
