/*
 * Takes a price line through the steps between its text and a stored daily bar: reading the eight
 * items, the class rules, the date number, the code to look up, the record found for it, and the
 * scaling of prices and volume. Each step has its own test, mostly a table whose rows print the
 * input when they fail. The last test joins date, scaling and previous close in one bar. Prices
 * are compared as exact values, without a tolerance, because the rounding itself is what is being
 * checked.
 */
#include "update/received_price_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "update/line_items.h"
#include "update/received_codes.h"

namespace {

using zen::LineRead;
using zen::ReceivedPriceLine;

zen::PriceLineRead Read(const std::string& line) {
    const std::vector<std::string> items = zen::test::LineItems(line);
    return zen::ReadReceivedPriceLine(items);
}

// Fails the test when the text isn't readable but still returns the line, so a mistyped sample
// shows up here as well as in the checks that use it.
ReceivedPriceLine Line(const std::string& text) {
    const zen::PriceLineRead read = Read(text);
    EXPECT_EQ(read.status, LineRead::Readable) << text;
    return read.line;
}

TEST(ReceivedPriceLine, ReadsTheEightItems) {
    const ReceivedPriceLine l = Line("20251024,7203,t,2800,2850,2790,2840,1234500");
    // The year is kept as its last two digits, which lets the date number later come out as
    // 251024.
    EXPECT_EQ(l.year, 25);
    EXPECT_EQ(l.month, 10);
    EXPECT_EQ(l.day, 24);
    EXPECT_EQ(l.code, "7203");
    EXPECT_EQ(l.kind, "t");
    EXPECT_EQ(l.open, 2800);
    EXPECT_EQ(l.high, 2850);
    EXPECT_EQ(l.low, 2790);
    EXPECT_EQ(l.close, 2840);
    EXPECT_EQ(l.volume, 1234500);
    EXPECT_EQ(Line("20251024,285A,t,0,0,0,0,0").code, "285A");
    // A price may carry leading zeros up to the largest 32-bit value, and a volume may be written
    // with an exponent.
    EXPECT_EQ(Line("20251024,0,i,0002147483647,1,1,1,1.5E3").open, 2147483647);
}

TEST(ReceivedPriceLine, UnreadableAndBadlyDatedLines) {
    // Prices must be whole numbers from 0 to 2147483647, while the volume only has to be
    // non-negative and fit a single, so "-0" passes and 1E39 does not. A code has at most four
    // characters, starts with a digit and takes capital letters only. Days run from 1 to 31.
    const struct {
        const char* line;
        LineRead status;
    } cases[] = {
        {"20251024,7203,t,2800,2850,2790,2840", LineRead::Unreadable},            // seven items
        {"20251024,7203,t,2800,2850,2790,2840,100,5", LineRead::Unreadable},      // nine
        {"20251024,ABC,t,2800,2850,2790,2840,100", LineRead::Unreadable},         // never code 0
        {"20251024,,t,2800,2850,2790,2840,100", LineRead::Unreadable},
        {"20251024,72030,t,2800,2850,2790,2840,100", LineRead::Unreadable},
        {"20251024,285a,t,2800,2850,2790,2840,100", LineRead::Unreadable},
        {"20251024,A285,t,2800,2850,2790,2840,100", LineRead::Unreadable},
        {"20251024,7203,t,2800.5,2850,2790,2840,100", LineRead::Unreadable},
        {"20251024,7203,t,2800,-1,2790,2840,100", LineRead::Unreadable},
        {"20251024,7203,t,2800,2850,2147483648,2840,100", LineRead::Unreadable},
        {"20251024,7203,t,2800,2850,2790,,100", LineRead::Unreadable},
        {"20251024,7203,t,2800,2850,2790,2840,", LineRead::Unreadable},
        {"20251024,7203,t,2800,2850,2790,2840,abc", LineRead::Unreadable},
        {"20251024,7203,t,2800,2850,2790,2840,-5", LineRead::Unreadable},
        {"20251024,7203,t,2800,2850,2790,2840,1E400", LineRead::Unreadable},
        {"20251024,7203,t,2800,2850,2790,2840,1E39", LineRead::Unreadable},  // no single holds it
        {"2025102,7203,t,2800,2850,2790,2840,100", LineRead::BadDate},
        {"2025-10-2,7203,t,2800,2850,2790,2840,100", LineRead::BadDate},
        {"20251324,7203,t,2800,2850,2790,2840,100", LineRead::BadDate},
        {"20250024,7203,t,2800,2850,2790,2840,100", LineRead::BadDate},
        {"20251000,7203,t,2800,2850,2790,2840,100", LineRead::BadDate},
        {"20251032,7203,t,2800,2850,2790,2840,100", LineRead::BadDate},
        {"20251031,7203,t,2800,2850,2790,2840,-0", LineRead::Readable},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.line).status, c.status) << c.line;
}

