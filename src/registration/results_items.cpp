// Items 1-8 of the financial-results screen, the close line and the PER beside it.
#include <cmath>
#include <optional>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "registration/form_items.h"
#include "registration/industry_table.h"
#include "registration/results_items.h"
#include "runtime/encoding.h"
#include "runtime/number_text.h"
#include "store/industry_codes.h"

namespace zen {
namespace {

// Shows and changes the name, index membership, digit shifts, industry code, margin mode, share
// unit, market and latest date of the stock at RC. The Edit methods draw their items from the
// stock's tables and prompt only when told to, so they also serve where an item is just displayed.
// An accepted answer goes into the table and the held record together, and an empty one leaves
// both alone. ReenterSettingItem takes a single item again and has the figure rows redrawn when a
// legend has covered them. MSKIP carries a decision on to the figures, and resetMargin one to the
// save.
constexpr std::size_t NameBytes = 14;  // MEI$

// A one-digit setting typed at (col,row): empty keeps the value (none returned); anything but
// one digit is asked again.
std::optional<float> EnterDigit(Program& p, int col, int row) {
    rt::Console& con = p.rt.console;
    for (;;) {
        con.Color(6);
        const std::string& A = EnterFormValue(p, col, row, 1);
        if (!EntryAccepted(p)) continue;
        // Must come before the look at the first character, which an empty entry does not have.
        if (A.empty()) return std::nullopt;
        // Only the digit test is made here, so a caller can receive 0 to 9: '7' becomes 7.
        if (A[0] >= '0' && A[0] <= '9') return static_cast<float>(A[0] - '0');
        con.Color(7);
        BlankAt(con, col, row, 1);
    }
}

// Items 3-7 at (46,row): number, label, the value in force by `mask` from `valueCol`, the arrow.
void DrawSetting(rt::Console& con, int row, const char* number, const char* label, int labelFg,
                 const char* mask, float value, int valueCol) {
    PrintAt(con, 46, row, {{6, number}, {labelFg, label}});
    con.Locate(valueCol, row);
    con.Color(4);
    PrintUsing(con, mask, {value});
    PrintAt(con, 63, row, 5, " ⇒ ");
}

// The column is where the mask starts, not where the digit falls. Item 3 is drawn from 60 with two
// leading blanks, so its new digit goes to 62, while item 6 uses 61 with one blank and lands on
// the same column.
void ShowDigitAt(rt::Console& con, int col, int row, const char* mask, float value) {
    con.Locate(col, row);
    con.Color(6);
    PrintUsing(con, mask, {value});
}

// Item 5: 3 to 27, anything else asked again; empty keeps the code.
void AskIndustryCode(Program& p) {
    rt::Console& con = p.rt.console;
    // A reference into the table, so the assignment below changes the stock's code directly.
    float& GCD = p.tables.attr.GCD(p.market.RC);
    for (;;) {
        con.Color(6);
        const std::string& A = EnterFormValue(p, 67, 5, 2);
        if (!EntryAccepted(p)) continue;
        if (A.empty()) return;
        const double code = rt::TextToNumber(A);
        // Checked before the table or the held record is touched, so a refused code leaves both as
        // they were.
        if (code >= FirstIndustryCode && code <= LastIndustryCode) {
            GCD = static_cast<float>(code);
            HeldResultsRecord(p).Set(mf::GCD, GCD);
            ShowDigitAt(con, 61, 5, "##", GCD);
            return;
        }
        con.Color(7);
        BlankAt(con, 67, 5, 2);
    }
}

// Item 6 on the first pass. Switching the margin management off asks first and offers the reset
// of the margin block, which the save writes.
void AskMarginMode(Program& p) {
    rt::Console& con = p.rt.console;
    // Refers to the table entry, which keeps the old mode until the answer is confirmed; the tests
    // below compare the new digit with it.
    float& mode = p.tables.attr.SFLG(p.market.RC);
    for (;;) {
        PrintAt(con, 48, 10, {{7, "信用管理= "}, {6, "0"}, {5, ":管理せず"}});
        PrintAt(con, 58, 11, {{6, "1"}, {5, ":週一更新"}});
        PrintAt(con, 63, 6, 5, " ⇒ ");
        const std::optional<float> N = EnterDigit(p, 67, 6);
        // Takes the legend off rows 10 to 12 before any way out, the empty answer included.
        con.Color(7);
        ClearRows(con, 10, 3);
        if (!N) return;
        ShowDigitAt(con, 61, 6, " #", *N);
        // With management already off there is nothing to switch off, so neither the question nor
        // the reset offer appears.
        if (*N == 0 && mode == 0) return;
        // True only for a change from a nonzero mode to 0. A change from 0 to 1 skips both
        // questions and is stored at once.
        const bool switchingOff = *N == 0;
        if (switchingOff) {
            PrintAt(con, 14, 23, {{5, "信用データ管理中止でいいですか ？ "}, {7, "訂正=[BS]　OK="}, {4, "CR"}});
            FlushKeyboard(p.rt);
            int key;
            // Other keys are ignored until one of the two offered is pressed.
            do key = p.rt.keyboard.WaitKey();
            while (key != rt::key::Backspace && key != rt::key::Enter);
            con.Color(7);
            ClearPromptRow(con);
            con.SetTextWindow(0, 24);
            // Nothing has been stored yet, so going back only asks the mode again.
            if (key == rt::key::Backspace) continue;
        }
        mode = *N;
        HeldResultsRecord(p).Set(mf::SFLG, mode);
        if (switchingOff) {
            PrintAt(con, 40, 8, {{7, "仮数値初期化= "}, {4, "CR "}, {7, "しない= "}, {3, "[Esc]"}});
            FlushKeyboard(p.rt);
            int key;
            do key = p.rt.keyboard.WaitKey();
            while (key != rt::key::Esc && key != rt::key::Enter);
            // Enter sets the flag and Esc clears it, so a later answer replaces an earlier one. No
            // file is touched here.
            p.registration.results.resetMargin = key == rt::key::Enter;
            con.Color(7);
            ClearRows(con, 8, 1);
        }
        return;
    }
}

void AskSharesPerUnit(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        con.Color(6);
        const std::string& A = EnterFormValue(p, 67, 7, 4);
        if (!EntryAccepted(p)) continue;
        if (A.empty()) return;
        // Any accepted entry that is not empty ends the loop, zero included.
        float& BSUT = p.tables.attr.BSUT(p.market.RC);
        BSUT = static_cast<float>(rt::TextToNumber(A));
        HeldResultsRecord(p).Set(mf::BSUT, BSUT);
        ShowDigitAt(con, 57, 7, "####", BSUT);
        return;
    }
}

void DrawSharesPerUnit(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 46, 7, {{6, "7."}, {5, "単元株数"}});
    con.Color(4);
    // The label ends at column 55 and the mask starts with a blank, so the four digits begin at
    // 57, where AskSharesPerUnit prints the new number.
    PrintUsing(con, " ####", {p.tables.attr.BSUT(p.market.RC)});
    PrintAt(con, 61, 7, 5, "株");
    PrintAt(con, 63, 7, 5, " ⇒ ");
}

