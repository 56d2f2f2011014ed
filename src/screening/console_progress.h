#pragma once
// A search's progress shown on the window's text grid and graphics surface.
#include "console/console_state.h"
#include "runtime/runtime.h"
#include "screening/search_progress.h"

namespace zen {

class ConsoleProgress final : public SearchProgress {
public:
    ConsoleProgress(rt::Runtime& runtime, const ConsoleState& console)
        : rt_(runtime), cs_(console) {}

    void ClearPromptRow() override;
    void Colour(int fg) override;
    void Colour(int fg, int bg) override;
    void Print(int col, int row, std::string_view cp932) override;
    void FilledBox(int x1, int y1, int x2, int y2, int colour) override;
    void HideCursor() override;

private:
    rt::Runtime& rt_;
    const ConsoleState& cs_;
};

}  // namespace zen
