#pragma once
// What a search shows while it scans: the lines of its progress on the prompt row and the band
// under it. The searches decide the texts and places; a progress sink only carries them out, so
// the same search runs on the window and, with nothing shown, in tests and benchmarks.
#include <string_view>

namespace zen {

class SearchProgress {
public:
    virtual ~SearchProgress() = default;

    // Narrows the text window to the prompt row (23) and clears it.
    virtual void ClearPromptRow() = 0;
    // The colours of what is printed next; without a background the one in use stays.
    virtual void Colour(int fg) = 0;
    virtual void Colour(int fg, int bg) = 0;
    // Prints CP932 text at (col,row).
    virtual void Print(int col, int row, std::string_view cp932) = 0;
    // A filled box over a logical rectangle (multiplied by the window's XC and YC).
    virtual void FilledBox(int x1, int y1, int x2, int y2, int colour) = 0;
    virtual void HideCursor() = 0;
};

class NullProgress final : public SearchProgress {
public:
    void ClearPromptRow() override {}
    void Colour(int) override {}
    void Colour(int, int) override {}
    void Print(int, int, std::string_view) override {}
    void FilledBox(int, int, int, int, int) override {}
    void HideCursor() override {}
};

}  // namespace zen
