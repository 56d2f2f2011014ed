/*
 * Runs two entry checks over one table of typed texts, then shows that a refusal does not stick to
 * the next entry. The text and ICA go in through the console state, and the answer comes back both
 * as the return value and in DFG.
 */
#include <gtest/gtest.h>

#include "console/console_state.h"
#include "console/entry_check.h"

namespace zen {
namespace {

struct Entry {
    const char* text;
    int ica;
    int refused;
    int refusedAllowComma;
};

class EntryChecks : public testing::TestWithParam<Entry> {};

TEST_P(EntryChecks, Decide) {
    const Entry& e = GetParam();
    ConsoleState cs;
    cs.A_s = e.text;
    cs.ICA = e.ica;
    EXPECT_EQ(CheckEntryChars(cs), e.refused) << e.text;
    EXPECT_EQ(cs.DFG, e.refused);
    EXPECT_EQ(cs.ICA, e.ica);
    // DFG still holds the first check's answer when this one starts on the same state.
    EXPECT_EQ(CheckEntryCharsAllowComma(cs), e.refusedAllowComma) << e.text;
}

// The comma separates the two checks: "1,000" gives 1 and then 0. Empty text is refused only by
// the first check, and only while ICA is 0.
INSTANTIATE_TEST_SUITE_P(Table, EntryChecks,
                         testing::Values(Entry{"1,000", 0, 1, 0}, Entry{"-5/2", 0, 1, 1},
                                         Entry{"-5", 0, 0, 0}, Entry{"12.5", 0, 0, 0},
                                         Entry{"", 0, 1, 0}, Entry{"", 1, 0, 0},
                                         Entry{"1200,5", 0, 1, 0}, Entry{"12+3", 0, 1, 1},
                                         Entry{"3*4", 1, 1, 1}, Entry{"a=b", 0, 1, 1}));

TEST(EntryChecks, CorrectedEntryPassesAfterRefusal) {
    ConsoleState cs;
    cs.A_s = "12+3";
    EXPECT_EQ(CheckEntryCharsAllowComma(cs), 1);
    cs.A_s = "12,3";
    EXPECT_EQ(CheckEntryCharsAllowComma(cs), 0);
    EXPECT_EQ(cs.DFG, 0);
}

}  // namespace
}  // namespace zen
