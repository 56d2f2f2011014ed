/*
 * Asks how many days to add and at which group to begin, then starts the group update with the
 * answers. Each question loops until its parser accepts the entry, and AskIndustryUpdateDays puts
 * a confirmation after both, from which the user can accept, start over or leave.
 * StartIndustryUpdate resets the progress grid's counters before the dialogue and copies the day
 * count into the update state only after a confirmed plan.
 */
#include "update/industry_days.h"

#include <algorithm>

#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "store/industry_codes.h"
#include "store/master_record.h"
#include "update/group_update.h"
#include "update/industry_menu.h"

namespace zen {
namespace {

// The whole number an entry holds (blanks around it allowed); nothing for any other text.
std::optional<int> WholeNumber(std::string_view entry) {
    const auto first = entry.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    entry = entry.substr(first, entry.find_last_not_of(' ') - first + 1);
    // Digits alone pass, so "+5", "1.5" and "1 2" are refused, while " 12 " has already been
    // trimmed to "12".
    if (!std::all_of(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int n = 0;
    for (char c : entry) n = n * 10 + (c - '0');
    return n;
}

std::optional<int> InRange(std::string_view entry, int empty, int low, int high) {
    // Only a truly empty entry takes the default. One made of blanks goes on to WholeNumber,
    // yields nothing and is asked again.
    if (entry.empty()) return empty;
    const std::optional<int> n = WholeNumber(entry);
    if (!n || *n < low || *n > high) return std::nullopt;
    return n;
}

// The newest date of group 3, which the other groups normally share; 0 while the master holds
// no group records.
float NewestGroupDate(Program& p) {
    if (!p.rt.files.TryGet(MasterFile, FirstIndustryCode)) return 0;
    return MasterBuffer(p.rt.files, MasterFile).Get(mf::DT);
}

int AskDayCount(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        // Clearing on each pass also removes a refused entry before the question is put again.
        con.Cls();
        con.Locate(16, 9);
        con.Color(7);
        con.Print("最新：");
        con.Color(5);
        PrintUsing(con, " ###### ", {NewestGroupDate(p)});
        con.Color(7);
        con.Print("まで更新済み");
        FlushKeyboard(p.rt);
        PrintAt(con, 14, 12, 5, "更新データは何日分ですか (max 99 ");
        con.Color(4);
        con.Print("CR");
        con.Color(5);
        con.Print("=1) ⇒ ");
        con.Color(6);
        if (const std::optional<int> days = ParseDayCount(EnterAtCursor(p.rt, p.console, 3))) return *days;
    }
}

int AskStartGroup(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        FlushKeyboard(p.rt);
        PrintAt(con, 16, 15, 5, "更新を開始する番号 (CR=3; 3-27) ⇒ ");
        // The blanks erase a refused number from the previous pass, and the cursor then returns to
        // the start of the field.
        const int col = con.Col();
        con.Print("   ");
        con.Locate(col, 15);
        con.Color(6);
        if (const std::optional<int> g = ParseStartGroup(EnterAtCursor(p.rt, p.console, 3))) return *g;
    }
}

}  // namespace

// An empty entry gives 1 and "07" gives 7; "0" and "100" are out of range and give nothing.
std::optional<int> ParseDayCount(std::string_view entry) { return InRange(entry, 1, 1, 99); }

std::optional<int> ParseStartGroup(std::string_view entry) {
    return InRange(entry, FirstIndustryCode, FirstIndustryCode, LastIndustryCode);
}

std::optional<IndustryUpdatePlan> AskIndustryUpdateDays(Program& p) {
    rt::Console& con = p.rt.console;
    p.update.DSE = 0;
    con.SetTextWindow(12, 7);
    for (;;) {
        IndustryUpdatePlan plan;
        plan.DMAX = AskDayCount(p);
        plan.first = AskStartGroup(p);
        PrintAt(con, 30, 18, 7, "中止=[Esc]   訂正=[BS]   OK= ");
        con.Color(4);
        con.Print("CR");
        FlushKeyboard(p.rt);
        for (;;) {
            const int key = p.rt.keyboard.WaitKey();
            // Leaves with the text window still narrowed to the dialogue; the industry menu sets
            // the full window again when it is drawn.
            if (key == rt::key::Esc) return std::nullopt;
            if (key == rt::key::Enter) {
                con.SetTextWindow(0, 24);
                con.Color(7, 0);
                con.Cls();
                return plan;
            }
            // Leaves the key loop alone, so the outer loop starts a fresh plan and asks both
            // questions again. Other keys are ignored.
            if (key == rt::key::Backspace) break;
        }
    }
}

Next StartIndustryUpdate(Program& p) {
    rt::Console& con = p.rt.console;
    con.Color(7, 0);
    con.Cls();
    UpdateState& u = p.update;
    // PAGE and GUP are the page and cell counters that ShowIndustryProgressEntry passes to the
    // grid. They are reset here so that entries of an earlier run do not shift the new ones.
    u.SKIP = 0;
    u.PAGE = 1;
    u.GUP = 0;
    const std::optional<IndustryUpdatePlan> plan = AskIndustryUpdateDays(p);
    if (!plan) return ShowIndustryMenu;
    u.DMAX = plan->DMAX;
    return *UpdateIndustryGroupBars(p, plan->first);
}

}  // namespace zen