// The option list of item 8 with the stock's market highlighted in its place.
void DrawMarketOptions(rt::Console& con, float SHIJO) {
    PrintAt(con, 3, 9, {{6, "8."}, {5, "管理市場 "}, {7, "[1]Prime [2]Standard [3]Growth "}});
    con.Color(15, 0);
    // Any value other than 2 or 3 is highlighted as Prime, so a stock with 0 shows Prime too. The
    // three columns must match the list printed above: "[1]" stands at 14 to 16, so its name
    // begins at 17.
    if (SHIJO == 2)
        PrintAt(con, 26, 9, "Standard ");
    else if (SHIJO == 3)
        PrintAt(con, 38, 9, "Growth ");
    else
        PrintAt(con, 17, 9, "Prime ");
    // Sets the colour back, or the text printed next would carry the highlight.
    con.Color(7, 0);
}

// "1" to "3" choose the stock's market; any other key keeps it.
bool TakeMarketKey(Program& p, int key) {
    // The result tells whether a market was chosen; on false the table, the record and the screen
    // are untouched.
    if (key < '1' || key > '3') return false;
    float& SHIJO = p.tables.attr.SHIJO(p.market.RC);
    SHIJO = static_cast<float>(key - '0');
    HeldResultsRecord(p).Set(mf::SHIJO, SHIJO);
    DrawMarketOptions(p.rt.console, SHIJO);
    // The header shows the market's name as well, so it is redrawn with the list.
    ShowHeaderMarket(p, SHIJO);
    return true;
}

