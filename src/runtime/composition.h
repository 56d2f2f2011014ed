#pragma once
// Text an input method is still composing. The window shows it at the cursor, over the picture,
// until the input method commits it (the committed text then arrives as typed keys) or drops it;
// it never reaches the program's surface or text grid.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/console.h"
#include "runtime/glyphs.h"
#include "runtime/surface.h"

namespace rt {

class Composition {
public:
    // The text being composed (UTF-8) and the input method's caret, in characters from its start.
    // Empty text ends the composition.
    void Set(std::string_view utf8, int caret);
    void Clear() { Set({}, 0); }
    bool Active() const { return !characters_.empty(); }

    // Draws the text from the cell `at` on, bright white on blue so that it stands apart from the
    // program's own text, as far as the row reaches. Returns the cell of the caret, where the
    // window draws the cursor while the text is composed.
    CellPos Draw(Surface& picture, Glyphs& glyphs, CellPos at) const;

private:
    std::vector<std::string> characters_;  // CP932, one entry a character ("?" for one without)
    int caret_ = 0;
};

}  // namespace rt
