/*
 * Checks that the table's codes rise by one from FirstIndustryCode without a gap, and that the
 * codes just outside the named ones, 2 and 28, give an empty name.
 */
#include "store/industry_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(IndustryCodes, TwentyFiveCodesInOrderWithTheirNames) {
    for (std::size_t k = 0; k < zen::IndustryCodeTable.size(); ++k)
        EXPECT_EQ(zen::IndustryCodeTable[k].code, zen::FirstIndustryCode + static_cast<int>(k));
    EXPECT_EQ(zen::IndustryName(3), "水農産");
    EXPECT_EQ(zen::IndustryName(8), "紙・パルプ");
    EXPECT_EQ(zen::IndustryName(16), "電気機器");
    EXPECT_EQ(zen::IndustryName(27), "電力ガス");
    EXPECT_EQ(zen::IndustryName(2), "");  // the index-average records are no industry
    EXPECT_EQ(zen::IndustryName(28), "");  // nor are the stocks
}

}  // namespace
