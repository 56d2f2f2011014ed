/*
 * Checks the figures behind the holdings list, first for a single holding and then for a whole
 * file. ValueHolding gives amounts, gain and rate; ComputeHoldingAnnualRate spreads that rate over
 * the months held; EvaluateHoldings reads the file again and sums up. The Evaluation tests call
 * Book before Evaluate where they need holdings, since it writes the file and loads the table from
 * it.
 */
#include "portfolio/holdings_evaluation.h"

#include <gtest/gtest.h>

#include "runtime/files.h"
#include "holding_records.h"
#include "store/master_fixture.h"

namespace zen::test {
namespace {

// Year and month as one number, in the form the purchase months are stored in.
constexpr float May2026 = 2605;

void Fill(HoldingsTable& t, int n, const Holding& h) {
    t.NE(n) = h.buy;
    t.SU(n) = h.hundreds;
    t.FKK(n) = h.now;
    t.SKSG(n) = static_cast<float>(h.reduction);
    t.SURI(n) = static_cast<float>(h.shortSale);
    t.SNY(n) = static_cast<float>(h.margin);
    t.KAIT(n) = static_cast<float>(h.bought);
}

TEST(HoldingValue, AmountsGainAndRateOfEachKindOfHolding) {
    struct Case {
        const char* what;
        Holding h;
        float invested, value, gain, rate;
    };
    // Amounts are in units of 10,000 yen: 10 hundreds at 1,000 make 100, plus 0.105. The gain is
    // the difference times 0.983, so 10 gives 9.83, and the rate is 9.83 * 100 / 100.105 = 9.8197.
    // Free shares have nothing invested, so their gain is 0.9 of the whole value: 50.105 * 0.9 =
    // 45.0945.
    const Case cases[] = {
        {"cash", {}, 100.105f, 110.105f, 9.83f, 9.8197f},
        {"short sale", {.shortSale = 1, .margin = 1}, 100.105f, 110.105f, -9.83f, -9.8197f},
        {"margin", {.margin = 1}, 100.105f, 110.105f, 9.83f, 9.8197f},
        {"free shares", {.buy = 0, .now = 500}, 0, 50.105f, 45.0945f, 0},
        {"one share of 350,000 yen", {.buy = 3500, .hundreds = 0.01f, .now = 3600, .reduction = 2},
         35.105f, 36.105f, 0.983f, 2.8001f},
        {"reduced by one digit", {.buy = 350, .now = 360, .reduction = 1}, 350.105f, 360.105f, 9.83f, 2.8077f},
        {"half a hundred", {.hundreds = 0.5f}, 5.105f, 5.605f, 0.4915f, 9.6279f},
        {"no quantity", {.hundreds = 0}, 0.105f, 0.105f, 0, 100},
    };
    for (const Case& c : cases) {
        HoldingsTable t;
        Fill(t, 1, c.h);
        const HoldingValuation v = ValueHolding(t, 1);
        EXPECT_NEAR(v.invested, c.invested, 1e-4) << c.what;
        EXPECT_NEAR(v.value, c.value, 1e-4) << c.what;
        EXPECT_NEAR(v.GAIN, c.gain, 1e-4) << c.what;
        EXPECT_NEAR(v.ST, c.rate, 1e-3) << c.what;
    }
}

TEST(HoldingValue, AnnualRateOverTheMonthsHeldWholeYearsIncluded) {
    struct Case {
        float bought, today;
        float annual;
    };
    // The rate is multiplied by 12 and divided by the months, which are never fewer than 1. From
    // 2511 to 2602 that is 12 + 2 - 11 = 3 months, and 9.8197 * 12 / 3 = 39.279.
    const Case cases[] = {
        {2601, May2026, 29.459f},   // 4 months
        {2401, May2026, 4.2084f},   // 28 months
        {2511, May2026, 19.639f},   // 6 months
        {2605, May2026, 117.836f},  // this month counts as 1
        {2607, May2026, 117.836f},  // so does a purchase typed after today
        {2511, 2602, 39.279f},      // 3 months over the turn of the year
        {411, 2605, 0.4567f},       // November 2004: 258 months
    };
    for (const Case& c : cases) {
        HoldingsTable t;
        t.KAIT(1) = c.bought;
        t.ST(1) = 9.8197f;
        ComputeHoldingAnnualRate(t, 1, c.today);
        EXPECT_NEAR(t.NR(1), c.annual, 1e-3) << c.bought << " " << c.today;
    }
}

class Evaluation : public StoreHome {
protected:
    fs::path Kkk() const { return Host("C/D1/STOCK.KKK"); }
    void Book(const std::vector<Holding>& all, float spare = 0) {
        Bytes file;
        for (const Holding& h : all) {
            // The file is still empty at the first holding only, so the spare funds go into record
            // 1 and the others get 0.
            const Bytes b = HoldingRecordBytes(h, file.empty() ? spare : 0);
            file.insert(file.end(), b.begin(), b.end());
        }
        WriteBytes(Kkk(), file);
        OpenAndLoadHoldings(files, market.XD, holdings, flags);
    }
    HoldingsLoad Evaluate() { return EvaluateHoldings(files, market.XD, holdings, flags, May2026, totals); }
    HoldingsTable holdings;
    HoldingsTotals totals;
};

TEST_F(Evaluation, TotalsCountCashHoldingsAsInvestedAndEveryGain) {
    Book({{}, {.shortSale = 1, .margin = 1}, {.margin = 1}, {.buy = 0, .now = 500}});
    // What an earlier evaluation left at the free shares' index.
    holdings.ST(4) = 77;
    holdings.NR(4) = 55;
    ASSERT_EQ(Evaluate(), HoldingsLoad::Loaded);
    // Only the first holding counts as invested. The short sale and the margin trade are left out,
    // and the free shares cost nothing, while the gains of all four go into TG.
    EXPECT_NEAR(totals.TC, 100.105f, 1e-4);
    EXPECT_NEAR(totals.TG, 9.83f - 9.83f + 9.83f + 45.0945f, 1e-4);
    EXPECT_NEAR(totals.TL, totals.TG + totals.TC, 1e-4);
    EXPECT_NEAR(totals.RAT, totals.TG * 100 / totals.TC, 1e-3);
    EXPECT_NEAR(holdings.NR(1), 29.459f, 1e-3);
    EXPECT_EQ(holdings.NR(2), 0);  // a loss has no annual rate
    EXPECT_NEAR(holdings.NR(3), 29.459f, 1e-3);
    EXPECT_EQ(holdings.ST(4), 0);
    EXPECT_EQ(holdings.NR(4), 0);
}

TEST_F(Evaluation, TheListFooterOfOneCashHolding) {
    Book({{}});
    Evaluate();
    EXPECT_NEAR(totals.TC, 100.105f, 1e-4);
    EXPECT_NEAR(totals.TG, 9.83f, 1e-4);
    EXPECT_NEAR(totals.TL + holdings.NYS, 109.935f, 1e-4);
    EXPECT_NEAR(ComputeTotalReturn(totals, holdings.NYS), 9.8197f, 1e-3);
    // Spare funds are added to the gain but not to the divisor: 59.83 * 100 / 100.105 is about
    // 59.77.
    EXPECT_NEAR(ComputeTotalReturn(totals, 50), (9.83f + 50) * 100 / 100.105f, 1e-3);
}

TEST_F(Evaluation, WithoutCashHoldingsTheRatesOfTheTotalsAre0) {
    Book({{.margin = 1}, {.buy = 0, .now = 500}}, 50);
    Evaluate();
    // TC is the divisor of both rates, so with nothing invested they have to come out as 0 instead
    // of a division by zero.
    EXPECT_EQ(totals.TC, 0);
    EXPECT_NEAR(totals.TG, 9.83f + 45.0945f, 1e-4);
    EXPECT_EQ(totals.RAT, 0);
    EXPECT_EQ(ComputeTotalReturn(totals, holdings.NYS), 0);
}

TEST_F(Evaluation, TheTableIsReadBackFromTheFile) {
    Book({{}});
    holdings.FKK(1) = 5000;  // the file still holds 1100
    // A margin flag surviving from memory would take the holding out of TC, so the last check
    // shows that the flag was read again too.
    holdings.SNY(1) = 1;
    Evaluate();
    EXPECT_EQ(holdings.FKK(1), 1100);
    EXPECT_NEAR(holdings.GAIN(1), 9.83f, 1e-4);
    EXPECT_NEAR(totals.TC, 100.105f, 1e-4);
}

TEST_F(Evaluation, ClosedHoldingsAreOpenedAgainAndEvaluated) {
    Book({{}, {}});
    files.Close(HoldingsFile);
    ASSERT_EQ(Evaluate(), HoldingsLoad::Loaded);
    EXPECT_NEAR(totals.TC, 2 * 100.105f, 1e-3);
}

// A count above the file's records reloads once and evaluates what the file holds, never in a loop.
TEST_F(Evaluation, AFileShorterThanItsCountIsEvaluatedAsItReads) {
    Book({{}, {}, {}});
    holdings.SIMX = 5;
    ASSERT_EQ(Evaluate(), HoldingsLoad::Loaded);
    EXPECT_EQ(holdings.SIMX, 3);
    EXPECT_NEAR(totals.TC, 3 * 100.105f, 1e-3);

    // The file is emptied after it was loaded. The count and the totals of the evaluation before,
    // about 300.3 in TC, must not remain.
    fs::resize_file(Kkk(), 0);
    EXPECT_EQ(Evaluate(), HoldingsLoad::Empty);
    EXPECT_EQ(holdings.SIMX, 0);
    EXPECT_EQ(totals.TC, 0);
}

TEST_F(Evaluation, NoHoldingsIsReportedEmpty) {
    OpenAndLoadHoldings(files, market.XD, holdings, flags);
    EXPECT_EQ(Evaluate(), HoldingsLoad::Empty);
    EXPECT_EQ(totals.TG, 0);
}

}  // namespace
}  // namespace zen::test
