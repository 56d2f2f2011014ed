/*
 * Asks for all that the weekly build needs and leaves it in p.update.weekly, each step returning
 * the next one to run. The menu leads to the number of weeks; one week then goes through
 * AskOneWeekDate, several weeks are typed in AskWeeklyBuildPlan itself, and both normally end at
 * AskWeeklyBuildStart, which hands over to BuildWeeklyBarsFromDaily. DM and WW are filled from
 * index 1 with the newest week first, WDX is the total of trading days, and DT is the newest
 * week's date. Refused input repeats the same prompt in most steps, and Backspace at a
 * confirmation goes back to typing.
 */
#include "update/weekly_menu.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/market_name.h"
#include "console/screen_text.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "runtime/number_text.h"
#include "store/master_guards.h"
#include "store/master_record.h"
#include "update/entry_dates.h"
#include "update/manual_walk.h"
#include "update/price_checks.h"
#include "update/stock_choice.h"
#include "update/weekly_build.h"

namespace zen {
namespace {

// The lowest record number that may be typed as the start. Enter alone still starts at record 1,
// so a typed 1 is refused while an empty answer gives it.
constexpr int FirstStockRecord = 28;

// A whole number from lowest to highest typed as `A`, if it is one.
std::optional<int> WholeNumberIn(const std::string& A, int lowest, int highest) {
    const double v = rt::TextToNumber(A);
    // The floor test refuses fractions such as 2.5. The range is tested before the cast, so a
    // number too large for int never reaches it.
    if (v != std::floor(v) || v < lowest || v > highest) return std::nullopt;
    return static_cast<int>(v);
}

// The number shown over the entry, as the runtime prints a number.
void ShowNumber(rt::Console& con, int col, int row, int colour, float value) {
    con.Locate(col, row);
    con.Color(colour);
    con.Print(rt::PrintedNumber(value));
}

// Record 1's daily date, the default week date; nothing when the market has no record.
std::optional<float> ReferenceDate(Program& p) {
    return AtSite(Site::OneWeekDateMasterRead, [&]() -> std::optional<float> {
        // A market without record 1 is an ordinary result here, not a failure: the caller then
        // offers 0 as the date and leaves the master alone.
        if (!p.rt.files.TryGet(MasterFile, 1)) return std::nullopt;
        return MasterBuffer(p.rt.files, MasterFile).Get(mf::DT);
    });
}

// The date of a plan week: in the latest year that keeps it from the future, or, with a year set
// for this run of the program, in that year as the plan's December rule has it. `weeks` are the
// typed dates from the newest to this one.
float PlanWeekDate(Program& p, const MonthDay& md, std::span<const std::string> weeks) {
    // Both the flag and the stored year are needed. The date is built as YYMMDD, so year 25 with
    // 1220 gives 251220; six digits are still exact in a float.
    if (p.app.NENF != 0 && p.app.NEN2)
        return static_cast<float>(PlanWeekYear(*p.app.NEN2 % 100, weeks) * 10000 + md.value);
    const Today today = TodayOf(p.rt.clock->Now());
    return LatestDateNotAfter(md.value, today.MD, today.YEAR);
}

// Week k of a several-week plan: its trading days (one key) and its date, then OK or [BS].
void AskPlanWeek(Program& p, int k, std::vector<std::string>& typed) {
    rt::Console& con = p.rt.console;
    WeeklyBuildState& w = p.update.weekly;
    // Ten weeks fit across the screen: week 1 stands at column 14, week 10 at 68, and week 11 is
    // back at 14. Weeks 11 to 20 therefore overwrite the first ten, and the other colour tells the
    // passes apart.
    const int x = 8 + 6 * ((k - 1) % 10 + 1);
    const int c = k > 10 && k <= 20 ? 7 : 5;
    for (;;) {
        con.Locate(x, 11);
        con.Color(6);
        PrintUsing(con, "##", {k});
        int days = 0;
        // One key is the whole answer. A key that is no digit counts as 0, and 0 and 6 to 9 are
        // shown but asked again.
        while (days < 1 || days > 5) {
            FlushKeyboard(p.rt);
            const int key = p.rt.keyboard.WaitKey();
            days = key >= '0' && key <= '9' ? key - '0' : 0;
            ShowNumber(con, x, 13, c, static_cast<float>(days));
        }
        float date = 0;
        for (;;) {
            BlankAt(con, x, 15, 4);
            con.Locate(x, 15);
            con.Color(c);
            const std::string A = EnterAtCursor(p.rt, p.console, 4);
            const auto md = ReadMonthDay(A);
            if (!md) continue;
            // Drops what an earlier try at this week left, so that after a refused date or a
            // Backspace the list again holds exactly k dates, one for each week up to this one.
            typed.resize(static_cast<std::size_t>(k - 1));
            typed.push_back(A);
            date = PlanWeekDate(p, *md, typed);
            // Weeks come newest first: an older week dated on or after a newer one is typed again.
            if (k == 1 || date < w.DM[static_cast<std::size_t>(k - 1)]) break;
        }
        // Stored before the confirmation; after Backspace the next try simply overwrites both
        // values.
        w.DM[static_cast<std::size_t>(k)] = date;
        w.WW[static_cast<std::size_t>(k)] = days;
        PrintAt(con, 39, 17, 7, "再入力=[BS]  OK= ");
        con.Color(4);
        con.Print("CR");
        int key;
        do {
            FlushKeyboard(p.rt);
            key = p.rt.keyboard.WaitKey();
        } while (key != rt::key::Backspace && key != rt::key::Enter);
        BlankAt(con, 39, 17, 19);
        if (key == rt::key::Enter) return;
        BlankAt(con, x, 13, 4);
        BlankAt(con, x, 15, 4);
    }
}

}  // namespace

Next ShowWeeklyUpdateMenu(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);
    // Set before the choice, so that typing by hand works on weekly figures as well: with FDW 2
    // the stock list shows only the records that keep weekly bars.
    p.app.modes.FDW = 2;
    p.app.modes.SFT = WeeklyRing;
    PrintAt(con, 11, 2, 4, std::string(MarketName(p.market.SIJO, true)) + "：");
    con.Print("週足の更新");
    p.console.ICA = 1;
    PrintAt(con, 8, 4, 7, "[1] 日足データ利用一括更新      　 [2] 手入力更新");
    if (p.update.FWE != 0) return AskWeeklyBuildPlan;
    FlushKeyboard(p.rt);
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key == '1') return AskWeeklyBuildPlan;
        if (key == '2') return AskManualEntryMode;
    }
}

