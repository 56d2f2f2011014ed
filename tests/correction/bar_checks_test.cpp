/*
 * Checks, table by table, the warning for an abnormal price change and the parsers for the scale
 * range and rights-off entries. A parser gives an empty result for an entry it refuses.
 */
#include <gtest/gtest.h>

#include "correction/bar_changes.h"

namespace zen {
namespace {

TEST(EnteredPriceChecks, ChangeAgainstTheReferenceCloseByPriceClass) {
    struct Case {
        float reference, price;
        bool warns;
    };
    // The limit depends on the price level: from 1400 a change of 300 passes and 301 warns, from
    // 40000 it is 100 and 101. Falls count like rises, as 950 to 800 shows.
    const Case cases[] = {
        {1000, 1100, false}, {800, 950, true},     {900, 1101, false},   {28000, 30000, false},
        {30000, 32000, true}, {40000, 40101, true}, {40000, 40100, false}, {1400, 1701, true},
        {1400, 1700, false}, {4000, 4501, true},    {1100, 1000, false},   {950, 800, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AbnormalPriceChange(c.reference, c.price), c.warns) << c.reference << " / " << c.price;
}

TEST(BarChanges, RangeEntryTakesOnlyRangesWithinTheSeries) {
    struct Case {
        const char* ID;
        int KX, CST;  // 0: asked again
    };
    // The numbers keep the order typed. A second number below ten needs its leading zero: "12,05"
    // gives 12 and 5, "12,5" is refused. "123,140" is refused although both lie within 1 to 150.
    const Case cases[] = {{"12,18", 12, 18}, {"18,12", 18, 12}, {"1,150", 1, 150}, {"12,05", 12, 5},
                          {"12,5", 0, 0},    {"1218", 0, 0},    {"0,12", 0, 0},    {"12,151", 0, 0},
                          {"123,140", 0, 0}, {",12", 0, 0},     {"a,12", 0, 0}};
    for (const Case& c : cases) {
        const std::optional<ScaleRange> r = ParseScaleRange(c.ID);
        EXPECT_EQ(r.has_value(), c.KX != 0) << c.ID;
        if (r) {
            EXPECT_EQ(std::pair(r->KX, r->CST), std::pair(c.KX, c.CST)) << c.ID;
        }
    }
}

TEST(BarChanges, RightsOffEntryNeedsABarOfTheSeriesAndAFactorAboveZero) {
    EXPECT_TRUE(ParseRightsOff("5,0.33"));
    // 150 is the last bar accepted; 0 and 151 are refused, as is a factor of 0.
    EXPECT_EQ(ParseRightsOff("150,2")->n, 150);
    for (const char* e : {"1,0", "0,2", "151,2", "5", "5,", "5,-1"}) EXPECT_FALSE(ParseRightsOff(e)) << e;
}

}  // namespace
}  // namespace zen
