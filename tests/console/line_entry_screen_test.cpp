/*
 * Types key scripts into the line entry on a headless console and compares the returned text, its
 * copies in the console state and the cells of the row. The caller sets the field length in L and
 * places the cursor where the field begins before each call. Further tests put the entry in a
 * retry loop with the character check, and look at the colour and the cursor.
 */
#include <gtest/gtest.h>

#include "console/entry_check.h"
#include "console/line_editor.h"
#include "console_fixture.h"

namespace zen {
namespace {

using testing::Console;

struct Typing {
    const char* keys;
    int L;
    const char* text;  // A$ after Enter
    const char* row;   // what row 5 shows from column 10
};

class LineEntryOnScreen : public ::testing::TestWithParam<Typing> {};

TEST_P(LineEntryOnScreen, TextAndCells) {
    const Typing& t = GetParam();
    Console c(t.keys);
    c.cs.L = t.L;
    c.r.console.Locate(10, 5);
    // The entry works in CP932 bytes and L counts bytes as well, so the two characters of "ゼノ"
    // fill a length of 4.
    const std::string typed = rt::Utf8ToCp932(t.text);
    EXPECT_EQ(EditFieldAtCursor(c.r, c.cs), typed);
    EXPECT_EQ(c.cs.A_s, typed);
    EXPECT_EQ(c.cs.X_s, typed);
    std::string shown = std::string(10, ' ') + t.row;
    // Row() drops trailing blanks, so the expected row must lose them too. For an empty text
    // nothing but blanks is left: the search gives npos, npos + 1 wraps to 0, and the whole string
    // is erased.
    shown.erase(shown.find_last_not_of(' ') + 1);
    EXPECT_EQ(c.Row(5), shown);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, LineEntryOnScreen,
    ::testing::Values(Typing{"{Enter}", 4, "", ""}, Typing{"12345{Enter}", 4, "1235", "1235"},
                      Typing{"1234{Left}{Ins}9{Enter}", 4, "1293", "1293"},
                      Typing{"123{BS}{Enter}", 5, "12", "12"},
                      Typing{"123{BS}{Enter}", 3, "13", "13"},
                      Typing{"123{Left}{Left}9{Enter}", 5, "193", "193"},
                      Typing{"12{Right}{Right}3{Enter}", 5, "123", "123"},
                      Typing{"1{Esc}{Tab}{SPC}2{Enter}", 5, "12", "12"},
                      // [BS] on the first cell empties the field, and its cells with it
                      Typing{"123{Left}{Left}{Left}{BS}9{Enter}", 5, "9", "9"},
                      Typing{"ゼノ{Enter}", 4, "ゼノ", "ゼノ"}));

TEST(LineEntryOnScreen, RejectedEntryIsAskedAgain) {
    Console c("1,000{Enter}1000{Enter}");
    c.cs.L = 6;
    int asked = 0;
    // The field is placed anew in each round. The comma refuses the first entry, and "1000" ends
    // the loop.
    do {
        c.r.console.Locate(10, 5);
        EditFieldAtCursor(c.r, c.cs);
        ++asked;
    } while (CheckEntryChars(c.cs) == 1);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(c.cs.A_s, "1000");
}

TEST(LineEntryOnScreen, TextTakesTheCallersColours) {
    Console c("7{Enter}");
    c.cs.L = 2;
    c.r.console.Color(6, 0);
    c.r.console.Locate(3, 2);
    EditFieldAtCursor(c.r, c.cs);
    EXPECT_EQ(c.r.console.At(3, 2).fg, 6);
}

// The prompts' entry: its length is the one asked for, and the cursor goes once it is typed.
TEST(LineEntryOnScreen, PromptEntryTakesItsLengthAndHidesTheCursorAfter) {
    Console c("12345{Enter}");
    c.cs.L = 8;
    c.r.console.Locate(10, 5);
    // The argument 4 replaces the 8 in L, so the fifth digit overwrites the fourth.
    EXPECT_EQ(EnterAtCursor(c.r, c.cs, 4), "1235");
    EXPECT_EQ(c.cs.L, 4);
    EXPECT_FALSE(c.r.console.CursorShown());
}

}  // namespace
}  // namespace zen