void AskMarket(Program& p) {
    rt::Console& con = p.rt.console;
    ResultsScreenState& s = p.registration.results;
    PrintAt(con, 9, 11, {{7, "(半角数字 1-3 で市場選択："}, {5, "現行=[SPC]"}, {7, ")"}});
    PrintAt(con, 9, 12, 11, "[Esc] で中途登録,次銘柄に移行");
    FlushKeyboard(p.rt);
    // One key is read and not asked again, so any key outside 1 to 3 moves on with the present
    // market.
    const int key = p.rt.keyboard.WaitKey();
    // The figures that follow are then drawn without being asked, except the assets when FZM is 3.
    // Esc is no market digit, so the call below keeps the market.
    if (key == rt::key::Esc) s.MSKIP = 1;
    TakeMarketKey(p, key);
    // Under FSJ the market is the last thing asked, whatever key was pressed.
    if (s.FSJ != 0) s.MSKIP = 1;
    con.Color(7);
    BlankAt(con, 9, 11, 60);
    BlankAt(con, 9, 12, 60);
}

}  // namespace

void EditStockNameItem(Program& p, bool ask) {
    rt::Console& con = p.rt.console;
    std::string& NA = p.tables.index.NA(1, p.market.RC);
    PrintAt(con, 3, 5, {{6, "1."}, {5, "銘 柄 名 "}, {5, " ⇒ "}});
    con.Color(4);
    con.PrintSjis(NA);
    if (!ask) return;
    con.Locate(18, 5);
    con.Color(5);
    // The present name is printed at the entry place and the cursor set back to its start, so the
    // typing begins over it.
    con.PrintSjis(NA);
    FlushKeyboard(p.rt);
    con.Locate(18, 5);
    con.Color(6);
    con.ShowCursor(true);
    const std::string line = p.rt.keyboard.LineInput();
    con.ShowCursor(false);
    if (!line.empty()) {
        // The record holds 14 bytes: a name is cut after its last whole character there.
        NA = std::string(rt::WholeCharacterPrefix(line, NameBytes));
        // Takes the name after the cut, so table and record agree. A name whose fourteenth byte
        // would be the first half of a two-byte character is kept with thirteen.
        HeldResultsRecord(p).Set(mf::MEI, NA);
    }
    con.Color(7);
    // A typed line can be longer than the kept name, so the place is blanked before the name is
    // printed again.
    BlankAt(con, 18, 5, 28);
    con.Locate(18, 5);
    con.Color(4);
    con.PrintSjis(NA);
}

bool NikkeiItemOffered(const Program& p) {
    // The codes are compared as text on their first four characters: "1301" and "9984" qualify,
    // "1001" does not.
    return p.market.SIJO == 1 && p.tables.index.CD(1, p.market.RC).substr(0, 4) >= "1301";
}

void EditNikkeiMembership(Program& p, bool ask) {
    if (!NikkeiItemOffered(p)) return;
    rt::Console& con = p.rt.console;
    float& NKAV = p.tables.attr.NKAV(p.market.RC);
    PrintAt(con, 3, 6, {{6, "2."}, {5, "日経225採用:Yes=1 NO=0 現在="}});
    con.Color(7);
    PrintUsing(con, "#", {NKAV});
    PrintAt(con, 34, 6, 5, " ⇒ ");
    if (!ask) return;
    if (const std::optional<float> v = EnterDigit(p, 38, 6)) {
        NKAV = *v;
        HeldResultsRecord(p).Set(mf::NKAV, NKAV);
        // The new digit replaces the present value at 33 and also stays at the entry place.
        ShowDigitAt(con, 33, 6, "#", NKAV);
        ShowDigitAt(con, 38, 6, "#", NKAV);
    }
}

