/*
 * Draws a search's progress by passing each call straight to the console and graphics surface; Lx
 * and Ly convert box corners using the console state.
 */
#include "screening/console_progress.h"

#include "console/window_frame.h"

namespace zen {

// The window is narrowed to row 23 first, so that Cls clears that row alone.
void ConsoleProgress::ClearPromptRow() {
    rt_.console.SetTextWindow(23, 1);
    rt_.console.Cls();
}

void ConsoleProgress::Colour(int fg) { rt_.console.Color(fg); }

void ConsoleProgress::Colour(int fg, int bg) { rt_.console.Color(fg, bg); }

void ConsoleProgress::Print(int col, int row, std::string_view cp932) {
    rt_.console.Locate(col, row);
    rt_.console.PrintSjis(cp932);
}

void ConsoleProgress::FilledBox(int x1, int y1, int x2, int y2, int colour) {
    rt_.graphics.FillBox(Lx(cs_, x1), Ly(cs_, y1), Lx(cs_, x2), Ly(cs_, y2), colour);
}

void ConsoleProgress::HideCursor() { rt_.console.ShowCursor(false); }

}  // namespace zen