Next AskWeeklyBuildPlan(Program& p) {
    rt::Console& con = p.rt.console;
    WeeklyBuildState& w = p.update.weekly;
    for (;;) {
        FlushKeyboard(p.rt);
        PrintAt(con, 6, 6, 7, "自動作成する週足の数 （1-30  ");
        con.Color(4);
        con.Print("CR=1");
        con.Color(7);
        con.Print(" ）⇒ ");
        BlankAt(con, con.Col(), 6, 3);
        con.Locate(45, 6);
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, 3);
        // One week has its own step, because its date can be taken over from record 1 instead of
        // being typed.
        if (A.empty() || A == "1") {
            w.WNO = 1;
            ShowNumber(con, 44, 6, 5, 1);
            return AskOneWeekDate;
        }
        const auto WNO = WholeNumberIn(A, 1, 30);
        if (CheckInputMax2(A) != 0 || !WNO) continue;
        w.WNO = *WNO;
        ShowNumber(con, 44, 6, 5, static_cast<float>(w.WNO));
        break;
    }
    for (;;) {
        PrintAt(con, 6, 9, 7, "新しい方から週間立合日数と金曜／登録月日を入力");
        PrintAt(con, 4, 13, 7, "立合日数");
        PrintAt(con, 4, 15, 7, "登録月日");
        PrintAt(con, 4, 14, 5, "(１－５)");
        PrintAt(con, 3, 16, 5, "(例:1220)");
        std::vector<std::string> typed;
        // Reset on each pass, or a plan typed again after Backspace would add to the old total.
        // Weeks of 5, 4 and 5 days give 14, and the build reads at most that many of the newest
        // daily bars.
        w.WDX = 0;
        for (int k = 1; k <= w.WNO; ++k) {
            AskPlanWeek(p, k, typed);
            w.WDX += w.WW[static_cast<std::size_t>(k)];
        }
        PrintConfirmKeys(p);
        FlushKeyboard(p.rt);
        // Backspace here discards every week typed but keeps their number; rows 11 to 16 are
        // cleared for the new entries.
        if (p.rt.keyboard.WaitKey() == rt::key::Backspace) {
            ClearRows(con, 22, 1);
            ClearRows(con, 11, 6);
            continue;
        }
        // Week 1 is the newest, so its date stands for the whole plan: the build skips a stock
        // whose weekly date has already reached DT.
        w.DT = w.DM[1];
        ClearRows(con, 9, 13);
        return AskWeeklyBuildStart;
    }
}

