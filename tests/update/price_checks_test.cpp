#include "update/price_checks.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using zen::PriceWarningState;

TEST(PriceChecks, LengthChecks) {
    const struct {
        const char* X;
        int max6, max4, max2;
    } cases[] = {
        {"", 0, 0, 0},          {"12.5", 0, 0, 1},     {"125.5", 0, 1, 1},   {"12", 0, 0, 0},
        {"251024", 0, 1, 1},    {"2510245", 1, 1, 1},  {"1-2", 1, 1, 1},     {"1,2", 1, 1, 1},
        {"+1", 1, 1, 1},        {"=", 1, 1, 1},        {"*", 1, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zen::CheckInputMax6(c.X), c.max6) << c.X;
        EXPECT_EQ(zen::CheckInputMax4(c.X), c.max4) << c.X;
        EXPECT_EQ(zen::CheckInputMax2(c.X), c.max2) << c.X;
    }
}

TEST(PriceChecks, FieldChangeByTheLargerPrice) {
    const struct {
        float previous, field;
        int KL;
        bool warn;
    } cases[] = {
        {1000, 1150, 2, false},   // class by 1150, limit 300
        {900, 1001, 2, false},    // class by 1001
        {899, 1000, 1, true},     // limit 100
        {700, 950, 1, true},
        {1000, 1100, 0, false},   // a change of exactly 100 never warns
        {1000, 900, 0, false},
        {2000, 2300, 3, false},   // class 3 by 2300: limit 500
        {1700, 2000, 2, false},   // exactly the limit
        {1700, 2000.5f, 3, false},
        {1699.5f, 2000, 2, true}, // the limit and a fraction
        {5000, 7000, 4, false},
        {5000, 7000.5f, 4, true},
        {31000, 35000, 0, false}, // a field above 30000 is not checked
        {31000, 30000, 1, true},  // below it against a close above: the class-1 limit
        {31000, 30900, 0, false},
    };
    for (const auto& c : cases) {
        const zen::PriceChange r = zen::CheckEnteredPriceChange(c.field, c.previous);
        EXPECT_EQ(r.KL, c.KL) << c.previous << " to " << c.field;
        EXPECT_EQ(r.warn, c.warn) << c.previous << " to " << c.field;
    }
    const zen::PriceChange r = zen::CheckEnteredPriceChange(1150, 1000);
    EXPECT_EQ(r.SA, 150);
    EXPECT_EQ(r.KK, 1150);
    EXPECT_EQ(r.limit, 300);
}

TEST(PriceChecks, SinglePriceChangeByThePriceAlone) {
    const struct {
        float previous, price;
        int KL;
        bool warn;
    } cases[] = {
        {700, 950, 1, true},      // limit 200
        {700, 900, 1, false},
        {1000, 1101, 2, false},   // class 2 by the price, limit 400
        {1001, 900, 1, false},
        {1000, 1100, 0, false},
        {1500, 1901, 2, true},
        {3000, 3500, 3, false},
        {3000, 3501, 3, true},
        {29000, 31000, 0, false}, // above 30000: not checked
        {31000, 28000, 4, true},
    };
    for (const auto& c : cases) {
        const zen::PriceChange r = zen::CheckSinglePriceChange(c.price, c.previous);
        EXPECT_EQ(r.KL, c.KL) << c.previous << " to " << c.price;
        EXPECT_EQ(r.warn, c.warn) << c.previous << " to " << c.price;
    }
}

// Which fields of a line are checked, when the user keeps every warning with [3].
std::array<bool, 4> CheckedFields(PriceWarningState& s, const std::array<bool, 4>& warns) {
    std::array<bool, 4> checked{};
    for (int J = 1; J <= 4; ++J) {
        checked[J - 1] = s.ChecksField(J);
        if (!checked[J - 1]) continue;
        if (warns[J - 1])
            s.Kept();
        else
            s.Passed();
    }
    return checked;
}

TEST(PriceChecks, AWarningKeptOnAnOpenLeavesTheRestOfTheLineUnchecked) {
    PriceWarningState s;
    using F = std::array<bool, 4>;
    EXPECT_EQ(CheckedFields(s, {true, true, true, true}), (F{true, false, false, false}));
    EXPECT_EQ(s.FG9, 3);
    // The next line's open is checked again; a warning kept there leaves the rest checked.
    EXPECT_EQ(CheckedFields(s, {true, false, false, false}), (F{true, true, true, true}));
    EXPECT_EQ(s.FG9, 0);
    // A line whose checks all pass checks every field.
    EXPECT_EQ(CheckedFields(s, {false, false, false, false}), (F{true, true, true, true}));
    // A kept warning on the close ends the line; the next line starts checked.
    EXPECT_EQ(CheckedFields(s, {false, false, false, true}), (F{true, true, true, true}));
    EXPECT_EQ(s.FG9, 3);
    EXPECT_EQ(CheckedFields(s, {false, true, false, false}), (F{true, true, false, false}));
}

TEST(PriceChecks, SinglePriceAndFormatStates) {
    PriceWarningState s;
    s.BeginSinglePrice();
    s.Kept();
    EXPECT_EQ(s.FG9, 4);  // a kept single price stays single
    EXPECT_TRUE(s.WarnsOfAbnormalValue());
    EXPECT_TRUE(s.ChecksField(1));  // the next line's open
    EXPECT_EQ(s.FG9, 1);
    s.BeginFormatMessage();
    EXPECT_FALSE(s.WarnsOfAbnormalValue());
}

TEST(PriceChecks, OrderOfTheFourPrices) {
    using K = std::array<float, 4>;
    EXPECT_FALSE(zen::BreaksPriceOrder(K{1440, 1450, 1420, 1440}));
    EXPECT_FALSE(zen::BreaksPriceOrder(K{1450, 1450, 1450, 1450}));
    EXPECT_TRUE(zen::BreaksPriceOrder(K{1460, 1450, 1420, 1440}));  // open above high
    EXPECT_TRUE(zen::BreaksPriceOrder(K{1440, 1450, 1460, 1440}));  // low above high
    EXPECT_TRUE(zen::BreaksPriceOrder(K{1440, 1450, 1420, 1455}));  // close above high
    EXPECT_TRUE(zen::BreaksPriceOrder(K{1430, 1450, 1435, 1440}));  // low above open
    EXPECT_TRUE(zen::BreaksPriceOrder(K{1440, 1450, 1435, 1430}));  // low above close
}

TEST(PriceChecks, SinglePriceVolumeAndFieldMasks) {
    EXPECT_FALSE(zen::SinglePriceVolumeRefused("0"));
    EXPECT_FALSE(zen::SinglePriceVolumeRefused("227"));
    EXPECT_TRUE(zen::SinglePriceVolumeRefused(""));
    EXPECT_TRUE(zen::SinglePriceVolumeRefused("2,27"));
    EXPECT_TRUE(zen::SinglePriceVolumeRefused("-5"));
    EXPECT_EQ(zen::FourPriceFieldMask("145,"), "&  &&  &&  &&  &");
    EXPECT_EQ(zen::FourPriceFieldMask("1450,"), "&   &&   &&   &&   &");
    EXPECT_EQ(zen::FourPriceFieldMask("14500,"), "&    &&    &&    &&    &");
    EXPECT_EQ(zen::FourPriceFieldMask("145000,"), "&  &&  &&  &&  &");
}

}  // namespace
