/*
 * Changes the 24 margin weeks of one stock: a week put in, taken out or retyped. The weeks lie
 * oldest first, so the number n shown on the screen is index 25 - n: No. 1 is index 24 and No. 24
 * is index 1. The table in memory is changed before the user confirms, sometimes before the new
 * values are even typed. Every way out after such a change must therefore either write the block
 * or read the stored one back.
 */
#include "correction/margin_edits.h"

#include <algorithm>
#include <string>
#include <vector>

#include "console/entry_check.h"
#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "correction/margin_screen.h"
#include "correction/stepping.h"
#include "program/program.h"
#include "runtime/number_text.h"
#include "store/margin_table.h"

namespace zen {
namespace {

void ClearPromptRows(rt::Console& con, int first = 21, int count = 3) {
    con.Color(7, 0);
    ClearRows(con, first, count);
}

// The five fields of a week always move together; leaving one behind would pair a ratio or date
// with the balances of another week.
void CopyEntry(MarginTable& m, int to, int from) {
    m.M1(to) = m.M1(from);
    m.D1(to) = m.D1(from);
    m.UN(to) = m.UN(from);
    m.KN(to) = m.KN(from);
    m.RT(to) = m.RT(from);
}

// The divisor is at least 1, so a sell balance of 0 cannot divide by zero.
float Ratio(const MarginTable& m, int i) { return m.KN(i) / std::max(m.UN(i), 1.0f); }

// The comparison with the truncated value refuses fractions: 11.5 fails, 11 passes.
bool ValidMonth(double v) { return v >= 1 && v <= 12 && v == static_cast<int>(v); }
bool ValidDay(double v) { return v >= 1 && v <= 31 && v == static_cast<int>(v); }

// What was not confirmed goes: the stored block is read again before the table is drawn.
Next Abandon(Program& p, bool header) {
    ReadMarginTable(p.rt.files, p.flags, p.series.DKR, p.series.margin);
    ClearPromptRows(p.rt.console);
    return header ? ShowMarginHeader(p) : ShowMarginTable(p);
}

void Write(Program& p) { WriteMarginTable(p.rt.files, p.flags, p.series.DKR, p.series.margin); }

// An entry of up to two characters at the cursor, in colour 6, asked again while refused.
std::string AskShort(Program& p, int col, int row) {
    rt::Console& con = p.rt.console;
    for (;;) {
        con.Locate(col, row);
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, 2);
        if (!EntryRefused(A, true)) return A;
        con.Color(7);
        BlankAt(con, col, row, 2);
    }
}

// The line's items split at commas.
std::vector<std::string> Items(const std::string& line) {
    std::vector<std::string> items;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = line.find(',', from);
        items.push_back(line.substr(from, comma - from));
        if (comma == std::string::npos) return items;
        from = comma + 1;
    }
}

}  // namespace