Next AskOneWeekDate(Program& p) {
    rt::Console& con = p.rt.console;
    WeeklyBuildState& w = p.update.weekly;
    // Kept apart from the fallback, since a date of 0 in record 1 and a missing record 1 both show
    // 0, but only an existing record may be written later.
    const std::optional<float> stored = ReferenceDate(p);
    const float fallback = stored.value_or(0);
    bool typedDate = false;
    for (;;) {
        PrintAt(con, 6, 10, 1, "本モードは 3番目の数値入力後に中止できます");
        FlushKeyboard(p.rt);
        PrintAt(con, 6, 7, 7, "更新月日 = ");
        con.Color(5);
        PrintUsing(con, "######", {fallback});
        con.Color(7);
        con.Print("（ CR= 無変更で可）⇒ ");
        BlankAt(con, 45, 7, 6);
        con.Locate(45, 7);
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, 6);
        // Enter takes the shown date as it is, and typedDate stays false, so record 1 is not
        // rewritten.
        if (A.empty()) {
            ShowNumber(con, 44, 7, 6, fallback);
            w.WT = fallback;
            break;
        }
        const Today today = TodayOf(p.rt.clock->Now());
        const auto date = ReadWeekDate(A, today.MD, today.YEAR);
        if (CheckInputMax6(A) != 0 || !date) continue;
        w.WT = *date;
        typedDate = true;
        break;
    }
    for (;;) {
        FlushKeyboard(p.rt);
        PrintAt(con, 6, 8, 7, "今週の計算対象立合日数入力（1- 5）⇒ ");
        BlankAt(con, 43, 8, 2);
        con.Locate(43, 8);
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, 2);
        const auto days = WholeNumberIn(A, 1, 5);
        // Unlike the date, the day count has no default: an empty answer is asked again.
        if (A.empty() || CheckInputMax6(A) != 0 || !days) continue;
        w.WDX = *days;
        break;
    }
    PrintAt(con, 22, 22, 7, "中止=[Esc]   訂正=[BS]   OK= ");
    con.Color(4);
    con.Print("CR");
    FlushKeyboard(p.rt);
    const int key = p.rt.keyboard.WaitKey();
    if (key == rt::key::Esc) return p.screens[Screen::UpdateMenu];
    // Up to here only the plan has changed. Both Esc and Backspace leave before the master is
    // written.
    if (key == rt::key::Backspace) {
        ClearRows(con, 6, 17);
        return AskWeeklyBuildPlan;
    }
    // The typed date becomes the market's reference date once the week is confirmed.
    if (typedDate && stored) {
        // The record on file and the table in memory change together, so that both hold the same
        // date for record 1.
        UpdateMasterRecord(p.rt.files, 1, [&](StockMasterRecord& r) { r.Set(mf::DT, w.WT); });
        p.tables.attr.DT(1) = w.WT;
    }
    ClearRows(con, 10, 1);
    ClearRows(con, 22, 1);
    // The single week is also entered as slot 1, so that DM, WW and DT agree with WT and WDX,
    // which the build reads directly when WNO is 1.
    w.WNO = 1;
    w.DM[1] = w.WT;
    w.WW[1] = w.WDX;
    w.DT = w.WT;
    // With every market in turn there is no start to ask for: the build begins at record 1 here
    // and again in each following market.
    if (p.settings.SEQU == 1) {
        w.CODE = 1;
        return BuildWeeklyBarsFromDaily;
    }
    return AskWeeklyBuildStart;
}

Next AskWeeklyBuildStart(Program& p) {
    rt::Console& con = p.rt.console;
    WeeklyBuildState& w = p.update.weekly;
    const int IX = p.market.IX;
    PrintAt(con, 8, 12, 7, "（現在登録済番号 = ");
    con.Color(5);
    PrintUsing(con, "1- #### ", {IX});
    con.Color(12);
    con.Print(" CR=1 ");
    con.Color(7);
    con.Print("）");
    for (;;) {
        PrintAt(con, 6, 10, 7, "更新開始登録番号(28-999) or 銘柄コード ⇒ ");
        BlankAt(con, 48, 10, 4);
        con.Locate(48, 10);
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, 4);
        if (A.empty()) {
            w.CODE = 1;
            ShowNumber(con, 48, 10, 6, 1);
        } else {
            // An answer that fails this check goes back to the number of weeks, not to this
            // prompt.
            if (CheckInputMax4(A) != 0) {
                ClearRows(con, 6, 17);
                return AskWeeklyBuildPlan;
            }
            const double v = rt::TextToNumber(A);
            // Above 1000 the answer is looked up as a stock code, so 1301 is a code; 1000 and
            // below is a record number from 28 to IX. An unknown code or a number outside that
            // range is asked again.
            if (v > 1000) {
                p.app.menus.UP = 3;
                const auto found = FindStockCodeForUpdate(p, A);
                if (!found) continue;
                w.CODE = *found;
            } else if (v < FirstStockRecord || v > IX) {
                continue;
            } else {
                // A fraction passes the range test and is rounded here: 30.4 starts at record 30.
                w.CODE = static_cast<int>(std::lround(v));
            }
        }
        PrintConfirmKeys(p);
        FlushKeyboard(p.rt);
        const int key = p.rt.keyboard.WaitKey();
        ClearRows(con, 22, 1);
        // Backspace asks for the start again, and the next accepted answer replaces CODE.
        if (key == rt::key::Backspace) continue;
        con.SetTextWindow(0, 24);
        return BuildWeeklyBarsFromDaily;
    }
}

}  // namespace zen
