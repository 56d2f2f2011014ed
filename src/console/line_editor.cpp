#include "console/line_editor.h"

#include <string>

#include "console/console_state.h"

namespace zen {
namespace {

// The entry; with untilF10 an F10 of the armed trap ends it too, and nothing is returned.
const std::string* EditField(rt::Runtime& r, ConsoleState& cs, bool untilF10) {
    rt::Console& con = r.console;
    const int col = con.Col();
    const int row = con.Row();
    LineEditor ed(cs.L);
    std::size_t shown = 0;  // bytes of the field's text last printed
    for (;;) {
        con.Locate(col + ed.Offset(), row);
        const int key = untilF10 ? r.keyboard.WaitKeyOrF10() : r.keyboard.WaitKey();
        if (key == rt::key::F10) return nullptr;
        switch (ed.Key(key)) {
            case EditEffect::Done:
                cs.A_s = ed.Text();
                cs.X_s = ed.Text();
                return &cs.A_s;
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

}  // namespace

const std::string& EditFieldAtCursor(rt::Runtime& r, ConsoleState& cs) { return *EditField(r, cs, false); }

const std::string* EditFieldUntilF10(rt::Runtime& r, ConsoleState& cs) { return EditField(r, cs, true); }

const std::string& EnterAtCursor(rt::Runtime& r, ConsoleState& cs, int length) {
    r.console.ShowCursor(true);
    cs.L = length;
    const std::string& text = EditFieldAtCursor(r, cs);
    r.console.ShowCursor(false);
    return text;
}

}  // namespace zen
