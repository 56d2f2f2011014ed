/*
 * Applies a correction factor from the price table and checks which bars, master closes, earnings
 * and digit shift follow it. An entry "n,factor" scales bar No. n and the older ones; a [CR]
 * confirms it, and one more key says whether the other timeframe follows. The master changes only
 * when the newest bar is among those scaled, and its shift and earnings move only for factors of
 * ten and a tenth. Bars are stored rounded, while the master's close keeps its fraction.
 */
#include <gtest/gtest.h>

#include <string>

#include "correction/price_fixture.h"

namespace zen::test {
namespace {

constexpr int Daily = DailyRing;
constexpr int Weekly = WeeklyRing;

StoredBar BarAt1234(int i) { return {static_cast<float>(i), 1234, 1234, 1234, 1234, 100}; }

// Bars at 1234, the master's latest closes at 1234, earnings per share 50 and 60, digit shift KTJK.
struct RightsOff : PriceScreen {
    // Both rings get the same flat bars, so a price other than 1234 can only come from the
    // correction.
    explicit RightsOff(int KTJK = 0) : PriceScreen(BarAt1234, BarAt1234) {
        Patch(FixtureRC, [&](StockMasterRecord& r) {
            r.Set(mf::F0, 1234);
            r.Set(mf::WF0, 1234);
            r.Set(mf::GPS1, 50);
            r.Set(mf::GPS2, 60);
            r.Set(mf::KETAJK, KTJK);
        });
    }
    // "5", the entry, [CR], then the answer about the other timeframe.
    bool Apply(const std::string& entry, const char* other = "3") {
        return Daily("5" + entry + "{Enter}{Enter}" + other);
    }
};

TEST(RightsOffFactor, ScalesFromTheNamedBarDownAndLeavesTheMasterForAnOlderBar) {
    RightsOff s;
    // The master's bytes are kept from before the correction, so that even a rewrite in a slightly
    // different value would show.
    const auto F0 = s.MasterBytesAt(98), WF0 = s.MasterBytesAt(118), GPS1 = s.MasterBytesAt(48);
    RightsOff asked;
    // The first 5 is the command key and the second starts the entry. The keys stop before the
    // answer, which leaves the question on the screen.
    EXPECT_FALSE(asked.Daily("55,0.33{Enter}{Enter}"));
    EXPECT_SHOWS(asked, 20, 23, "週足の桁変更も実行：[1]= OK [3]= No ");
    EXPECT_EQ(asked.Fg(20, 23), 5);
    EXPECT_FALSE(s.Apply("5,0.33"));
    for (int i = 1; i <= 150; ++i) {
        // No. 5 is position 151 - 5 = 146, and 1234 x 0.33 = 407.22 is stored as 407.
        const float expected = i <= 146 ? 407 : 1234;
        EXPECT_EQ(s.Bar(Daily, i).O, expected) << i;
        EXPECT_EQ(s.Bar(Daily, i).L, expected) << i;
        EXPECT_EQ(s.Bar(Daily, i).D, 100) << i;
    }
    EXPECT_EQ(s.MasterBytesAt(98), F0);
    EXPECT_EQ(s.MasterBytesAt(118), WF0);
    EXPECT_EQ(s.MasterBytesAt(48), GPS1);
    EXPECT_EQ(s.Master(mf::KETAJK), 0);
}

TEST(RightsOffFactor, TenAndATenthMoveTheDigitShiftAndEarnings) {
    struct Case {
        int KTJK;
        const char* entry;
        float price, F0;
        int shift;
        float GPS1, GPS2;
    };
    // A factor of ten takes one off the digit shift and a tenth adds one, with the earnings
    // following by the same factor. At shift 0 a factor of ten leaves both alone, and 0.5 never
    // touches them.
    const Case cases[] = {
        {1, "1,10", 12340, 12340, 0, 500, 600},
        {0, "1,10", 12340, 12340, 0, 50, 60},  // no shift below 0: the factor corrects the prices only
        {0, "1,0.1", 123, 123.4f, 1, 5, 6},
        {0, "1,0.5", 617, 617, 0, 50, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " shift " + std::to_string(c.KTJK));
        RightsOff s(c.KTJK);
        EXPECT_FALSE(s.Apply(c.entry));
        for (int i : {1, 75, 150}) EXPECT_EQ(s.Bar(Daily, i).F, c.price) << i;
        // A tenth of 1234 stays 123.4 in the master, while the bars hold 123.
        EXPECT_FLOAT_EQ(s.Master(mf::F0), c.F0);
        EXPECT_EQ(s.Master(mf::KETAJK), c.shift);
        EXPECT_FLOAT_EQ(s.Master(mf::GPS1), c.GPS1);
        EXPECT_FLOAT_EQ(s.Master(mf::GPS2), c.GPS2);
        // The answer is [3], so the weekly close keeps its value whatever the factor.
        EXPECT_EQ(s.Master(mf::WF0), 1234);
    }
    RightsOff tenth;
    EXPECT_FALSE(tenth.Apply("1,0.1"));
    EXPECT_EQ(tenth.MasterBytesAt(98), (std::array<std::uint8_t, 4>{0xCD, 0xCC, 0x76, 0x87}));
}

TEST(RightsOffFactor, OtherTimeframeFollowsOnlyWhereAsked) {
    RightsOff no;
    const std::vector<std::uint8_t> weekly = no.Ring(Weekly);
    const auto WF0 = no.MasterBytesAt(118);
    EXPECT_FALSE(no.Apply("1,0.5", "3"));
    EXPECT_EQ(no.Ring(Weekly), weekly);
    EXPECT_EQ(no.MasterBytesAt(118), WF0);

    RightsOff older;  // only the weeks dated on or before daily bar No. 5
    EXPECT_FALSE(older.Apply("5,0.5", "1"));
    // Daily No. 5 is dated 146, and the weekly bars carry the same dates, so weeks up to 146
    // become 617 and the later ones stay.
    for (int i = 140; i <= 150; ++i) EXPECT_EQ(older.Bar(Weekly, i).F, i <= 146 ? 617 : 1234) << i;
    EXPECT_EQ(older.MasterBytesAt(118), WF0);
    EXPECT_EQ(older.Master(mf::F0), 1234);

    RightsOff all;
    EXPECT_FALSE(all.Apply("1,0.5", "1"));
    EXPECT_EQ(all.Bar(Weekly, 150).F, 617);
    EXPECT_EQ(all.Bar(Weekly, 1).F, 617);
    EXPECT_EQ(all.Master(mf::WF0), 617);
    EXPECT_EQ(all.Master(mf::F0), 617);
    // The other timeframe is corrected in passing; the program has to be back in the daily mode
    // afterwards.
    EXPECT_EQ(all.P().app.modes.SFT, Daily);

    RightsOff fromWeekly;  // the weekly table scaled from its newest week, the days follow
    // The first 5 is the command key, "1,0.5" the entry and the last 1 the answer that lets the
    // daily bars follow.
    EXPECT_FALSE(fromWeekly.Weekly("51,0.5{Enter}{Enter}1"));
    EXPECT_EQ(fromWeekly.Bar(Daily, 150).F, 617);
    EXPECT_EQ(fromWeekly.Master(mf::WF0), 617);
    EXPECT_EQ(fromWeekly.Master(mf::F0), 617);
    EXPECT_EQ(fromWeekly.P().app.modes.SFT, Daily);
    EXPECT_SHOWS(fromWeekly, 13, 0, "No.  28   1301D");
}

TEST(RightsOffFactor, EntriesThatAreAskedAgain) {
    for (const char* wrong : {"1,0", "0,2", "151,2", "12", "1,-2"}) {
        SCOPED_TRACE(wrong);
        RightsOff s;
        // A good entry follows the refused one. Both ends of the ring at 1234 x 0.5 = 617 show
        // that it was applied once and the refused one not at all.
        EXPECT_FALSE(s.Daily("5" + std::string(wrong) + "{Enter}{Enter}" + "1,0.5{Enter}{Enter}3"));
        EXPECT_EQ(s.Bar(Daily, 150).F, 617);
        EXPECT_EQ(s.Bar(Daily, 1).F, 617);
    }
    RightsOff esc;
    const std::vector<std::uint8_t> before = esc.PriceBytes("1301");
    // [Esc] comes at the confirmation, after the entry was accepted, and still leaves the price
    // file byte for byte as it was.
    EXPECT_FALSE(esc.Daily("51,0.5{Enter}{Esc}"));
    EXPECT_EQ(esc.PriceBytes("1301"), before);
    EXPECT_SHOWS(esc, 10, 23, "9)終 1)挿入 2)削除 3)修正 4)変更 5)補正 次銘柄=[SPC] 前頁=[BS]");
}

}  // namespace
}  // namespace zen::test
