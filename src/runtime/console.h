#pragma once
// The text side of the window: the 80 x 24 grid of CP932 bytes with their colours, the cursor and
// the text window (the scrolling band). Every cell printed is painted on the surface at once, its
// background first, then its glyph; the grid itself stays readable as text for tests.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/glyphs.h"
#include "runtime/surface.h"

namespace rt {

struct Cell {
    std::uint8_t byte = ' ';  // CP932; a double-byte character's lead byte, then its trail byte
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    std::uint8_t part = 0;  // 0 a single-byte character, 1 a lead byte, 2 a trail byte
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct CellPos {
    int col = 0;
    int row = 0;
};

class Console {
public:
    Console(Surface& surface, Glyphs& glyphs);

    // Cursor position for the next print; out-of-grid values are clamped to the grid.
    void Locate(int col, int row);
    int Col() const { return col_ < TextColumns ? col_ : TextColumns - 1; }
    int Row() const { return row_; }
    void ShowCursor(bool shown) { cursorShown_ = shown; }
    // Where the window draws the cursor, when it is shown.
    std::optional<CellPos> CursorShown() const;

    void Color(int fg) { fg_ = static_cast<std::uint8_t>(fg & 15); }
    void Color(int fg, int bg) {
        Color(fg);
        bg_ = static_cast<std::uint8_t>(bg & 15);
    }
    int Bg() const { return bg_; }

    // The scrolling band: rows firstRow .. firstRow + rowCount - 1 (whole screen: 0, 24). The
    // cursor goes to the band's first row, column 0.
    void SetTextWindow(int firstRow, int rowCount);

    // Blanks the text window's rows in the current colours (cells and their pixels, full
    // width) and puts the cursor at the band's first row, column 0.
    void Cls();

    // Prints at the cursor and leaves the cursor after the text. A character that would pass
    // column 79 goes to the next row first; a next row below the text window's last row scrolls
    // the band up by one. Print takes source text (UTF-8, converted to CP932), PrintSjis stored
    // bytes as they are.
    void Print(std::string_view utf8);
    void PrintSjis(std::string_view cp932);
    void NewLine();  // column 0 of the next row (scrolling as above)

    // Gives `count` cells from (col,row) new colours and paints them again; the bytes stay.
    void Recolor(int col, int row, int count, int fg, std::optional<int> bg = std::nullopt);

    // Readers: one row as UTF-8 (trailing blanks kept), or its CP932 bytes; a cell.
    std::string RowText(int row) const;
    std::string RowBytes(int row) const;
    const Cell& At(int col, int row) const { return grid_[row][col]; }

private:
    void PutCharacter(std::uint8_t lead, std::uint8_t trail);  // trail 0: single byte
    void BreakPairAt(int col, int row);  // blanks the other half of a pair about to be split
    void LineFeed();
    void ScrollWindow();
    void PaintCell(int col, int row);

    Surface& surface_;
    Glyphs& glyphs_;
    std::array<std::array<Cell, TextColumns>, TextRows> grid_{};
    int col_ = 0;  // TextColumns while a wrap is pending after the last column was printed
    int row_ = 0;
    int top_ = 0;
    int bottom_ = TextRows - 1;
    std::uint8_t fg_ = 7;
    std::uint8_t bg_ = 0;
    bool cursorShown_ = false;
};

}  // namespace rt
