/*
 * Keeps a grid of character cells and the pixels on the surface in step. Text is turned into CP932
 * bytes, split into single-byte and double-byte characters, stored in the grid and painted from
 * there through the glyph masks. A double-byte character fills two neighbouring cells, marked part
 * 1 and part 2, so overwriting one half means releasing the other first. The cursor, the current
 * colours and the scrolling band are shared by printing, line feeds and clearing.
 */
#include "runtime/console.h"

#include <algorithm>

#include "runtime/encoding.h"
#include "runtime/error.h"

namespace rt {

namespace {
constexpr Cell Blank(std::uint8_t fg, std::uint8_t bg) { return Cell{' ', fg, bg, 0}; }
}  // namespace

Console::Console(Surface& surface, Glyphs& glyphs) : surface_(surface), glyphs_(glyphs) {
    for (auto& row : grid_) row.fill(Blank(fg_, bg_));
}

// Clamping the column to 79 also drops a pending wrap. The row may lie outside the text window.
void Console::Locate(int col, int row) {
    col_ = std::clamp(col, 0, TextColumns - 1);
    row_ = std::clamp(row, 0, TextRows - 1);
}

std::optional<CellPos> Console::CursorShown() const {
    if (!cursorShown_) return std::nullopt;
    return CellPos{Col(), row_};
}

void Console::SetTextWindow(int firstRow, int rowCount) {
    top_ = std::clamp(firstRow, 0, TextRows - 1);
    // At least one row is kept and the end is cut to the screen: firstRow 20 with rowCount 10
    // gives rows 20 to 23, and rowCount 0 gives row 20 alone.
    bottom_ = std::clamp(top_ + std::max(rowCount, 1) - 1, top_, TextRows - 1);
    col_ = 0;
    row_ = top_;
}

void Console::Cls() {
    for (int r = top_; r <= bottom_; ++r) grid_[r].fill(Blank(fg_, bg_));
    surface_.Fill(0, top_ * CellHeight, ScreenWidth - 1, (bottom_ + 1) * CellHeight - 1, bg_);
    col_ = 0;
    row_ = top_;
}

void Console::Print(std::string_view utf8) { PrintSjis(Utf8ToCp932(utf8)); }

void Console::PrintSjis(std::string_view cp932) {
    for (std::size_t i = 0; i < cp932.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(cp932[i]);
        // A lead byte that ends the text has no partner and is put as a single cell.
        if (IsCp932LeadByte(b) && i + 1 < cp932.size()) {
            PutCharacter(b, static_cast<std::uint8_t>(cp932[++i]));
        } else {
            PutCharacter(b, 0);
        }
    }
}

void Console::NewLine() { LineFeed(); }

void Console::PutCharacter(std::uint8_t lead, std::uint8_t trail) {
    const int width = trail ? 2 : 1;
    // A single byte at column 79 leaves col_ at 80, and the wrap waits for the next character, so
    // filling the last row does not scroll by itself. A double-byte character at column 79 would
    // need 81 columns and wraps first.
    if (col_ + width > TextColumns) LineFeed();
    auto& row = grid_[row_];
    const Cell first = trail ? Cell{lead, fg_, bg_, 1} : Cell{lead, fg_, bg_, 0};
    const Cell second{trail, fg_, bg_, 2};
    // A character printed again over itself, on pixels nothing else has drawn on since, would
    // paint the very same pixels: the screens print their fixed labels on every refresh.
    const bool same = row[col_] == first && !surface_.CellTouched(col_, row_) &&
                      (!trail || (row[col_ + 1] == second && !surface_.CellTouched(col_ + 1, row_)));
    if (!same) {
        // This must come before the cells are overwritten: BreakPairAt finds the leftover half
        // from the old part value.
        BreakPairAt(col_, row_);
        if (trail) BreakPairAt(col_ + 1, row_);
        row[col_] = first;
        if (trail) row[col_ + 1] = second;
        PaintCell(col_, row_);
    }
    col_ += width;
}

void Console::BreakPairAt(int col, int row) {
    auto& line = grid_[row];
    const Cell& c = line[col];
    int other = -1;
    if (c.part == 1 && col + 1 < TextColumns) other = col + 1;
    if (c.part == 2 && col > 0) other = col - 1;
    if (other < 0) return;
    line[other].byte = ' ';
    line[other].part = 0;
    line[col].part = 0;
    PaintCell(other, row);
}

void Console::LineFeed() {
    col_ = 0;
    // Only the band's last row scrolls. A cursor placed below the band moves down without
    // scrolling and stays on the screen's last row.
    if (row_ == bottom_) {
        ScrollWindow();
    } else if (row_ < TextRows - 1) {
        ++row_;
    }
}

void Console::ScrollWindow() {
    for (int r = top_; r < bottom_; ++r) grid_[r] = grid_[r + 1];
    grid_[bottom_].fill(Blank(fg_, bg_));
    for (int r = top_; r <= bottom_; ++r) {
        for (int c = 0; c < TextColumns; ++c) {
            // Painting a lead cell draws both halves, so trail cells are skipped.
            if (grid_[r][c].part != 2) PaintCell(c, r);
        }
    }
}

void Console::Recolor(int col, int row, int count, int fg, std::optional<int> bg) {
    if (row < 0 || row >= TextRows) return;
    const int first = std::max(col, 0);
    const int last = std::min(col + count, TextColumns) - 1;
    for (int c = first; c <= last; ++c) {
        grid_[row][c].fg = static_cast<std::uint8_t>(fg & 15);
        if (bg) grid_[row][c].bg = static_cast<std::uint8_t>(*bg & 15);
    }
    // Painting waits until all colours are set, because drawing one half of a pair reads the
    // background of the other.
    for (int c = first; c <= last; ++c) PaintCell(c, row);
}

void Console::PaintCell(int col, int row) {
    int first = col;
    if (grid_[row][col].part == 2) --first;  // a trail byte is drawn with its lead byte
    const Cell& lead = grid_[row][first];
    const bool wide = lead.part == 1;
    const auto code = static_cast<std::uint16_t>(
        wide ? (lead.byte << 8) | grid_[row][first + 1].byte : lead.byte);
    const GlyphMask& mask = glyphs_.Mask(code);
    // Each half of a double-byte character keeps its own cell's background.
    for (int c = first; c <= first + (wide ? 1 : 0); ++c) {
        const std::uint8_t* half = mask.on.data() + (c - first) * CellWidth;
        surface_.PaintCell(c, row, half, mask.width, lead.fg, grid_[row][c].bg);
    }
}

std::string Console::RowBytes(int row) const {
    std::string bytes;
    for (const Cell& c : grid_[row]) bytes.push_back(static_cast<char>(c.byte));
    return bytes;
}

std::string Console::RowText(int row) const {
    std::string text;
    const auto& line = grid_[row];
    for (int c = 0; c < TextColumns; ++c) {
        std::string character(1, static_cast<char>(line[c].byte));
        if (line[c].part == 1 && c + 1 < TextColumns) {
            character.push_back(static_cast<char>(line[++c].byte));
        }
        // Each character is converted alone, so one that fails costs a single "?" and not the
        // whole row.
        try {
            text += Cp932ToUtf8(character);
        } catch (const RuntimeError&) {
            text += '?';  // a byte without a character of its own
        }
    }
    return text;
}

}  // namespace rt
