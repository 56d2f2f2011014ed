/*
 * Runs the dialogs that modify, insert or delete a bar of the price table. Each works directly on
 * the series in memory; Enter at the closing question hands it to SaveSeries, and Esc after a
 * change hands it to RestoreSeries. Typed text goes through EnterChecked or, for an inserted bar,
 * through a line of six items, and prices are then tested for an abnormal change and for their
 * order. The EditEnd returned tells the caller how to go on.
 */
#include <array>
#include <optional>
#include <string>

#include "console/entry_check.h"
#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "correction/price_table.h"
#include "program/program.h"
#include "store/master_record.h"
#include "update/bars/bar_order.h"

namespace zen {
namespace {

// A typed entry at the cursor, asked again at its own cells while the entry check refuses it;
// an empty entry passes.
std::string EnterChecked(Program& p, int length) {
    rt::Console& con = p.rt.console;
    // The starting cell is kept because typing moves the cursor, and each retry has to begin at
    // the same place.
    const int col = con.Col();
    const int row = con.Row();
    for (;;) {
        con.Color(6);
        con.Locate(col, row);
        p.console.ICA = 1;
        std::string A = EnterAtCursor(p.rt, p.console, length);
        if (CheckEntryChars(p.console) == 0) return A;
        con.Color(7);
        BlankAt(con, col, row, length + 1);
    }
}

void ClearEditRows(Program& p) {
    p.rt.console.Color(7, 0);
    ClearRows(p.rt.console, 22, 2);
}

// Keys typed ahead are dropped first, so that a key pressed before the question appeared cannot
// answer it.
int WaitForKey(Program& p) {
    FlushKeyboard(p.rt);
    return p.rt.keyboard.WaitKey();
}

// Number 0 of the modification: the stock's price digit shift, stored at once.
void SetPriceDigitShift(PriceTable& t) {
    Program& p = t.p;
    rt::Console& con = p.rt.console;
    const int RC = p.market.RC;
    ClearRows(con, 23, 1);
    PrintAt(con, 14, 23, 5, "株価の桁調整");
    con.Color(6);
    PrintUsing(con, "  # ", {p.tables.attr.KTJK(RC)});
    con.Color(4);
    con.Print("終了= CR");
    PrintAt(con, 38, 23, 5, " ⇒ ");
    const std::string A = EnterChecked(p, 1);
    // An empty entry leaves the shift as it is.
    if (A.empty()) return;
    const float KTJK = static_cast<float>(rt::TextToNumber(A));
    // The table in memory and the master record take the same value, so that the two agree.
    p.tables.attr.KTJK(RC) = KTJK;
    UpdateMasterRecord(p.rt.files, RC, [&](StockMasterRecord& r) { r.Set(mf::KETAJK, KTJK); });
    if (p.tables.attr.DWW(RC) == 0) PrintAt(con, 42, 0, 6, "（週足未登録）");
    con.Locate(18, 1);
    if (KTJK == 0) {
        // Five blanks cover an earlier label: one digit and two double-width characters.
        con.Print("     ");
    } else {
        con.Color(3);
        PrintUsing(con, "#", {KTJK});
        con.Color(6);
        con.Print("桁下");
    }
}

enum class FieldKind { Date, Price, Volume };
// One editable column: where the cursor goes, how many characters may be typed, which table of the
// series it changes and how the value is checked and printed. The member pointer lets one loop
// serve all the tables.
struct BarField {
    int col;
    int length;
    BoundedTable<float> PriceSeries::*values;
    FieldKind kind;
};
// The cursor visits the fields in this order.
constexpr BarField BarFields[] = {
    {11, 6, &PriceSeries::MD, FieldKind::Date},  {19, 6, &PriceSeries::O, FieldKind::Price},
    {29, 6, &PriceSeries::H, FieldKind::Price},  {39, 6, &PriceSeries::L, FieldKind::Price},
    {49, 6, &PriceSeries::F, FieldKind::Price},  {59, 9, &PriceSeries::D, FieldKind::Volume},
};

const char* VolumeMask(const PriceTable& t) { return t.FDD != 0 ? "#########.#" : "#########"; }

// One pass over the fields of bar I on `row`; false when a warned price is to be typed again.
bool EditFieldsOnce(PriceTable& t, int I, int row) {
    Program& p = t.p;
    rt::Console& con = p.rt.console;
    PriceSeries& s = p.series.bars;
    // A copy, because the loop overwrites the close itself. The prices of a pass are compared with
    // the close as it stood when the pass began.
    const float reference = s.F(I);
    for (const BarField& f : BarFields) {
        con.Locate(f.col, row);
        FlushKeyboard(p.rt);
        const std::string A = EnterChecked(p, f.length);
        float& value = (s.*f.values)(I);
        if (!A.empty()) {
            value = static_cast<float>(rt::TextToNumber(A));
            // Refusing a warned price ends the pass, and EditBarFields starts again from the date.
            if (f.kind == FieldKind::Price && AbnormalPriceChange(reference, value) && !ConfirmAbnormalValue(t))
                return false;
        }
        con.Locate(f.col, row);
        con.Color(6);
        // A price is printed again even when its entry was empty; an empty date or volume is
        // skipped. The three leading blanks of the mask put the digits where the full row has
        // them: the open field starts at column 19 and its digits at 22.
        if (f.kind == FieldKind::Price) {
            PrintUsing(con, "   ######", {value});
        } else if (A.empty()) {
            continue;
        } else if (f.kind == FieldKind::Date) {
            PrintUsing(con, "######", {value});
        } else {
            // A decimal point in a typed volume switches VolumeMask to one decimal, for this field
            // and for the rows printed after it.
            if (A.find('.') != std::string::npos) t.FDD = 1;
            PrintUsing(con, VolumeMask(t), {value});
        }
    }
    return true;
}

// Edits bar No. n of the screen shown; nothing when the user asks for another bar.
std::optional<EditEnd> EditBarFields(PriceTable& t, int n) {
    Program& p = t.p;
    rt::Console& con = p.rt.console;
    PriceSeries& s = p.series.bars;
    const int I = BarIndex(n);
    // A screen holds 20 bars starting at row 2: No. 45 on screen 3 is at row 45 - 40 + 1 = 6.
    const int row = n - (t.GM - 1) * 20 + 1;
    for (;;) {
        if (!EditFieldsOnce(t, I, row)) continue;
        con.Locate(11, row);
        con.Color(6);
        PrintUsing(con, std::string("######     ######    ######    ######    ######   ") + VolumeMask(t),
                   {s.MD(I), s.O(I), s.H(I), s.L(I), s.F(I), s.D(I)});
        // The order of the four prices is tested only after a whole pass, since a correction may
        // need several of them changed and would look wrong halfway.
        if (BreaksPriceOrder({s.O(I), s.H(I), s.L(I), s.F(I)})) {
            ShowIllogicalValueMessage(t);
            continue;
        }
        PrintAt(con, 48, 23, {{7, "訂正=[BS]  OK= "}, {4, "CR"}, {6, "　中止=[Esc]"}});
        int key = 0;
        while (key != rt::key::Esc && key != rt::key::Backspace && key != rt::key::Enter) key = WaitForKey(p);
        if (key == rt::key::Esc) {
            ClearEditRows(p);
            RestoreSeries(t);
            return EditEnd::Page;
        }
        // Backspace reopens the fields with the typed values still in the series, so an empty
        // entry keeps what was typed before.
        if (key == rt::key::Backspace) {
            con.Color(7, 0);
            ClearRows(con, 23, 1);
            continue;
        }
        ClearEditRows(p);
        PrintAt(con, 20, 23, {{7, "修正続行=[SPC]　　終了= "}, {4, "CR"}, {6, "   中止=[Esc]"}});
        for (;;) {
            key = WaitForKey(p);
            // Space keeps the change in memory without saving it and lets ModifyBar ask for
            // another bar; the Enter that ends a later edit saves the series.
            if (key == rt::key::Space) {
                ClearEditRows(p);
                return std::nullopt;
            }
            // RestoreSeries takes no bar number: it concerns the series as a whole, including bars
            // edited earlier and continued with Space.
            if (key == rt::key::Esc) {
                ClearEditRows(p);
                RestoreSeries(t);
                return EditEnd::Page;
            }
            if (key == rt::key::Enter) {
                ClearEditRows(p);
                SaveSeries(t);
                return EditEnd::Reload;
            }
        }
    }
}

// The lines of an inserted bar: date, open, high, low, close, volume.
std::optional<std::array<float, 6>> InsertedBarItems(const std::string& line) {
    std::array<float, 6> v{};
    std::size_t from = 0;
    for (std::size_t k = 0;; ++k) {
        const std::size_t comma = line.find(',', from);
        // A seventh item is refused before it is stored, which keeps the write below inside the
        // array.
        if (k == v.size()) return std::nullopt;
        // For the last item comma is npos, and the length npos - from still exceeds what remains,
        // so substr takes the rest of the line.
        v[k] = static_cast<float>(rt::TextToNumber(std::string_view(line).substr(from, comma - from)));
        // The line ends here, and only exactly six items are accepted: five commas, no more and no
        // fewer.
        if (comma == std::string::npos) return k + 1 == v.size() ? std::optional(v) : std::nullopt;
        from = comma + 1;
    }
}

// Expects MakeRoomForBar to have run: `at` is the place made for the new bar, and reference is the
// close of the neighbour it still copies.
EditEnd EnterInsertedBar(PriceTable& t, int at, float reference) {
    Program& p = t.p;
    rt::Console& con = p.rt.console;
    PriceSeries& s = p.series.bars;
    bool checked = true;  // the line's prices are still change-checked
    for (;;) {
        FlushKeyboard(p.rt);
        ClearEditRows(p);
        PrintAt(con, 4, 22, {{7, "挿入月日,株価,出来高(例"}, {6, " 51028,1450,1480,1420,1460,23456"}, {7, ")"}});
        PrintAt(con, 4, 23, 7, "⇒ ");
        con.Color(6);
        const std::string line = EnterAtCursor(p.rt, p.console, 43);
        // An empty line does not end the insertion; it is asked again like a malformed one.
        if (line.empty() || line.find_first_of("=+-") != std::string::npos) continue;
        const std::optional<std::array<float, 6>> v = InsertedBarItems(line);
        if (!v) continue;
        bool again = false;
        // One confirmation stops the check for the rest of this line and for lines typed again
        // later, until Backspace turns it back on.
        for (std::size_t k = 1; k <= 3 && checked && !again; ++k) {
            if (!AbnormalPriceChange(reference, (*v)[k])) continue;
            if (ConfirmAbnormalValue(t))
                checked = false;
            else
                again = true;
        }
        if (again) continue;
        // The items are stored before their order is tested. A retyped line overwrites the same
        // index, so the older bars are not shifted a second time.
        s.MD(at) = (*v)[0];
        s.O(at) = (*v)[1];
        s.H(at) = (*v)[2];
        s.L(at) = (*v)[3];
        s.F(at) = (*v)[4];
        s.D(at) = (*v)[5];
        if (BreaksPriceOrder({s.O(at), s.H(at), s.L(at), s.F(at)})) {
            ShowIllogicalValueMessage(t);
            continue;
        }
        PrintAt(con, 48, 23, {{7, "訂正=[BS]  OK="}, {4, "CR  "}, {15, "中止=[Esc]"}});
        const int key = WaitForKey(p);
        // The shift has already dropped the oldest bar, so giving up needs RestoreSeries and not
        // just a cleared prompt.
        if (key == rt::key::Esc) {
            ClearEditRows(p);
            RestoreSeries(t);
            return EditEnd::CommandLine;
        }
        if (key == rt::key::Backspace) checked = true;
        // Backspace and keys without a meaning here both lead back to typing the line.
        if (key != rt::key::Enter) continue;
        ClearEditRows(p);
        SaveSeries(t);
        return EditEnd::Page;
    }
}

}  // namespace

// Returns true when the value is to stand, false when it is to be typed again. Enter is ignored
// although it ends each field entry, so pressing it once too often cannot accept a warned value.
bool ConfirmAbnormalValue(PriceTable& t) {
    Program& p = t.p;
    rt::Console& con = p.rt.console;
    ClearEditRows(p);
    PrintAt(con, 10, 23, {{5, "異常値が入力されました. 確認して下さい."}, {7, "  訂正=[BS]"}, {7, "  OK="}, {4, "[3]"}});
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Backspace) {
            ClearEditRows(p);
            return false;
        }
        if (key == '3' || key == ',') {
            con.Color(7, 0);
            ClearRows(con, 23, 1);
            return true;
        }
    }
}