TEST(ReceivedPriceLine, ClassRules) {
    // Only the exact class "n" is restricted. For a code that isn't exempt, such as 6440, SIJO 1
    // and 2 refuse the line; 3 lets it through if it has an open, and without one even 4 refuses
    // it. The exempt 6439 passes with no open at all.
    const struct {
        const char* line;
        float SIJO;
        bool passes;
    } cases[] = {
        {"20251024,6439,n,100,110,90,105,1000", 1, true},   // exempt
        {"20251024,9170,n,100,110,90,105,1000", 2, true},
        {"20251024,6440,n,100,110,90,105,1000", 1, false},
        {"20251024,6440,n,100,110,90,105,1000", 2, false},
        {"20251024,6440,n,100,110,90,105,1000", 3, true},
        {"20251024,6440,n,0,0,0,0,0", 3, false},             // class "n" without an open
        {"20251024,6440,n,0,0,0,0,0", 4, false},
        {"20251024,6439,n,0,0,0,0,0", 1, true},
        {"20251024,6440,t,0,0,0,0,0", 1, true},
        {"20251024,6440,,100,110,90,105,1000", 1, true},     // an empty class is no "n"
        {"20251024,6440,nn,100,110,90,105,1000", 1, true},
    };
    for (const auto& c : cases) EXPECT_EQ(zen::PassesClassRules(Line(c.line), c.SIJO), c.passes) << c.line;
}

TEST(ReceivedPriceLine, DateNumberTakesTheSetYear) {
    EXPECT_EQ(zen::ReceivedLineDate(Line("20251024,7203,t,1,1,1,1,1"), {}), 251024);
    EXPECT_EQ(zen::ReceivedLineDate(Line("20260105,7203,t,1,1,1,1,1"), {}), 260105);
    // The set year replaces the line's own and leaves month and day alone: 25 with 5 January gives
    // 25 * 10000 + 105 = 250105.
    EXPECT_EQ(zen::ReceivedLineDate(Line("20260105,7203,t,1,1,1,1,1"), 25), 250105);
    EXPECT_EQ(zen::ReceivedLineDate(Line("20260105,7203,t,1,1,1,1,1"), 2024), 240105);
}

TEST(ReceivedPriceLine, IndexSeriesCodes) {
    // Codes worth 0 and 10 become records 1001 and 1002 however many zeros are typed, and 10 does
    // so under class "t" too. Other codes of class "i" have no record, while "t" keeps them as
    // typed. "000A" holds a letter, so it isn't taken for 0.
    const struct {
        const char* line;
        std::optional<std::string> code;
    } cases[] = {
        {"20251024,0,i,1,1,1,1,1", "1001"},  {"20251024,00,i,1,1,1,1,1", "1001"},
        {"20251024,10,i,1,1,1,1,1", "1002"}, {"20251024,0010,t,1,1,1,1,1", "1002"},
        {"20251024,11,i,1,1,1,1,1", {}},     {"20251024,7203,i,1,1,1,1,1", {}},
        {"20251024,11,t,1,1,1,1,1", "11"},   {"20251024,285A,t,1,1,1,1,1", "285A"},
        {"20251024,000A,t,1,1,1,1,1", "000A"},
    };
    for (const auto& c : cases) EXPECT_EQ(zen::ReceivedStockCode(Line(c.line)), c.code) << c.line;
}