Next InsertMarginEntry(Program& p) {
    rt::Console& con = p.rt.console;
    MarginTable& m = p.series.margin;
    ClearPromptRows(con, 21, 2);
    PrintAt(con, 15, 22, {{7, "挿入位置の小さい方の番号指定 (先頭= 0 "}, {5, "終了= CR"}, {7, ") ⇒ "}});
    const int at = con.Col();
    int n = 0;
    for (;;) {
        const std::string A = AskShort(p, at, 22);
        if (A.empty()) {
            ClearPromptRows(con, 21, 2);
            return RunMarginCommandLine(p);
        }
        // A position past No. 23 would put the new week outside the 24 kept.
        const double v = rt::TextToNumber(A);
        // Digits only, so signs and points cannot slip through the conversion. 0 is allowed and
        // puts the new week ahead of No. 1.
        if (A.find_first_not_of("0123456789") == std::string::npos && v <= 23) {
            n = static_cast<int>(v);
            break;
        }
        con.Color(7);
        BlankAt(con, at, 22, 2);
    }
    // Each week moves one place towards the old end and index 1 drops out. The loop runs upwards
    // so that a week is copied before it is overwritten. For n = 5, indexes 1-19 take 2-20 and the
    // new week goes to 19, which is No. 6; Nos. 1-5 stay. The max keeps n = 0 from reading index
    // 25.
    for (int k = 1; k <= 24 - std::max(n, 1); ++k) CopyEntry(m, k, k + 1);
    const int i = 24 - n;

    // The shift stands outside this loop, so retyping the line does not move the weeks again. An
    // empty line is simply asked again; leaving without an insertion takes [Esc] at the
    // confirmation.
    for (;;) {
        ClearPromptRows(con);
        FlushKeyboard(p.rt);
        PrintAt(con, 8, 22, {{7, "挿入する信用データを入力して下さい ("}, {6, "例 11,25,6789,12345"}, {7, ")"}});
        PrintAt(con, 14, 23, 7, "⇒ ");
        con.Color(6);
        const std::string line = EnterAtCursor(p.rt, p.console, 20);
        if (line.empty() || line.find_first_of("+*=") != std::string::npos) continue;
        PrintAt(con, 42, 23, {{7, "訂正="}, {3, "[BS]  "}, {7, "OK="}, {4, "CR  "}, {7, "中止=[Esc]"}});
        int key = 0;
        while (key != rt::key::Backspace && key != rt::key::Esc && key != rt::key::Enter)
            key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Esc) return Abandon(p, false);
        if (key == rt::key::Backspace) continue;
        const std::vector<std::string> items = Items(line);
        // The line is checked only after Enter has confirmed it. A wrong number of items or an
        // impossible date returns to the entry with nothing stored in the new place.
        if (items.size() != 4) continue;
        const double month = rt::TextToNumber(items[0]);
        const double day = rt::TextToNumber(items[1]);
        if (!ValidMonth(month) || !ValidDay(day)) continue;
        m.M1(i) = static_cast<float>(month);
        m.D1(i) = static_cast<float>(day);
        m.UN(i) = static_cast<float>(rt::TextToNumber(items[2]));
        m.KN(i) = static_cast<float>(rt::TextToNumber(items[3]));
        // A sell balance of 0 is kept as 1, so the ratio equals the buy balance. The example line
        // gives 12345 / 6789, about 1.818.
        if (m.UN(i) == 0) m.UN(i) = 1;
        m.RT(i) = Ratio(m, i);
        Write(p);
        ClearPromptRows(con);
        // The first screen is shown afterwards, whichever one the command came from.
        p.correction.marginScreen.page = 1;
        return ShowMarginTable(p);
    }
}

Next DeleteMarginEntry(Program& p) {
    rt::Console& con = p.rt.console;
    MarginTable& m = p.series.margin;
    ClearPromptRows(con, 21, 2);
    PrintAt(con, 16, 22, {{7, "削除データの番号指定 ("}, {4, "終了= CR "}, {7, ") ⇒ "}});
    const int at = con.Col();
    int n = 0;
    for (;;) {
        const std::string A = AskShort(p, at, 22);
        if (A.empty()) {
            con.SetTextWindow(0, 24);
            con.Color(7, 0);
            con.Cls();
            // Leaving without a number does not return to the command line as the insertion does:
            // it clears the screen and goes on through the results stocks.
            p.correction.NXT = 0;
            return GoToNextResultsStock(p);
        }
        n = static_cast<int>(rt::TextToNumber(A));
        if (n >= 1 && n <= 24) break;
        con.Color(7);
        BlankAt(con, at, 22, 2);
    }
    // Older weeks move up over the deleted one, running downwards so that each source is read
    // before it is replaced. For n = 3, index 22 takes 21 and so on to 2 taking 1. Index 1 itself
    // is not touched, so the oldest week then fills two places.
    for (int k = 25 - n; k >= 2; --k) CopyEntry(m, k, k - 1);
    // No. 24 is index 1, where the loop above has nothing to do, so its place is filled here. The
    // code is compared as text, which also orders codes containing a letter: 130A comes after
    // 1060.
    if (n == 24) {
        // The lowest codes are the index and industry records, whose oldest week stays empty.
        if (p.tables.index.CD(1, p.market.RC).substr(0, 4) > "1060") CopyEntry(m, 1, 2);
        else m.M1(1) = m.D1(1) = m.UN(1) = m.KN(1) = m.RT(1) = 0;
    }
    // The table has already changed at this point; [Esc] undoes it by reading the block back.
    PrintAt(con, 8, 22, {{13, " 削除中止= [Esc] "}, {7, "削除OK="}, {4, " CR　"}});
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Esc) return Abandon(p, true);
        if (key == rt::key::Enter) break;
    }
    Write(p);
    ClearPromptRows(con);
    ClearRows(con, 2, 20);
    return ShowMarginHeader(p);
}

