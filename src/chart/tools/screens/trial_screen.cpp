/*
 * Runs the buy and sell trial as a loop on row 23: an entry is read, its result shown, a key
 * awaited and the question asked again. ReadTrialEntry decides which of the three kinds an entry
 * is, and only LeaveTrial ends the loop.
 */
#include "chart/tools/screens/trial_screen.h"

#include <variant>

#include "chart/pipeline/chart_cursor.h"
#include "chart/tools/screens/tools_row.h"
#include "chart/tools/trade_trial.h"
#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"

namespace zen {

Next RunTradeTrial(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    constexpr int EntryLength = 20;
    for (;;) {
        ClearToolsRow(con);
        FlushKeyboard(r);
        PrintAt(con, 4, 23, "買値,百株単位株数,売値(例:1200,20,1400 終了= CR)⇒ ");
        const TrialEntry entry = ReadTrialEntry(EnterAtCursor(r, p.console, EntryLength));
        if (std::holds_alternative<LeaveTrial>(entry)) {
            ChartColours(con);
            EraseChartCursor(p);
            return p.screens[Screen::ChartMenu];
        }
        // A refused entry stays on the row, without a message, until a key is pressed.
        if (const auto* trial = std::get_if<TradeTrial>(&entry)) {
            ClearToolsRow(con);
            PrintAt(con, 4, 23, TrialResultLine(*trial, ComputeTradeTrial(*trial)));
        }
        // Any key goes on, not only CR; the flush at the top of the loop keeps further keys out of
        // the next entry.
        r.keyboard.WaitKey();
    }
}

}  // namespace zen