TEST(ReceivedPriceLine, LookupByValueOrExactLetters) {
    zen::StockCodeIndex index;
    const char* codes[] = {"1001", "1002", "0130", "285A", "285B", "7203", "7203", "6501", "13  "};
    // Raised before each store, so records count from 1 and a lookup result of 0 is free to mean
    // not found.
    int IX = 0;
    for (const char* code : codes) index.CD(1, ++IX) = code;
    index.CD(1, ++IX) = "9999";  // beyond IX: not registered
    // Back to 9, so the lookup is told of nine records although a tenth code has been written.
    --IX;
    const zen::ReceivedCodeLookup lookup(index, IX);
    EXPECT_EQ(lookup.PriceLineStock("1001"), 1);
    EXPECT_EQ(lookup.PriceLineStock("1002"), 2);
    EXPECT_EQ(lookup.PriceLineStock("130"), 3);
    EXPECT_EQ(lookup.PriceLineStock("0130"), 3);
    EXPECT_EQ(lookup.PriceLineStock("285A"), 4);
    EXPECT_EQ(lookup.PriceLineStock("285B"), 5);
    EXPECT_EQ(lookup.PriceLineStock("285"), 0);   // no letter code by its digits
    EXPECT_EQ(lookup.PriceLineStock("285C"), 0);
    EXPECT_EQ(lookup.PriceLineStock("7203"), 6);  // the first of a repeated code
    EXPECT_EQ(lookup.PriceLineStock("9999"), 0);
    EXPECT_EQ(lookup.MarginLineStock("0130"), 3);
    EXPECT_EQ(lookup.MarginLineStock("130"), 0);  // margin lines name the code exactly
    EXPECT_EQ(lookup.MarginLineStock("285B"), 5);
    EXPECT_EQ(lookup.MarginLineStock("13"), 9);  // blanks after a stored code dropped
    EXPECT_EQ(lookup.PriceLineStock("0013"), 9);
}

TEST(ReceivedPriceLine, PricesScaledExactlyWithHalvesAwayFromZero) {
    // KETAJK is the number of decimal digits dropped, a negative one adding zeros: 12 at -2 gives
    // 1200. 1225 at 1 is 122.5 and must give 123, where rounding halves to even would give 122. A
    // shift of 12 needs a divisor beyond 32 bits and leaves 0.
    const struct {
        std::int64_t price;
        int KETAJK;
        double scaled;
    } cases[] = {
        {1234, 0, 1234}, {1234, 1, 123}, {1225, 1, 123}, {1235, 1, 124}, {1224, 2, 12},
        {1250, 2, 13},   {1249, 2, 12},  {4, 1, 0},      {5, 1, 1},      {2147483647, 3, 2147484},
        {2147483647, 12, 0}, {12, -2, 1200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zen::ScaleReceivedPrice(c.price, c.KETAJK), c.scaled) << c.price << " shift " << c.KETAJK;
}

// The second argument picks the divisor: 1000 for 0, 100000 for 1, 100 for 2 and 1 for 3, with 9
// treated like 0. The expected literals are the singles nearest the true quotients, so a result
// rounded on the way, or multiplied by an inexact 0.001, could miss by the last bit.
TEST(ReceivedPriceLine, VolumesAsTheExactQuotientInOneRounding) {
    EXPECT_EQ(zen::ScaleReceivedVolume(123456, 0), 123.456f);
    EXPECT_EQ(zen::ScaleReceivedVolume(123456, 1), 1.23456f);
    EXPECT_EQ(zen::ScaleReceivedVolume(123456, 2), 1234.56f);
    EXPECT_EQ(zen::ScaleReceivedVolume(123456, 3), 123456.0f);
    EXPECT_EQ(zen::ScaleReceivedVolume(123456, 9), 123.456f);
    EXPECT_EQ(zen::ScaleReceivedVolume(12000, 0), 12.0f);
}

TEST(ReceivedPriceLine, TheBarAnAcceptedLineStores) {
    // After the date come the price shift, the volume unit and the previous close. With shift 1
    // the low of 1201 is 120.1 and is stored as 120; unit 0 divides 123456 by 1000.
    const auto bar = zen::ReceivedDailyBar(Line("20251024,7203,t,1230,1250,1201,1234,123456"), 251024, 1, 0, 118);
    // ASSERT ends the test here when no bar comes back, because the lines below dereference it.
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->MD, 251024);
    EXPECT_EQ(bar->O, 123);
    EXPECT_EQ(bar->H, 125);
    EXPECT_EQ(bar->L, 120);
    EXPECT_EQ(bar->F, 123);
    EXPECT_EQ(bar->D, 123.456f);

    // Without an open the stock did not trade: the previous close four times, no volume.
    const auto quiet = zen::ReceivedDailyBar(Line("20251024,7203,t,0,1250,1201,1234,123456"), 251024, 1, 0, 118);
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet->O, 118);
    EXPECT_EQ(quiet->H, 118);
    EXPECT_EQ(quiet->L, 118);
    EXPECT_EQ(quiet->F, 118);
    EXPECT_EQ(quiet->D, 0);

    // A digit shift no stock has would scale the prices past what a single holds.
    EXPECT_FALSE(zen::ReceivedDailyBar(Line("20251024,7203,t,1230,1250,1201,1234,1"), 251024, -40, 0, 118));
}

}  // namespace
