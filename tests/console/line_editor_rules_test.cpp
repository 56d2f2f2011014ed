/*
 * Feeds key codes one at a time to a LineEditor, with no screen involved, and compares the text
 * and cursor offset it ends with. The table's key lists are put together from plain characters and
 * control keys. The tests after it cover what the table does not compare: the returned effect, the
 * insert mode and double-byte text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/line_editor.h"

namespace zen {
namespace {

constexpr int Enter = 13, BS = 8, Del = 127, Ins = 18, Right = 28, Left = 29, Up = 30, Down = 31,
              Esc = 27, Tab = 9, Space = 32;

struct Case {
    const char* name;
    int limit;
    std::vector<int> keys;
    std::string text;
    int offset;
};

// One key code per char. Where char is signed, a byte above 7F would turn negative, so this suits
// ASCII only; the double-byte test lists its bytes as ints.
std::vector<int> Typed(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

class LineEditorRules : public testing::TestWithParam<Case> {};

TEST_P(LineEditorRules, EndsWithText) {
    const Case& c = GetParam();
    LineEditor ed(c.limit);
    for (int k : c.keys) ed.Key(k);
    EXPECT_EQ(ed.Text(), c.text);
    EXPECT_EQ(ed.Offset(), c.offset);
}

// In a full field the cursor rests on the last cell, not behind it. With limit 3, "123" leaves it
// at offset 2, so [BS] removes the 2 and gives "13". With limit 4, "1234" and Left put it at
// offset 2; inserting 9 makes 12934, cut to "1293".
INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditorRules,
    testing::Values(
        Case{"FifthDigitReplacesFourth", 4, Typed("12345"), "1235", 3},
        Case{"InsertDropsLastByte", 4, Join({Typed("1234"), {Left, Ins}, Typed("9")}), "1293", 3},
        Case{"BackspaceRemovesLastTyped", 5, Join({Typed("123"), {BS}}), "12", 2},
        Case{"BackspaceAtFullFieldRemovesSecond", 3, Join({Typed("123"), {BS}}), "13", 1},
        Case{"BackspaceOnFirstCellStartsOver", 5, Join({Typed("12"), {Left, Left, BS}}), "", 0},
        Case{"DeleteActsAsBackspace", 5, Join({Typed("123"), {Del}}), "12", 2},
        Case{"LeftMovesBackOnly", 5, Join({Typed("123"), {Left}}), "123", 2},
        Case{"LeftThenTypeReplacesUnderCursor", 5, Join({Typed("123"), {Left, Left}, Typed("9")}),
             "193", 2},
        Case{"RightStopsAtEnd", 5, Join({Typed("12"), {Right, Right}}), "12", 2},
        Case{"IgnoredKeys", 5, Join({Typed("1"), {Esc, Tab, Space, Up, Down, 1, 11, 12, 248, 249}}),
             "1", 1},
        Case{"EmptyBackspaceDoesNothing", 3, {BS, BS}, "", 0},
        Case{"InsertAtEndAppends", 4, Join({{Ins}, Typed("12")}), "12", 2},
        Case{"RightLeavesInsertMode", 4,
             Join({Typed("123"), {Left, Left, Ins, Right}, Typed("9")}), "129", 3}),
    [](const testing::TestParamInfo<Case>& i) { return i.param.name; });

TEST(LineEditor, EnterEndsAndReportsDone) {
    LineEditor ed(4);
    EXPECT_EQ(ed.Key(Enter), EditEffect::Done);
    EXPECT_EQ(ed.Text(), "");
}

TEST(LineEditor, StartOverLeavesOverwriteMode) {
    LineEditor ed(4);
    for (int k : Typed("12")) ed.Key(k);
    ed.Key(Left);
    ed.Key(Left);
    ed.Key(Ins);
    EXPECT_TRUE(ed.Inserting());
    // Two Lefts have brought the cursor to the first cell, where [BS] empties the field and resets
    // the mode.
    EXPECT_EQ(ed.Key(BS), EditEffect::StartOver);
    EXPECT_FALSE(ed.Inserting());
}

TEST(LineEditor, DoubleByteCharacterCountsTwoBytes) {
    LineEditor ed(3);
    // "ア" in CP932 is 83 41; a third byte fits, a fourth replaces it.
    for (int k : {0x83, 0x41, int{'1'}, int{'2'}}) ed.Key(k);
    // The literal is split because a hex escape takes every hex digit that follows: "\x412" would
    // be one escape.
    EXPECT_EQ(ed.Text(), "\x83\x41" "2");
}

TEST(LineEditor, InsertModeSurvivesBackspace) {
    LineEditor ed(5);
    for (int k : Join({Typed("123"), {Left, Ins, BS}})) ed.Key(k);
    EXPECT_TRUE(ed.Inserting());
    EXPECT_EQ(ed.Text(), "13");
}

}  // namespace
}  // namespace zen