// The number must be on the screen being shown, because the fields are typed over the values in
// that week's own row. Each accepted field goes into the table at once, and the file is written
// only after the final Enter.
Next ModifyMarginEntry(Program& p) {
    rt::Console& con = p.rt.console;
    MarginTable& m = p.series.margin;
    MarginScreenState& ms = p.correction.marginScreen;
    auto hint = [&] {
        ClearPromptRows(con);
        FlushKeyboard(p.rt);
        PrintAt(con, 4, 21,
                {{7, "( "}, {4, "CR "}, {7, "でｽｷｯﾌﾟ, 修正値はｶｰｿﾙの所から1単位入力毎に"}, {4, " CR "}, {7, " )"}});
    };
    hint();
    PrintAt(con, 4, 22, {{7, "修正するデータの番号指定 ("}, {5, "終了= CR"}, {7, ") ⇒ "}});
    const int at = con.Col();
    int n = 0;
    for (;;) {
        con.Locate(at, 22);
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, 2);
        if (A.find_first_of("-/*+=.,") != std::string::npos) {
            con.Color(7);
            BlankAt(con, at, 22, 4);
            continue;
        }
        // An empty number ends the editing on the first screen. On the second it turns back to the
        // first, and FLGS makes the command line start this editing again.
        if (A.empty()) {
            if (ms.page == 1) {
                ClearPromptRows(con);
                return ShowMarginTable(p);
            }
            ms.page = 1;
            p.app.menus.FLGS = 1;  // the first screen's drawing asks the number again at once
            ClearRows(con, 5, 17);
            return ShowMarginTable(p);
        }
        n = static_cast<int>(rt::TextToNumber(A));
        // The first screen accepts 1-12, the second 13-24.
        const int first = ms.page == 1 ? 1 : 13;
        if (n >= first && n < first + 12) break;
        con.Color(7);
        BlankAt(con, at, 22, 4);
    }
    const int i = 25 - n;
    const int row = MarginEntryRow(p, n);

    // One field at (col,row): empty keeps the value; false when the entry restarts the editing.
    auto field = [&](int col, int length, float& value, bool (*valid)(double), const char* mask, int printCol) {
        FlushKeyboard(p.rt);
        con.Locate(col, row);
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, length);
        if (A.empty()) return true;
        if (EntryRefused(A, true) || A.find_first_of("/-") != std::string::npos) return false;
        const double v = rt::TextToNumber(A);
        if (valid != nullptr && !valid(v)) return false;
        value = static_cast<float>(v);
        con.Locate(printCol, row);
        PrintUsing(con, mask, {value});
        return true;
    };
    for (;;) {
        // The columns match PrintMarginEntry, which begins at 7 and uses four for the number, so
        // the month is at 11 and the day at 14. A refusal redraws the row, wiping the rejected
        // typing.
        if (!field(11, 2, m.M1(i), ValidMonth, "##", 11) || !field(14, 2, m.D1(i), ValidDay, "##", 14)) {
            PrintMarginEntry(p, n, row);
            continue;
        }
        if (!field(18, 6, m.UN(i), nullptr, "######.#", 18)) {
            PrintMarginEntry(p, n, row);
            continue;
        }
        if (m.UN(i) == 0) m.UN(i) = 1;
        if (!field(37, 7, m.KN(i), nullptr, "#######.#", 36)) {
            PrintMarginEntry(p, n, row);
            continue;
        }
        // Computed even when every field was skipped, so the ratio always agrees with the two
        // balances.
        m.RT(i) = Ratio(m, i);
        PrintMarginEntry(p, n, row);
        ClearPromptRows(con);
        FlushKeyboard(p.rt);
        PrintAt(con, 26, 22, {{7, "再訂正="}, {6, "[BS]"}, {7, "   OK= "}, {4, "CR   "}, {7, "中止=[Esc]"}});
        int key = 0;
        while (key != rt::key::Backspace && key != rt::key::Esc && key != rt::key::Enter)
            key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Esc) return Abandon(p, false);
        // Correcting again starts from the values just typed, not from the stored ones.
        if (key == rt::key::Backspace) {
            hint();
            continue;
        }
        Write(p);
        ClearPromptRows(con);
        if (ms.page == 2) return ShowMarginTable(p);
        return RunMarginCommandLine(p);
    }
}

}  // namespace zen