void EditDigitAndIndustryItems(Program& p, bool ask) {
    rt::Console& con = p.rt.console;
    StockAttributeTables& a = p.tables.attr;
    const int RC = p.market.RC;
    // Items 3 to 5 share one pattern: draw the value in force, then, if asked, store the digit in
    // the table and the record and print it over the old one.
    DrawSetting(con, 3, "3.", "株価の桁調整", 5, "  #", a.KTJK(RC), 60);
    if (ask) {
        if (const std::optional<float> v = EnterDigit(p, 67, 3)) {
            a.KTJK(RC) = *v;
            HeldResultsRecord(p).Set(mf::KETAJK, *v);
            ShowDigitAt(con, 62, 3, "#", *v);
        }
    }
    DrawSetting(con, 4, "4.", "出来高桁調整", 5, "  #", a.KTJD(RC), 60);
    if (ask) {
        if (const std::optional<float> v = EnterDigit(p, 67, 4)) {
            a.KTJD(RC) = *v;
            HeldResultsRecord(p).Set(mf::KETAJD, *v);
            ShowDigitAt(con, 62, 4, "#", *v);
        }
        con.Color(7);
        ClearRows(con, 12, 6);
        // Put up before item 5 is drawn, so the codes can be read while one is typed.
        ShowIndustryCodeTable(con);
    }
    DrawSetting(con, 5, "5.", "業種管理区分", 5, " ##", a.GCD(RC), 60);
    if (ask) {
        AskIndustryCode(p);
        con.Color(7);
        // The table stands in the rows the figures use, so it has to be gone before they are
        // drawn.
        ClearRows(con, 12, 10);
    }
}

// The market has a switch of its own, so it can be asked while items 6 and 7 are only shown.
void EditMarginUnitMarketItems(Program& p, bool ask, bool askMarket) {
    rt::Console& con = p.rt.console;
    DrawSetting(con, 6, "6.", "信用 (0,1) ", 7, "   #", p.tables.attr.SFLG(p.market.RC), 59);
    if (ask) AskMarginMode(p);
    DrawSharesPerUnit(p);
    if (ask) AskSharesPerUnit(p);
    DrawMarketOptions(con, p.tables.attr.SHIJO(p.market.RC));
    if (askMarket) AskMarket(p);
    // Comes last because the margin legend is written over row 10 and then cleared, which takes
    // the close line with it.
    ShowCloseLine(p);
}

void ShowCloseLine(Program& p) {
    rt::Console& con = p.rt.console;
    const int RC = p.market.RC;
    con.Locate(36, 10);
    con.Color(5);
    PrintUsing(con, "株価終値= #####, ", {CloseInYen(p)});
    con.Color(6);
    // The stored change is text and is scaled by the same digit shift as the close: "12" with a
    // shift of 1 becomes 120 and prints as +120.
    const double change = rt::TextToNumber(p.tables.attr.SA_s(RC)) * std::pow(10.0, p.tables.attr.KTJK(RC));
    // The plus sign is added only above zero; zero and falls are printed as PrintedNumber writes
    // them.
    if (change > 0)
        PrintUsing(con, "+####", {change});
    else
        con.Print(rt::PrintedNumber(change));
}

void ShowNextTermPer(Program& p) {
    rt::Console& con = p.rt.console;
    ResultsScreenState& s = p.registration.results;
    PrintAt(con, 59, 10, 5, "PER =");
    con.Color(6);
    // Returns before the division, so NPR keeps its earlier value when there is no profit per
    // share.
    if (s.figures.GPS2 <= 0) {
        con.Print(" ------ ");
        return;
    }
    // A close of 1500 with 75 a share gives 20.0.
    s.NPR = CloseInYen(p) / s.figures.GPS2;
    PrintUsing(con, "#####.#", {s.NPR});
}

