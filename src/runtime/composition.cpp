#include "runtime/composition.h"

#include <algorithm>

#include "runtime/encoding.h"
#include "runtime/error.h"

namespace rt {

namespace {

constexpr int CompositionFg = 15;
constexpr int CompositionBg = 1;

// The length of the UTF-8 sequence a lead byte begins (1 for a stray continuation byte).
std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void Composition::Set(std::string_view utf8, int caret) {
    characters_.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n =
            std::min(Utf8Length(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        try {
            characters_.push_back(Utf8ToCp932(utf8.substr(i, n)));
        } catch (const RuntimeError&) {
            characters_.push_back("?");  // shown as a mark; committing it beeps
        }
        i += n;
    }
    caret_ = std::clamp(caret, 0, static_cast<int>(characters_.size()));
}

CellPos Composition::Draw(Surface& picture, Glyphs& glyphs, CellPos at) const {
    // A console of its own paints the cells, so the program's grid keeps what it holds.
    Console overlay(picture, glyphs);
    overlay.Locate(at.col, at.row);
    overlay.Color(CompositionFg, CompositionBg);
    int col = at.col;
    int caretCol = at.col;
    for (std::size_t k = 0; k < characters_.size(); ++k) {
        const int width = static_cast<int>(characters_[k].size());
        if (col + width <= TextColumns) overlay.PrintSjis(characters_[k]);
        col += width;
        if (static_cast<int>(k) < caret_) caretCol = col;
    }
    return {std::min(caretCol, TextColumns - 1), at.row};
}

}  // namespace rt
