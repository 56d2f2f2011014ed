/*
 * Prints through a console and checks both of its results: the cells it stores, with byte, colours
 * and character half, and the pixels it paints on the surface. Position, colours and text window
 * carry over from call to call, so the tests set them before the print or clear that depends on
 * them. Some tests also draw on the surface directly, to see how the console deals with pixels it
 * did not paint itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "runtime/console.h"

namespace rt {
namespace {

class ConsoleTest : public ::testing::Test {
protected:
    Glyphs glyphs;
    Surface surface;
    // Declared last because members are built in order of declaration, and the console is built
    // from the surface and the glyphs.
    Console console{surface, glyphs};

    // The colours found inside one cell's pixels.
    std::set<int> CellColours(int col, int row) const {
        std::set<int> colours;
        for (int y = row * CellHeight; y < (row + 1) * CellHeight; ++y) {
            for (int x = col * CellWidth; x < (col + 1) * CellWidth; ++x) colours.insert(surface.At(x, y));
        }
        return colours;
    }
};

TEST_F(ConsoleTest, PrintStoresBytesAndColoursAndLeavesTheCursorBehind) {
    console.Locate(5, 3);
    console.Color(6, 8);
    console.Print("OK=");
    EXPECT_EQ(console.RowText(3).substr(0, 8), "     OK=");
    EXPECT_EQ(console.At(5, 3), (Cell{'O', 6, 8, 0}));
    EXPECT_EQ(console.Col(), 8);
    EXPECT_EQ(console.Row(), 3);
}

TEST_F(ConsoleTest, APrintedCellIsItsBackgroundWithTheGlyphInk) {
    console.Locate(0, 0);
    console.Color(15, 1);
    console.Print("A ");
    EXPECT_EQ(CellColours(0, 0), (std::set<int>{1, 15}));
    EXPECT_EQ(CellColours(1, 0), (std::set<int>{1}));  // a blank is background alone
}

TEST_F(ConsoleTest, ADoubleByteCharacterTakesTwoCells) {
    console.Locate(10, 2);
    console.Print("日足");
    // Part 1 marks the first half of a double-byte character and part 2 the second; a single-byte
    // cell has 0.
    EXPECT_EQ(console.At(10, 2).part, 1);
    EXPECT_EQ(console.At(11, 2).part, 2);
    EXPECT_EQ(console.At(10, 2).byte, 0x93);  // 日 is 93 FA in CP932
    EXPECT_EQ(console.At(11, 2).byte, 0xFA);
    EXPECT_EQ(console.Col(), 14);
    EXPECT_EQ(console.RowText(2).substr(10, 6), "日足");
    // The glyph's ink reaches into the second cell.
    EXPECT_TRUE(CellColours(11, 2).contains(7));
}

TEST_F(ConsoleTest, StoredBytesArePrintedAsTheyAre) {
    console.Locate(0, 1);
    console.PrintSjis("\x8f\xe3\xea\xea");  // 上場 as stored in a record
    // Compared as raw bytes, so no conversion back to UTF-8 can hide a changed byte.
    EXPECT_EQ(console.RowBytes(1).substr(0, 4), "\x8f\xe3\xea\xea");
}

TEST_F(ConsoleTest, PrintingPastTheLastColumnWraps) {
    struct Case {
        const char* text;
        int col;
        int nextRowCol;  // where the wrapped character starts on the next row
        const char* nextRowStart;
    };
    // From column 78, "ABC" puts A and B in the last two columns and wraps C. In "A日" the second
    // character needs two cells and only column 79 is left, so it wraps whole and leaves that cell
    // blank. The check after the loop looks at this second case.
    for (const Case& c : {Case{"ABC", 78, 0, "C"}, Case{"A日", 78, 0, "日"}}) {
        console.SetTextWindow(0, 24);
        console.Cls();
        console.Locate(c.col, 5);
        console.Print(c.text);
        EXPECT_EQ(console.At(78, 5).byte, 'A') << c.text;
        EXPECT_EQ(console.RowText(6).substr(0, std::string(c.nextRowStart).size()), c.nextRowStart)
            << c.text;
        EXPECT_EQ(console.Row(), 6);
    }
    EXPECT_EQ(console.At(79, 5).byte, ' ');  // a double-byte character is never split
}

TEST_F(ConsoleTest, TheLastColumnDoesNotScrollUntilMoreIsPrinted) {
    console.SetTextWindow(23, 1);
    console.Locate(70, 23);
    // Ten characters fill columns 70 to 79 exactly. The window is a single row, so wrapping at
    // once, instead of when the next character comes, would scroll the text away.
    console.Print("1234567890");
    EXPECT_EQ(console.RowText(23).substr(70), "1234567890");
}

TEST_F(ConsoleTest, ALineFeedOnTheWindowsLastRowScrollsOnlyTheWindow) {
    console.Locate(0, 19);
    console.Print("above");
    console.Locate(0, 23);
    console.Print("below");
    // The first row and the number of rows: the window is rows 20 to 22. Three lines, each with a
    // line feed, are one more than it can hold above the cursor, so "one" scrolls out and the last
    // row is left blank.
    console.SetTextWindow(20, 3);
    for (const char* line : {"one", "two", "three"}) {
        console.Print(line);
        console.NewLine();
    }
    EXPECT_EQ(console.RowText(20).substr(0, 5), "two  ");
    EXPECT_EQ(console.RowText(21).substr(0, 5), "three");
    EXPECT_EQ(console.RowText(22).substr(0, 5), "     ");
    EXPECT_EQ(console.RowText(19).substr(0, 5), "above");
    EXPECT_EQ(console.RowText(23).substr(0, 5), "below");
    EXPECT_EQ(console.Row(), 22);
    // The pixels moved with the text: the old first row's glyphs are gone from row 22.
    EXPECT_EQ(CellColours(0, 22), (std::set<int>{0}));
}

TEST_F(ConsoleTest, ClsClearsTheTextWindowBandOnly) {
    console.Color(7, 8);
    for (int r = 0; r < 24; ++r) {
        console.Locate(0, r);
        console.Print("XXXXXXXX");
    }
    console.SetTextWindow(22, 2);
    console.Color(7, 0);
    console.Cls();
    EXPECT_EQ(console.RowText(22).substr(0, 8), "        ");
    EXPECT_EQ(console.RowText(23).substr(0, 8), "        ");
    EXPECT_EQ(console.RowText(21).substr(0, 8), "XXXXXXXX");
    EXPECT_EQ(console.At(0, 22).bg, 0);
    // The band is cleared over the full width of the screen, not just under the eight columns that
    // were printed.
    for (int x : {0, 400, 799}) {
        EXPECT_EQ(surface.At(x, 22 * CellHeight), 0);
        EXPECT_EQ(surface.At(x, 527), 0);
    }
    EXPECT_TRUE(CellColours(0, 21).contains(8));  // row 21 keeps its background
    EXPECT_EQ(console.Col(), 0);
    EXPECT_EQ(console.Row(), 22);
}

TEST_F(ConsoleTest, RecolorRepaintsCellsAndKeepsTheirBytes) {
    console.Color(0, 15);
    console.Locate(3, 4);
    console.Print("7203 ABC");
    // Starts at column 3 of row 4 and gives four cells the text colour 2. Columns 3 to 6 hold
    // "7203", so column 7 keeps colour 0.
    console.Recolor(3, 4, 4, 2);
    EXPECT_EQ(console.At(3, 4), (Cell{'7', 2, 15, 0}));
    EXPECT_EQ(console.At(7, 4).fg, 0);
    EXPECT_EQ(CellColours(3, 4), (std::set<int>{2, 15}));
    EXPECT_EQ(console.RowText(4).substr(3, 8), "7203 ABC");
}

TEST_F(ConsoleTest, OverwritingHalfADoubleByteCharacterBlanksTheOtherHalf) {
    console.Locate(0, 0);
    console.Print("日");
    console.Locate(1, 0);
    console.Print("x");
    // The first half left alone would be a lead byte with no second byte, and reading the row as
    // text would pair it with the "x".
    EXPECT_EQ(console.At(0, 0), (Cell{' ', 7, 0, 0}));
    EXPECT_EQ(console.RowText(0).substr(0, 2), " x");
}

// Printing a text again over itself changes no pixel; once a drawing has crossed it, printing it
// again puts it back in front of the drawing.
TEST_F(ConsoleTest, ReprintedTextStaysInFrontOfWhatWasDrawnOverIt) {
    console.Locate(2, 4);
    console.Print("日足 1234");
    const std::set<int> before = CellColours(3, 4);
    // Drawing straight on the surface leaves the stored cells as they were, so comparing cells
    // alone would find nothing to repaint. The touched mark tells that the pixels have changed,
    // and printing the text again repaints the cell and clears the mark.
    surface.Fill(20, 4 * CellHeight + 5, 120, 4 * CellHeight + 6, 9);  // a line through the text
    surface.Set(55, 4 * CellHeight + 10, 12);
    EXPECT_TRUE(CellColours(3, 4).contains(9));
    EXPECT_TRUE(surface.CellTouched(5, 4));
    console.Locate(2, 4);
    console.Print("日足 1234");
    EXPECT_EQ(CellColours(3, 4), before);
    EXPECT_FALSE(CellColours(5, 4).contains(12));
    EXPECT_FALSE(surface.CellTouched(5, 4));
    EXPECT_FALSE(surface.CellTouched(3, 4));
    // A new colour is a new cell.
    console.Locate(2, 4);
    console.Color(5);
    console.Print("日");
    EXPECT_TRUE(CellColours(2, 4).contains(5));
}

TEST_F(ConsoleTest, TheCursorIsReportedOnlyWhenShown) {
    console.Locate(12, 7);
    EXPECT_FALSE(console.CursorShown());
    console.ShowCursor(true);
    // An assertion that ends the test, because the lines below dereference the result, which is
    // empty while the cursor is hidden.
    ASSERT_TRUE(console.CursorShown());
    EXPECT_EQ(console.CursorShown()->col, 12);
    EXPECT_EQ(console.CursorShown()->row, 7);
}

}  // namespace
}  // namespace rt
