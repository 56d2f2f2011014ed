// The text an input method composes, drawn over a copy of the picture at the cursor.
#include <gtest/gtest.h>

#include <set>

#include "runtime/composition.h"

namespace rt {
namespace {

class CompositionTest : public ::testing::Test {
protected:
    Glyphs glyphs;
    Surface picture;
    Composition composition;

    // Collects the distinct colours in one cell's pixels. A drawn cell gives its background and
    // ink, here {1, 15}, whatever the glyph's shape, and an untouched one gives the fill colour
    // alone.
    std::set<int> CellColours(int col, int row) const {
        std::set<int> colours;
        for (int y = row * CellHeight; y < (row + 1) * CellHeight; ++y) {
            for (int x = col * CellWidth; x < (col + 1) * CellWidth; ++x) {
                colours.insert(picture.At(x, y));
            }
        }
        return colours;
    }
};

TEST_F(CompositionTest, DrawsEachCharacterInItsCellsFromTheCursorOn) {
    picture.Fill(0, 0, ScreenWidth - 1, ScreenHeight - 1, 8);
    composition.Set("にほんA", 4);
    ASSERT_TRUE(composition.Active());
    const CellPos caret = composition.Draw(picture, glyphs, {10, 5});
    // Three characters of two cells and one of a single cell take 3 * 2 + 1 = 7 cells: columns 10
    // to 16. The caret, placed after all four, stands at 10 + 7 = 17.
    for (int col = 10; col < 17; ++col)
        EXPECT_EQ(CellColours(col, 5), (std::set<int>{1, 15})) << col;
    EXPECT_EQ(CellColours(9, 5), (std::set<int>{8}));
    EXPECT_EQ(CellColours(17, 5), (std::set<int>{8}));
    EXPECT_EQ(CellColours(10, 4), (std::set<int>{8}));
    EXPECT_EQ(caret.col, 17);
    EXPECT_EQ(caret.row, 5);
}

TEST_F(CompositionTest, TheCaretStandsAfterTheCharactersBeforeIt) {
    composition.Set("にほん", 1);
    // The caret is given in characters but answered in columns: one wide character before it makes
    // 3 + 2 = 5.
    EXPECT_EQ(composition.Draw(picture, glyphs, {3, 2}).col, 5);
    composition.Set("にほん", 0);
    EXPECT_EQ(composition.Draw(picture, glyphs, {3, 2}).col, 3);
    composition.Set("にほん", 99);  // past the end: after the last character
    EXPECT_EQ(composition.Draw(picture, glyphs, {3, 2}).col, 9);
}

TEST_F(CompositionTest, StopsAtTheEndOfTheRowAndDrawsNothingBelow) {
    composition.Set("にほんご", 4);
    const CellPos caret = composition.Draw(picture, glyphs, {75, 23});
    // Two characters fill columns 75 to 78. The third would need 79 and 80, but the row ends at
    // 79, so the caret stops there too.
    for (int col = 75; col < 79; ++col)
        EXPECT_EQ(CellColours(col, 23), (std::set<int>{1, 15})) << col;
    EXPECT_EQ(CellColours(79, 23), (std::set<int>{0}));  // half a character does not fit
    EXPECT_EQ(caret.col, 79);
}

TEST_F(CompositionTest, ACharacterWithoutATwoByteFormShowsAsAMarkAndEmptyTextEndsIt) {
    composition.Set("\xF0\x9F\x98\x80", 1);  // an emoji: no CP932 character
    EXPECT_EQ(composition.Draw(picture, glyphs, {0, 0}).col, 1);
    EXPECT_EQ(CellColours(0, 0), (std::set<int>{1, 15}));
    composition.Clear();
    EXPECT_FALSE(composition.Active());
    // A new surface drops the pixels of the first drawing, so colour 0 shows that the second Draw
    // painted nothing.
    picture = Surface{};
    composition.Draw(picture, glyphs, {0, 0});
    EXPECT_EQ(CellColours(0, 0), (std::set<int>{0}));
}

}  // namespace
}  // namespace rt
