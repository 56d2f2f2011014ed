/*
 * Asks for a position in a list until a usable one is typed. Text holding a sign or separator is
 * dropped before conversion, so neither a fraction nor a negative number gets as far as the range
 * check.
 */
#include "chart/draw/list_entry_prompt.h"

#include <string>

#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/number_text.h"

namespace zen {

bool ListEntryRefused(std::string_view A) { return A.find_first_of("/*,.+=-") != std::string_view::npos; }

// LMX must be at least 1, or no entry could end the loop.
int PromptListEntryNumber(Program& p, int LMX) {
    rt::Console& con = p.rt.console;
    for (;;) {
        ClearPromptRow(con);
        PrintAt(con, 28, 23, 7, "分析を指定する番号 ");
        con.Print("⇒ ");
        const std::string A = EnterAtCursor(p.rt, p.console, 4);
        if (A.empty() || ListEntryRefused(A)) continue;
        const double JTMP = rt::TextToNumber(A);
        if (JTMP >= 1 && JTMP <= LMX) return static_cast<int>(JTMP);
    }
}

}  // namespace zen
