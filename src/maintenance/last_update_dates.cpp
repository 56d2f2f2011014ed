/*
 * Draws a menu of four kinds of date, asks for the new date and the first registration number, and
 * runs the change loop that matches the kind. ChangeLastUpdateDates puts the kind into
 * p.maintenance.dates and returns ChooseDateToChange as the next step. The two prompts there fill
 * the rest of the same run object, and they must both be done before a loop starts, because the
 * loops are handed nothing but the Program. The list shown afterwards takes its kind, letter and
 * margin date from that object too.
 */
#include "maintenance/last_update_dates.h"

#include <cmath>
#include <optional>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "maintenance/date_change_loops.h"
#include "maintenance/registered_stock_list.h"
#include "program/program.h"
#include "runtime/number_text.h"
#include "store/master_guards.h"

namespace zen {
namespace {

// The column is not kept here: the menu prints each line at column 24, both when it is first drawn
// and when it is marked as chosen.
struct MenuLine {
    int row;
    const char* text;
};

// The order is tied to the keys and to DateKind: key '1' takes the first line and the kind of
// value 1, so a line moved here would no longer match the change it starts.
constexpr MenuLine MenuLines[] = {
    {8, "1)   日足株価  更新日付変更"},
    {10, "2)   週足株価  更新日付変更"},
    {12, "3)   業績データ更新日付変更"},
    {14, "4)   信用データ更新日付変更"},
};

// Kept in three parts because the example is printed in colour 4 between two texts in colour 7.
struct DatePrompt {
    const char* caption;
    const char* example;
    const char* arrow;
};

// Indexed by the kind's value less one, so the order must follow DateKind. The texts may differ in
// width, as the entry column is read from the cursor after printing.
constexpr DatePrompt DatePrompts[] = {
    {"日足更新日の指定 ", "(例 60515 or 61028) ", "⇒ "},
    {"週足更新日の指定 ", "(例 60127 or 61125)", " ⇒ "},
    {"業績更新日の指定 ", "(例 60515 or 61028)", " ⇒ "},
    {"信用更新日の指定 ", "(例 5,14) ", " ⇒ "},
};

// One more than the six digits of the largest date taken; the longest plain margin entry, "12,31",
// needs five.
constexpr int DateEntryLength = 7;
constexpr int StartEntryLength = 4;

// An infinite value passes as well, so callers need their range tests beside this one.
bool Whole(double v) { return v == std::floor(v); }

// The date prompt at (18,18), the entry typed in colour 6 on cells blanked first.
std::string AskAtDatePrompt(Program& p, DateKind kind) {
    rt::Console& con = p.rt.console;
    const DatePrompt& prompt = DatePrompts[static_cast<int>(kind) - 1];
    PrintAt(con, 18, 18, 7, prompt.caption);
    con.Color(4);
    con.Print(prompt.example);
    con.Color(7);
    con.Print(prompt.arrow);
    // The column is read before the blanks are printed and the cursor is put back to it, so that a
    // refused entry is wiped when the prompt comes round again.
    const int col = con.Col();
    con.Print(std::string(DateEntryLength, ' '));
    con.Locate(col, 18);
    con.Color(6);
    return EnterAtCursor(p.rt, p.console, DateEntryLength);
}

// A date of the daily, weekly or results choice: a whole number from 101 to 291231.
std::optional<float> DateEntry(const std::string& A) {
    if (A.empty()) return std::nullopt;
    const double v = rt::TextToNumber(A);
    if (v < 101 || v > 291231 || !Whole(v)) return std::nullopt;
    // A float holds whole numbers of this size exactly, so 291231 loses nothing.
    return static_cast<float>(v);
}

struct MonthDay {
    float month, day;
};

// "5,14": the month before the first comma and the day after it, each a whole number that its
// byte of the margin entry holds as a date (1-12, 1-31).
std::optional<MonthDay> MarginEntry(const std::string& A) {
    // The comma is required: "514" is refused and asked again, "5,14" gives month 5 and day 14.
    const std::size_t comma = A.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const double month = rt::TextToNumber(A.substr(0, comma));
    const double day = rt::TextToNumber(A.substr(comma + 1));
    if (!Whole(month) || !Whole(day) || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    return MonthDay{static_cast<float>(month), static_cast<float>(day)};
}

// What ND holds depends on the kind: the day alone for margin, with the month in NM, and the whole
// date for the other three, which leave NM as it was.
void AskNewDate(Program& p) {
    DateChangeRun& run = p.maintenance.dates;
    for (;;) {
        const std::string A = AskAtDatePrompt(p, run.kind);
        if (run.kind == DateKind::Margin) {
            if (const std::optional<MonthDay> md = MarginEntry(A)) {
                run.NM = md->month;
                run.ND = md->day;
                return;
            }
        } else if (const std::optional<float> date = DateEntry(A)) {
            run.ND = *date;
            return;
        }
    }
}

// The first registration number to change: Enter alone is 1; a number below 1 is asked again.
void AskStartNumber(Program& p) {
    rt::Console& con = p.rt.console;
    DateChangeRun& run = p.maintenance.dates;
    for (;;) {
        PrintAt(con, 18, 20, 5, "変更開始登録番号（ CR=1 ）");
        con.Color(7);
        con.Print(" ⇒ ");
        const int col = con.Col();
        con.Print(std::string(StartEntryLength, ' '));
        con.Locate(col, 20);
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, StartEntryLength);
        if (A.empty()) {
            run.SND = 1;
            return;
        }
        // Rounded before the test, so "0.4" becomes 0 and is asked again, while "2.6" starts at 3.
        const double start = std::round(rt::TextToNumber(A));
        if (start < 1) continue;
        // A start above IDX is kept as IDX + 1, one past the last number the master can take.
        run.SND = start > IDX ? IDX + 1 : static_cast<int>(start);
        // The margin progress line takes this row.
        if (run.kind == DateKind::Margin) PrintAt(con, 18, 20, 7, std::string(24, ' '));
        return;
    }
}

// Runs the chosen change with its two prompts, then the list.
Next ChooseDateToChange(Program& p) {
    DateChangeRun& run = p.maintenance.dates;
    // The letter the list prints after each stock code: "W" for weekly, "D" for the three other
    // kinds.
    run.W_s = run.kind == DateKind::Weekly ? "W" : "D";
    AskNewDate(p);
    AskStartNumber(p);
    switch (run.kind) {
        case DateKind::Daily: ChangeDailyDates(p); break;
        case DateKind::Weekly: ChangeWeeklyDates(p); break;
        case DateKind::Results: ChangeResultsDates(p); break;
        case DateKind::Margin: ChangeMarginDates(p); break;
    }
    // Returned as the next step, not called from here.
    return ShowRegisteredStockList;
}

}  // namespace

Next ChangeLastUpdateDates(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    con.ShowCursor(false);
    // Run before the menu is drawn, and so before any date can be changed.
    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);

    PrintAt(con, 17, 2, 6, "★ データディスクの最終登録日を統一更新します");
    con.Color(7);
    con.Locate(30, 5);
    PrintUsing(con, "登録件数 = ####", {p.market.IX});
    for (const MenuLine& line : MenuLines) PrintAt(con, 24, line.row, 7, line.text);
    PrintAt(con, 24, 18, 6, "[Esc]でメニューにもどる");
    for (;;) {
        // Keys typed ahead are dropped on each pass, so that a leftover digit does not choose a
        // change.
        FlushKeyboard(p.rt);
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Esc) return p.screens[Screen::EditMenu];
        if (key < '1' || key > '4') continue;
        const MenuLine& chosen = MenuLines[key - '1'];
        PrintAt(con, 24, chosen.row, 3, chosen.text);
        // Key '3' marks MenuLines[2] on row 12 and gives the kind of value 3; the kind has to be
        // set before the next step, which reads it first.
        p.maintenance.dates.kind = static_cast<DateKind>(key - '0');
        return ChooseDateToChange;
    }
}

}  // namespace zen
