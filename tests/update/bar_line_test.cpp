/*
 * Checks the parsing of a typed bar line and the tests on its text and prices. A line needs
 * exactly four commas: the four prices, then a volume that may be empty and then reads as 0. Being
 * well formed says nothing about the values, as a line of empty fields passes too.
 */
#include "update/bar_line.h"

#include <gtest/gtest.h>

#include <array>

namespace zen {
namespace {

using K = std::array<float, 4>;

TEST(BarLine, FiveFieldsMakeABar) {
    const BarLine b = ParseBarLine("1440,1450,1420,1440,227");
    ASSERT_TRUE(b.wellFormed);
    EXPECT_EQ(b.K, (K{1440, 1450, 1420, 1440}));
    EXPECT_EQ(b.volume, 227);
    const BarLine noVolume = ParseBarLine("1440,1450,1420,1440,");
    ASSERT_TRUE(noVolume.wellFormed);
    EXPECT_EQ(noVolume.volume, 0);
    EXPECT_EQ(ParseBarLine("12.5,13,12,12.5,1000").K[0], 12.5f);
}

TEST(BarLine, FewerOrMoreFieldsAreOfTheWrongForm) {
    for (const char* line : {"1440,1450,1420,1440", "1440,1450,1420,1440,227,5", "1440", "1440,1450", ",,,,,"})
        EXPECT_FALSE(ParseBarLine(line).wellFormed) << line;
    EXPECT_TRUE(ParseBarLine(",,,,").wellFormed);
}

TEST(BarLine, NeighbouringPricesOfDigitCountsApart) {
    EXPECT_TRUE(DigitCountsApart(1440, 14));    // " 1440" against " 14"
    EXPECT_FALSE(DigitCountsApart(1440, 145));  // one character apart
    EXPECT_FALSE(DigitCountsApart(999, 1000));
    // Two characters apart is the bound: 12.5 takes four, as many as 1250, but 125000 takes six.
    EXPECT_FALSE(DigitCountsApart(12.5f, 1250));  // the point is a character
    EXPECT_TRUE(DigitCountsApart(12.5f, 125000));
}

TEST(BarLine, Signs) {
    EXPECT_TRUE(HoldsSign("+1440"));
    EXPECT_TRUE(HoldsSign("1440,1450,1420,-1,5"));
    EXPECT_TRUE(HoldsSign("="));
    EXPECT_FALSE(HoldsSign("1440,1450,1420,1440,227"));
}

}  // namespace
}  // namespace zen
