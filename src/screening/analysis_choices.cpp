/*
 * Asks for the choices on the console and leaves the answers in the shared program state, FDW in
 * the modes and JK1 to JK3 in the screening state, while ChooseOneOfTwo hands its answer back. The
 * three choices wait for keys or a typed line until the input is acceptable. To clear a single row
 * the text window is narrowed to it, then widened to 24 rows again before anything else is
 * printed.
 */
#include "screening/analysis_choices.h"

#include "console/screen_text.h"
#include "console/window_frame.h"
#include "program/program.h"
#include "runtime/number_text.h"

namespace zen {
namespace {

// Row 23 on the white band the daily/weekly choice draws: its cells keep the band's white.
void ClearBandRow(rt::Console& con) {
    con.SetTextWindow(23, 1);
    con.Color(0, 15);
    con.Cls();
    con.SetTextWindow(0, 24);
}

// One limit typed at (col,16) over `width` blanks, until its value lies in low..high; the "%"
// follows the typed text, or stands at percentCol.
float AskLimit(Program& p, int col, int width, float low, float high, int percentCol = -1) {
    rt::Console& con = p.rt.console;
    for (;;) {
        con.Color(7);
        PrintAt(con, col, 16, std::string(static_cast<std::size_t>(width), ' '));
        con.Locate(col, 16);
        con.Color(6);
        con.ShowCursor(true);
        const auto value = static_cast<float>(rt::TextToNumber(p.rt.keyboard.LineInput()));
        con.ShowCursor(false);
        // Both ends are accepted; -20 for a range of -15 to -3 goes round again, and the blanks
        // wipe it first.
        if (value < low || value > high) continue;
        if (percentCol >= 0) con.Locate(percentCol, 16);
        con.Print("%");
        return value;
    }
}

}  // namespace

void ChooseDailyWeeklyAnalysis(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    const ConsoleState& cs = p.console;
    // One turn of the outer loop draws the band, takes a pick and has it confirmed; Backspace ends
    // only the inner loop, so the whole band is drawn anew.
    for (;;) {
        r.graphics.FillBox(Lx(cs, 5), Ly(cs, 502), Lx(cs, 795), Ly(cs, 526), 15);
        con.Color(0, 15);
        con.ShowCursor(false);
        PrintAt(con, 20, 23, "[1] 日足分析");
        con.Print("   ");
        con.Print("[2] 週足分析   [Esc] 中止");
        int FDW = 0;
        while (FDW == 0) {
            const int key = r.keyboard.WaitKey();
            if (key == rt::key::Esc) {
                ClearBandRow(con);
                ContinueAt(p.screens[p.screening.MNA != 0 ? Screen::SelectionAMenu : Screen::SelectionBMenu]);
            }
            if (key == '1' || key == '2') FDW = key - '0';
        }
        // Stored ahead of the confirmation: after Backspace it keeps this pick until another is
        // made.
        p.app.modes.FDW = FDW;
        // The second option starts at column 35 because the first takes twelve columns from 20,
        // wide characters counting two, and three blanks follow.
        if (FDW == 1)
            con.Recolor(20, 23, 11, 2);
        else
            con.Recolor(35, 23, 12, 2);
        con.Color(0, 15);
        PrintAt(con, 50, 23, "訂正=[BS]  OK= CR");
        for (;;) {
            const int key = r.keyboard.WaitKey();
            if (key == rt::key::Backspace) {
                ClearBandRow(con);
                break;
            }
            if (key == rt::key::Enter) {
                ClearBandRow(con);
                return;
            }
        }
    }
}

void AskThreePointConditions(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    ScreeningState& s = p.screening;
    con.SetTextWindow(16, 1);
    con.Color(7, 0);
    con.Cls();
    con.SetTextWindow(0, 24);
    PrintAt(con, 15, 16, 7, "標準：");
    PrintAt(con, con.Col(), 16, 5, "乖離率≦ ");
    PrintAt(con, con.Col(), 16, 7, "-5%");
    PrintAt(con, 36, 16, 5, "RSI≦ ");
    PrintAt(con, con.Col(), 16, 7, "25%");
    PrintAt(con, 46, 16, 5, "Volume Ratio≦ ");
    PrintAt(con, con.Col(), 16, 7, "70%");
    PrintAt(con, 21, 17, 7, "選別条件変更=[SPC]   標準条件適用=");
    PrintAt(con, con.Col(), 17, 4, "CR");
    for (;;) {
        const int key = r.keyboard.WaitKey();
        if (key == rt::key::Enter) {
            s.JK1 = -5;
            s.JK2 = 25;
            s.JK3 = 70;
            PrintAt(con, 20, 17, 7, std::string(46, ' '));
            return;
        }
        if (key == rt::key::Space) break;
    }
    PrintAt(con, 21, 17, 7, std::string(46, ' '));
    PrintAt(con, 24, 17, 7, "(-15～-3)");
    // The typed limits go over the standard ones on row 16: the heading from column 15 takes 6
    // columns and the label 9, so the first lies at 30.
    s.JK1 = AskLimit(p, 30, 4, -15, -3);
    PrintAt(con, 38, 17, 7, "(15-30)");
    // The percent sign has a fixed column here, just after two digits from 42, whatever length was
    // typed.
    s.JK2 = AskLimit(p, 42, 3, 15, 30, 44);
    PrintAt(con, 56, 17, 7, "(60-100)");
    s.JK3 = AskLimit(p, 61, 4, 60, 100);
}

int ChooseOneOfTwo(Program& p, std::string_view prompt, int fg, int bg, bool again) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    // The first turn shows the prompt whatever `again` says; later turns follow it.
    for (bool show = true;; show = again) {
        if (show) {
            con.Color(fg, bg);
            PrintAt(con, 15, 23, prompt);
        }
        const int key = r.keyboard.WaitKey();
        if (key == '1' || key == '2') return key - '0';
    }
}

}  // namespace zen