void ShowIllogicalValueMessage(PriceTable& t) {
    Program& p = t.p;
    ClearEditRows(p);
    PrintAt(p.rt.console, 8, 23, 5, "論理的に正しくない値が入力されました. 確認後 CR を押して再入力");
    // Other keys are swallowed; after Enter the callers start their entry again.
    while (p.rt.keyboard.WaitKey() != rt::key::Enter) {
    }
    ClearEditRows(p);
}

EditEnd ModifyBar(PriceTable& t) {
    Program& p = t.p;
    rt::Console& con = p.rt.console;
    // The outer loop comes round when a bar was left with Space, and prints the help row again
    // because the edit cleared it. The middle loop repeats the question after number 0, and the
    // inner one repeats it for a number that is not on the screen.
    for (;;) {
        FlushKeyboard(p.rt);
        PrintAt(con, 4, 22,
                {{7, "( "}, {4, "CR "}, {7, "でｽｷｯﾌﾟ, 修正値はｶｰｿﾙの所から1単位入力毎に"}, {4, " CR "}, {7, " )"}});
        std::optional<EditEnd> end;
        for (;;) {
            con.Color(7, 0);
            ClearRows(con, 23, 1);
            PrintAt(con, 4, 23, {{7, "修正データの番号指定 ("}, {6, " 0=桁調整 "}, {4, "終了= CR"}, {7, ")⇒ "}});
            const int col = con.Col();
            std::string A;
            int n = 0;
            for (;;) {
                A = EnterChecked(p, 3);
                if (A.empty()) break;
                n = static_cast<int>(rt::TextToNumber(A));
                const int first = (t.GM - 1) * 20 + 1;
                // Only 0 or a bar of the screen shown is accepted: 41 to 60 on screen 3. The test
                // against IA cuts the last screen short, so screen 8 takes 141 to 150.
                if (n == 0 || (n >= first && n < first + 20 && n <= IA)) break;
                con.Color(7);
                BlankAt(con, col, 23, 4);
                con.Locate(col, 23);
            }
            if (A.empty()) {
                ClearEditRows(p);
                return EditEnd::CommandLine;
            }
            if (n == 0) {
                SetPriceDigitShift(t);
                continue;
            }
            end = EditBarFields(t, n);
            break;
        }
        if (end) return *end;
    }
}

