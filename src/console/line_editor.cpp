#include "console/line_editor.h"

#include <string>

#include "console/console_state.h"

namespace zen {

const std::string& EditFieldAtCursor(rt::Runtime& r, ConsoleState& cs) {
    rt::Console& con = r.console;
    const int col = con.Col();
    const int row = con.Row();
    LineEditor ed(cs.L);
    std::size_t shown = 0;  // bytes of the field's text last printed
    for (;;) {
        con.Locate(col + ed.Offset(), row);
        switch (ed.Key(r.keyboard.WaitKey())) {
            case EditEffect::Done:
                cs.A_s = ed.Text();
                cs.X_s = ed.Text();
                return cs.A_s;
            case EditEffect::Redraw:
                con.Locate(col, row);
                con.PrintSjis(ed.Text() + " ");
                shown = ed.Text().size();
                break;
            case EditEffect::StartOver:
                // The field is empty again: so must be its cells, or the old text would pass
                // for the entry.
                con.Locate(col, row);
                con.PrintSjis(std::string(shown, ' '));
                shown = 0;
                break;
            case EditEffect::Nothing:
                break;
        }
    }
}

const std::string& EnterAtCursor(rt::Runtime& r, ConsoleState& cs, int length) {
    r.console.ShowCursor(true);
    cs.L = length;
    const std::string& text = EditFieldAtCursor(r, cs);
    r.console.ShowCursor(false);
    return text;
}

}  // namespace zen
