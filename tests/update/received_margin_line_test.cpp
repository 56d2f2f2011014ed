/*
 * Follows a margin line from its text to the balances that would be stored. The text is split into
 * items and read into a status and a line; the later tests then ask whether the record takes
 * balances at all, whether the line's week is newer than the stored one, and in what unit the
 * balances come out. Those steps work on a line that was read as Readable, so the tests build
 * their input through Line.
 */
#include "update/received_margin_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "update/line_items.h"

namespace {

using zen::LineRead;
using zen::ReceivedMarginLine;

zen::MarginLineRead Read(const std::string& line) {
    const std::vector<std::string> items = zen::test::LineItems(line);
    return zen::ReadReceivedMarginLine(items);
}

// EXPECT is used because gtest's ASSERT macros return without a value and so can't stand in a
// function that returns one. After a failure the test goes on with whatever read.line holds.
ReceivedMarginLine Line(const std::string& text) {
    const zen::MarginLineRead read = Read(text);
    EXPECT_EQ(read.status, LineRead::Readable) << text;
    return read.line;
}

TEST(ReceivedMarginLine, ReadsCodeDateAndBalances) {
    const ReceivedMarginLine l = Line("M,72030,x,20251006,1,2,3,4,5000,6000");
    EXPECT_EQ(l.code, "7203");  // the first four characters
    EXPECT_EQ(l.month, 10);
    EXPECT_EQ(l.day, 6);
    EXPECT_EQ(l.sell, 5000);
    EXPECT_EQ(l.buy, 6000);
    // 12.5 gives 13: the fraction is neither cut off nor rounded to the even 12.
    EXPECT_EQ(Line("M,285A,x,20251006,,,,,12.5,0").sell, 13);  // read as a 4-byte integer
    // Letters in the four items between date and balances do no harm.
    EXPECT_EQ(Line("M,13,x,20251006,a,b,c,d,0,0").code, "13");
}

TEST(ReceivedMarginLine, UnreadableAndBadlyDatedLines) {
    // Ten items are needed, so nine and eleven both fail. A balance must be a number from 0 up to
    // 2147483647; one more is refused. A date of the wrong length, or with month 13 or day 0, has
    // a status of its own.
    const struct {
        const char* line;
        LineRead status;
    } cases[] = {
        {"M,7203,x,20251006,1,2,3,4,5000", LineRead::Unreadable},
        {"M,7203,x,20251006,1,2,3,4,5000,6000,7", LineRead::Unreadable},
        {"M,ABCD,x,20251006,1,2,3,4,5000,6000", LineRead::Unreadable},
        {"M,72.3,x,20251006,1,2,3,4,5000,6000", LineRead::Unreadable},
        {"M,,x,20251006,1,2,3,4,5000,6000", LineRead::Unreadable},
        {"M,7203,x,20251006,1,2,3,4,abc,6000", LineRead::Unreadable},
        {"M,7203,x,20251006,1,2,3,4,5000,-1", LineRead::Unreadable},
        {"M,7203,x,20251006,1,2,3,4,5000,", LineRead::Unreadable},
        {"M,7203,x,20251006,1,2,3,4,5000,2147483648", LineRead::Unreadable},
        {"M,7203,x,251006,1,2,3,4,5000,6000", LineRead::BadDate},
        {"M,7203,x,20251306,1,2,3,4,5000,6000", LineRead::BadDate},
        {"M,7203,x,20251000,1,2,3,4,5000,6000", LineRead::BadDate},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.line).status, c.status) << c.line;
}

TEST(ReceivedMarginLine, IndexAndGroupRecordsTakeNoBalances) {
    EXPECT_FALSE(zen::TakesMarginBalances("1001"));
    EXPECT_FALSE(zen::TakesMarginBalances("1003"));
    EXPECT_TRUE(zen::TakesMarginBalances("1004"));
    EXPECT_TRUE(zen::TakesMarginBalances("130A"));
    EXPECT_TRUE(zen::TakesMarginBalances("7203"));
}

TEST(ReceivedMarginLine, OnlyALaterWeekIsTaken) {
    // The stored week has a month and day but no year. After 12/25 a January date therefore counts
    // as later, while 2/5 counts as earlier.
    const struct {
        int newestMonth, newestDay;
        const char* date;
        bool newer;
    } cases[] = {
        {12, 25, "20260108", true},   // over New Year
        {12, 25, "20260205", false},
        {12, 25, "20251225", false},  // the same week again
        {12, 25, "20251220", false},
        {12, 25, "20251226", true},
        {10, 6, "20251013", true},
        {0, 0, "20251013", true},     // no week stored yet
    };
    for (const auto& c : cases) {
        const std::string line = std::string("M,7203,x,") + c.date + ",1,2,3,4,5000,6000";
        EXPECT_EQ(zen::IsNewerMarginWeek(c.newestMonth, c.newestDay, Line(line)), c.newer)
            << c.newestMonth << "/" << c.newestDay << " then " << c.date;
    }
}

TEST(ReceivedMarginLine, BalancesInThousandsUnlessShiftedOrSingleShares) {
    const ReceivedMarginLine l = Line("M,7203,x,20251006,1,2,3,4,5000,12000");
    // A second argument of 2 or a third of 1 leaves the balances as they are; with 1 and 1000 they
    // are divided, 5000 becoming 5.
    const zen::MarginBalances shifted = zen::ScaleMarginBalances(l, 2, 1000);
    EXPECT_EQ(shifted.sell, 5000);
    EXPECT_EQ(shifted.buy, 12000);
    const zen::MarginBalances single = zen::ScaleMarginBalances(l, 0, 1);
    EXPECT_EQ(single.sell, 5000);
    const zen::MarginBalances thousands = zen::ScaleMarginBalances(l, 1, 1000);
    EXPECT_EQ(thousands.sell, 5);
    EXPECT_EQ(thousands.buy, 12);  // not the 12.000001 of a single-precision 0.001
}

}  // namespace