EditEnd InsertBar(PriceTable& t) {
    Program& p = t.p;
    rt::Console& con = p.rt.console;
    PrintAt(con, 12, 23, {{7, "挿入位置の小さい方の番号指定 (先頭= 0 終了="}, {4, " CR"}, {7, ") ⇒ "}});
    const int col = con.Col();
    int n = 0;
    for (;;) {
        const std::string A = EnterChecked(p, 3);
        if (A.empty()) {
            ClearEditRows(p);
            return EditEnd::CommandLine;
        }
        n = static_cast<int>(rt::TextToNumber(A));
        // Position 150 would put the new bar past the bars kept.
        if (n >= 0 && n < IA) break;
        con.Color(7);
        BlankAt(con, col, 23, 3);
        con.Locate(col, 23);
    }
    // Room is made only once the number is accepted, because the shift already changes the series.
    // The reference close is that of the old bar No. n + 1: for n = 0 the newest bar, for n = 5
    // the old No. 6.
    const int at = MakeRoomForBar(p.series.bars, n);
    ClearEditRows(p);
    return EnterInsertedBar(t, at, p.series.bars.F(at));
}

// Asks twice: first whether the number is right, then, with the bar already removed in memory,
// whether the deletion is to be kept.
EditEnd DeleteBar(PriceTable& t) {
    Program& p = t.p;
    rt::Console& con = p.rt.console;
    PrintAt(con, 4, 23, {{7, "削除データの番号指定 ("}, {4, "終了=CR"}, {7, ")⇒ "}});
    const int col = con.Col();
    int n = 0;
    for (;;) {
        con.Locate(col, 23);
        const std::string A = EnterChecked(p, 3);
        if (A.empty()) {
            ClearEditRows(p);
            return EditEnd::HeaderAndCommandLine;
        }
        n = static_cast<int>(rt::TextToNumber(A));
        con.Color(7);
        if (n < 1 || n > IA) {
            BlankAt(con, col, 23, 3);
            continue;
        }
        PrintAt(con, 48, 23, {{7, "訂正=[BS]　OK= "}, {4, "CR　"}, {15, "中止=[Esc]"}});
        const int key = WaitForKey(p);
        // Nothing has changed yet, so Esc leaves without RestoreSeries.
        if (key == rt::key::Esc) {
            ClearEditRows(p);
            return EditEnd::HeaderAndCommandLine;
        }
        // Any key other than Esc and Backspace goes on, since a second question follows before
        // anything is saved.
        if (key != rt::key::Backspace) break;
        BlankAt(con, 48, 23, 30);
        BlankAt(con, col, 23, 3);
    }
    // From here on the series differs from what was loaded, so the loop below ends only with
    // SaveSeries or RestoreSeries and ignores other keys.
    RemoveBar(p.series.bars, n);
    con.Color(7, 0);
    ClearRows(con, 23, 1);
    PrintAt(con, 8, 23, {{15, "削除中止= [Esc]"}, {7, "  削除OK="}, {4, " CR　"}});
    for (;;) {
        const int key = WaitForKey(p);
        if (key == rt::key::Enter) {
            SaveSeries(t);
            return EditEnd::Page;
        }
        if (key == rt::key::Esc) {
            ClearEditRows(p);
            RestoreSeries(t);
            return EditEnd::HeaderAndCommandLine;
        }
    }
}

}  // namespace zen