void ReenterSettingItem(Program& p, int item) {
    rt::Console& con = p.rt.console;
    ResultsScreenState& s = p.registration.results;
    StockAttributeTables& a = p.tables.attr;
    const int RC = p.market.RC;
    switch (item) {
        case 3:
            PrintAt(con, 46, 8, {{7, "補正："}, {5, "3;3桁下, 2;2桁下"}});
            if (const std::optional<float> v = EnterDigit(p, 67, 3)) {
                a.KTJK(RC) = *v;
                HeldResultsRecord(p).Set(mf::KETAJK, *v);
                ShowDigitAt(con, 62, 3, "#", *v);
            }
            con.Color(7);
            // The hint lies beside the items in row 8, so wiping its 24 columns is enough and no
            // redraw is needed.
            BlankAt(con, 46, 8, 24);
            return;
        case 4:
            con.Color(7);
            ClearRows(con, 10, 10);
            PrintAt(con, 34, 13, {{7, "出来高調整："}, {6, "3:"}, {5, "Vexmora;無調整"}});
            PrintAt(con, 46, 14, {{6, "1:"}, {5, "Vexmora;10^(-5)"}});
            PrintAt(con, 46, 15, {{6, "0:"}, {5, "Vexmora;10^(-3)"}});
            if (const std::optional<float> v = EnterDigit(p, 67, 4)) {
                a.KTJD(RC) = *v;
                HeldResultsRecord(p).Set(mf::KETAJD, *v);
                ShowDigitAt(con, 62, 4, "#", *v);
            }
            // Leaves the switch instead of returning, because the legend replaced the figure rows
            // and the common ending restores them.
            break;
        case 5:
            con.Color(7);
            ClearRows(con, 10, 10);
            ShowIndustryCodeTable(con);
            AskIndustryCode(p);
            break;
        case 6:
            // The digit is stored at once. The confirmation and the reset offer belong to
            // AskMarginMode, so resetMargin stays as it was.
            if (const std::optional<float> v = EnterDigit(p, 67, 6)) {
                a.SFLG(RC) = *v;
                HeldResultsRecord(p).Set(mf::SFLG, *v);
                ShowDigitAt(con, 61, 6, " #", *v);
            }
            return;
        case 7:
            con.Color(7);
            BlankAt(con, 67, 7, 4);
            AskSharesPerUnit(p);
            return;
        case 8: {
            con.Color(7);
            // This wipes the close line and the PER from row 10 to make room for the hint, which
            // is why both are printed again before the return.
            BlankAt(con, 36, 10, 44);
            PrintAt(con, 41, 10, 7, "(半角数字 1-3 で市場設定)");
            DrawMarketOptions(con, a.SHIJO(RC));
            FlushKeyboard(p.rt);
            TakeMarketKey(p, p.rt.keyboard.WaitKey());
            con.Color(7);
            BlankAt(con, 41, 10, 28);
            ShowCloseLine(p);
            ShowNextTermPer(p);
            return;
        }
        default: {  // 19, the date of the newest daily bar
            con.Color(7);
            BlankAt(con, 67, 18, 10);
            PrintAt(con, 64, 18, 5, "⇒ ");
            con.Color(6);
            const std::string& A = EnterFormValue(p, 67, 18, 8);
            // A refused or empty entry goes back to the correction prompt with the old date, where
            // the other items ask again after a refusal.
            if (!EntryAccepted(p) || A.empty()) return;
            // A six-digit date is exact in a float, which holds whole numbers up to 16777216
            // without loss.
            s.figures.DT = static_cast<float>(rt::TextToNumber(A));
            // The date is kept in three places, the screen's figures, the table and the held
            // record, and all three must change together.
            a.DT(RC) = s.figures.DT;
            HeldResultsRecord(p).Set(mf::DT, s.figures.DT);
            ShowDigitAt(con, 57, 18, "######", s.figures.DT);
            return;
        }
    }
    // Items 4 and 5 covered the figure rows: the rows come back as they were, nothing asked.
    con.Color(7);
    ClearRows(con, 10, 11);
    s.MSKIP = 1;
    RedrawFigureRows(p);
}

}  // namespace zen
