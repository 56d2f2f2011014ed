/*
 * Pins how a typed number entry is read: ReadNumberEntry sorts the text into a form with its
 * numbers, and RangeNumbers turns the two ends of a range into the numbers to act on.
 */
#include "maintenance/number_entry.h"

#include <gtest/gtest.h>

namespace zen {
namespace {

TEST(NumberEntry, FormsAndValues) {
    using F = NumberEntryForm;
    struct Case {
        const char* typed;
        F form;
        std::vector<long long> values;
    };
    // A missing piece counts as 0, so "54," gives 54 and 0. Fractions round, 4.6 to 5, and a
    // number too long to hold stops at 10 to the 15th. A mixed entry yields no values.
    const Case cases[] = {
        {"", F::Empty, {}},
        {".", F::Ignored, {}},
        {"+*", F::Ignored, {}},
        {".=+*/", F::Ignored, {}},
        {"*+", F::Single, {0}},       // not a piece of ".=+*/" in its order: read as a number
        {"54", F::Single, {54}},
        {"5*", F::Single, {5}},
        {"25.", F::Single, {25}},
        {"4.6", F::Single, {5}},
        {"abc", F::Single, {0}},
        {"54,68", F::List, {54, 68}},
        {"54,,68", F::List, {54, 0, 68}},
        {"54,", F::List, {54, 0}},
        {"5-10", F::Range, {5, 10}},
        {"10-5", F::Range, {10, 5}},
        {"-5", F::Range, {0, 5}},
        {"5-10,3", F::Mixed, {}},
        {"25,30-45", F::Mixed, {}},
        {"99999999999999999999", F::Single, {1'000'000'000'000'000}},
    };
    for (const Case& c : cases) {
        const NumberEntry e = ReadNumberEntry(c.typed);
        EXPECT_EQ(e.form, c.form) << c.typed;
        EXPECT_EQ(e.values, c.values) << c.typed;
    }
}

// Both ends belong to the range, so 7 to 7 gives 7 once.
TEST(NumberEntry, ARangeActsOnItsStartAloneWhenReversed) {
    EXPECT_EQ(RangeNumbers(5, 8), (std::vector<long long>{5, 6, 7, 8}));
    EXPECT_EQ(RangeNumbers(33, 30), (std::vector<long long>{33}));
    EXPECT_EQ(RangeNumbers(7, 7), (std::vector<long long>{7}));
}

}  // namespace
}  // namespace zen
