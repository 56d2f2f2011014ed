#include "update/manual_margin.h"

#include <optional>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "store/margin_table.h"
#include "update/bar_line.h"
#include "update/entry_dates.h"
#include "update/manual_walk.h"
#include "update/margin_weeks.h"
#include "update/stock_choice.h"
#include "update/typed_margin.h"

namespace zen {
namespace {

constexpr int LinesPerScreen = 12;
// Up to these registration numbers an empty month-day (balances) ends the update, as the key
// help says; after them it goes on to the next stock.
constexpr int LastEndingDateRecord = 28;
constexpr int LastEndingBalanceRecord = 29;

int Row(const ManualMarginState& e) { return 8 + e.COT; }
// True for the mode with many dated lines; otherwise one week is entered under the date kept in
// the walk.
bool Several(const Program& p) { return p.update.entry.FGC == 2; }

// A balance as the number-to-text conversion writes it: whole up to `width` characters, longer
// ones by their first two.
std::string LastWeekText(float v, std::size_t width) {
    // With width 7, a text of eight characters such as "12345678" is shown as "12", while one of
    // seven is shown whole.
    const std::string t = PlainNumber(v);
    return t.size() > width ? t.substr(0, 2) : t;
}

void ShowManualMarginScreen(Program& p) {
    rt::Console& con = p.rt.console;
    const int RC = p.market.RC;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    PrintAt(con, 20, 1, 7, "No.");
    PrintUsing(con, "####: ", {RC});
    con.Color(4);
    PrintUsing(con, "&  &  ", {p.tables.index.CD(1, RC)});
    con.Color(6);
    PrintUsing(con, "&      &", {p.tables.index.NA(1, RC)});
    con.SetTextWindow(2, 22);
    PrintAt(con, 18, 3, 7, "現在 ");
    con.Color(5);
    PrintUsing(con, "######", {p.update.entry.SDT0});
    con.Color(7);
    con.Print(" 迄登録済み.");
    if (Several(p)) {
        PrintAt(con, 18, 5, {{7, "古いデータから順次入力 (一画面"}, {5, "12コ"}, {7, "まで)"}});
        PrintAt(con, 18, 6, 5, "月日≦4桁");
    }
}

// The week at index MarginWeeks is the newest of the series. The pair is joined by a comma, the
// form in which the new balances are typed.
void ShowLastWeek(Program& p) {
    rt::Console& con = p.rt.console;
    const MarginTable& m = p.series.margin;
    con.Color(7, 0);
    BlankAt(con, 45, 6, 16);
    PrintAt(con, 30, 7, 4, "(区切り,はピリオド.でも可)");
    PrintAt(con, 31, 6, 7, "先週売残,買残 = ");
    con.Print(LastWeekText(m.UN(MarginWeeks), 7) + "," + LastWeekText(m.KN(MarginWeeks), 8));
}

// Again repeats the same line after an unreadable date. NextStock and EndUpdate leave the screen,
// and Typed lets the line go on to its next step.
enum class LineEnd { Typed, Again, NextStock, EndUpdate };

// The key help of a several-entries line, under it.
void ShowDateKeyHelp(Program& p) {
    rt::Console& con = p.rt.console;
    const ManualMarginState& e = p.update.margin;
    con.Color(7, 0);
    BlankAt(con, 18, 9 + e.COT, 14);
    if (p.market.RC > LastEndingDateRecord)
        PrintAt(con, 20, 10 + e.COT,
                {{7, "次銘柄= "}, {4, "CR "}, {7, " 更新終了="}, {6, "[9,Enter]"}});
    else
        PrintAt(con, 20, 10 + e.COT, {{7, "更新終了="}, {4, "CR  "}});
}

// The month-day of line I: 3-4 digits with a month 1-12 and a day 1-31.
LineEnd EnterMarginLineDate(Program& p) {
    rt::Console& con = p.rt.console;
    ManualMarginState& e = p.update.margin;
    FlushKeyboard(p.rt);
    con.Locate(16, Row(e));
    con.Color(6);
    PrintUsing(con, "## ", {e.I});
    con.Color(7);
    con.Print(" 月日= ");
    con.Color(e.C1);
    const std::string A = EntryLineField(p, 4);
    // The text is kept before it is checked, because EnterMarginLines reads it again once the line
    // is accepted. It gets that far only when ReadMonthDay has accepted it here.
    e.NM_s[static_cast<std::size_t>(e.I)] = A;
    if (A.empty())
        return p.market.RC > LastEndingDateRecord ? LineEnd::NextStock : LineEnd::EndUpdate;
    if (A == "9") return LineEnd::EndUpdate;
    if (!ReadMonthDay(A)) {
        con.Color(7, 0);
        BlankAt(con, 16, Row(e), 40);
        return LineEnd::Again;
    }
    con.Color(7, 0);
    BlankAt(con, 20, 10 + e.COT, 40);
    return LineEnd::Typed;
}

// The balances of the current line, asked until they read as two numbers.
LineEnd EnterMarginBalances(Program& p, TypedBalances& typed) {
    rt::Console& con = p.rt.console;
    const ManualMarginState& e = p.update.margin;
    const int RC = p.market.RC;
    for (;;) {
        con.Color(7, 0);
        if (RC > LastEndingBalanceRecord)
            PrintAt(con, 20, 10 + e.COT,
                    {{7, "次銘柄= "}, {4, "CR "}, {7, " 更新終了="}, {6, "[9,Enter]"}});
        else
            PrintAt(con, 35, 10 + e.COT, {{7, "更新終了= "}, {4, "CR  "}});
        con.Locate(35, Row(e));
        con.Color(6);
        PrintUsing(con, "&      &", {p.tables.index.NA(1, RC)});
        con.Color(7);
        con.Print(" ⇒ ");
        const int field = con.Col();
        con.Color(e.C1);
        const std::string A = EntryLineField(p, 30);
        // Tested before the balances are read, so a lone 9 is always the end key.
        if (A == "9") return LineEnd::EndUpdate;
        if (A.empty())
            return RC > LastEndingBalanceRecord ? LineEnd::NextStock : LineEnd::EndUpdate;
        const std::optional<TypedBalances> read = ReadTypedBalances(A);
        con.Color(7, 0);
        if (!read) {
            // Erases the refused text from the start of the field to the right edge and keeps the
            // stock's name and the arrow, as the loop prints those again in place.
            BlankAt(con, field, Row(e), 80 - field);
            continue;
        }
        typed = *read;
        BlankAt(con, 20, 10 + e.COT, 50);
        return LineEnd::Typed;
    }
}

enum class Confirmation { Accept, Redo, Back, Abandon };

// Waits for a key that the mode allows: Enter and Backspace in both, Space and Esc for several
// lines only. It also sets C1, the colour of the next typed entry, to 6 when a line is to be
// corrected and back to 5 otherwise.
Confirmation ConfirmMarginLine(Program& p) {
    rt::Console& con = p.rt.console;
    ManualMarginState& e = p.update.margin;
    const bool several = Several(p);
    if (several)
        PrintAt(con, 14, 22, {{7, "中止=[Esc]   バック訂正=[SPC]   訂正=[BS]   OK= "}, {4, "CR"}});
    else
        PrintConfirmKeys(p);
    for (;;) {
        FlushKeyboard(p.rt);
        const int key = EntryLineKey(p);
        Confirmation c;
        if (key == rt::key::Enter)
            c = Confirmation::Accept;
        else if (key == rt::key::Backspace)
            c = Confirmation::Redo;
        else if (several && key == rt::key::Space)
            c = Confirmation::Back;
        else if (several && key == rt::key::Esc)
            c = Confirmation::Abandon;
        else
            continue;
        con.Color(7, 0);
        ClearRows(con, 22, 1);
        if (c == Confirmation::Redo || c == Confirmation::Back) {
            // A line to be redone or stepped back from is wiped from column 16 on, since its date
            // and balances will be typed again.
            BlankAt(con, 16, Row(e), 64);
            e.C1 = 6;
        } else {
            e.C1 = 5;
        }
        return c;
    }
}

// The accepted lines of the screen become the stock's newest weeks, oldest first.
void StoreTypedWeeks(Program& p, int count) {
    for (int k = 1; k <= count; ++k) {
        const TypedMarginWeek& w = p.update.margin.lines[static_cast<std::size_t>(k)];
        PushMarginWeek(p.series.margin, w.month, w.day, w.sell, w.buy);
    }
    // Cleared in BeginManualMarginEntry, so it is 1 only once weeks have been pushed for this
    // entry.
    p.app.modes.FLG = 1;
}

// After the twelfth line: the screen is saved, and [+] asks for another screen of lines.
Next AskMarginPageEnd(Program& p) {
    rt::Console& con = p.rt.console;
    ManualMarginState& e = p.update.margin;
    for (;;) {
        FlushKeyboard(p.rt);
        PrintAt(con, 11, 9 + e.COT, 5, "(完了は CR, さらに更新が必要なら [+] & CR で終了) ");
        const std::string A = EntryLineField(p, 10);
        // Anything but "+" or an empty entry is wiped and asked again, before any week is stored;
        // otherwise a repeated question would push the same twelve weeks twice.
        if (A != "+" && !A.empty()) {
            con.Color(7, 0);
            BlankAt(con, 11, 9 + e.COT, 69);
            continue;
        }
        StoreTypedWeeks(p, LinesPerScreen);
        con.Color(7, 0);
        BlankAt(con, 0, Row(e), 80);
        if (A == "+") {
            p.app.modes.FLGP = 1;
            // Tells the next BeginManualMarginEntry to keep the screen's heading and continue with
            // a further twelve lines.
            e.morePage = 1;
        } else {
            con.SetTextWindow(0, 24);
            PrintAt(con, 27, Row(e), 3, "END");
        }
        return SaveStockUpdate;
    }
}

// The lines of one screen, from the first.
Next EnterMarginLines(Program& p) {
    rt::Console& con = p.rt.console;
    ManualMarginState& e = p.update.margin;
    HandEntryState& walk = p.update.entry;
    const bool several = Several(p);
    e.I = 1;
    e.COT = 0;
    e.C1 = 5;
    for (;;) {
        if (several && e.I > LinesPerScreen) return AskMarginPageEnd(p);
        LineEnd end = LineEnd::Typed;
        if (several) {
            ShowDateKeyHelp(p);
            end = EnterMarginLineDate(p);
            if (end == LineEnd::Again) continue;
        } else {
            PrintAt(con, 20, 8, 7, "月日 =");
            con.Color(5);
            PrintUsing(con, " ######", {walk.SDTU});
        }
        TypedBalances typed;
        // Skipped when the date step already chose an exit, so that its result is the one tested
        // below.
        if (end == LineEnd::Typed) end = EnterMarginBalances(p, typed);
        if (end == LineEnd::NextStock) return AdvanceToNextStock;
        if (end == LineEnd::EndUpdate) return EndWalk;
        // Confines the key help to the bottom rows while the confirmation is awaited; the entry
        // area is restored directly afterwards, before any of the answers is acted on.
        con.SetTextWindow(22, 2);
        const Confirmation c = ConfirmMarginLine(p);
        con.SetTextWindow(2, 22);
        if (c == Confirmation::Abandon) return EndWalk;
        if (c == Confirmation::Back) {
            BackCorrectEntryLine(e.I, e.COT, 0);
            con.Color(7, 0);
            // Row(e) is worked out again after the call, so this wipes the line that is now
            // current, in addition to the one ConfirmMarginLine has wiped.
            BlankAt(con, 16, Row(e), 64);
        }
        // Redo and Back leave `lines` untouched; the slot is written when the line is accepted and
        // simply overwritten if it is typed again.
        if (c != Confirmation::Accept) continue;
        TypedMarginWeek& w = e.lines[static_cast<std::size_t>(e.I)];
        if (several) {
            const MonthDay md = *ReadMonthDay(e.NM_s[static_cast<std::size_t>(e.I)]);
            w.month = md.month;
            w.day = md.day;
            walk.SMU1 = md.month;
            walk.SDU1 = md.day;
        } else {
            w.month = walk.SMU1;
            w.day = walk.SDU1;
        }
        // A sell balance of 0 is stored as 1, while a buy balance of 0 is kept: typing 0 and 500
        // gives 1 and 500.
        w.sell = typed.sell == 0 ? 1 : typed.sell;
        w.buy = typed.buy;
        if (!several) {
            StoreTypedWeeks(p, 1);
            return SaveStockUpdate;
        }
        ++e.I;
        ++e.COT;
    }
}

}  // namespace

Next BeginManualMarginEntry(Program& p) {
    ManualMarginState& e = p.update.margin;
    p.app.modes.FLG = 0;
    // On a further screen for the same stock the heading is left standing and the flag is used up,
    // so the next stock gets a full redraw. The last week is shown in both cases, because a stored
    // screen has changed it.
    if (e.morePage != 0) {
        e.morePage = 0;
    } else {
        ShowManualMarginScreen(p);
    }
    ShowLastWeek(p);
    return EnterMarginLines;
}

}  // namespace zen
