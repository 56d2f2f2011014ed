/*
 * Takes a new stock through its form, one item after another, and returns the step that saves it.
 * Values gather in three places under the new number: the stock tables, the figures and the held
 * master record, none of which is written to disk here. REV tells the item functions whether they
 * run on the first pass or as a correction. Skipping the figures goes straight to saving, while
 * typed figures lead to the confirmation, which loops until an empty entry accepts the form.
 */
#include "registration/registration_form.h"

#include <string>

#include "console/entry_check.h"
#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "registration/form_items.h"
#include "registration/industry_table.h"
#include "registration/new_stock_record.h"
#include "registration/price_history_question.h"
#include "runtime/number_text.h"
#include "store/industry_codes.h"

namespace zen {
namespace {

constexpr int StockNameBytes = 13;  // the first pass refuses the record's full 14

// The returned object works on registration.record itself, so a Set through this temporary stays
// in the held bytes that WriteHeldRecord later copies out.
StockMasterRecord HeldRecord(Program& p) { return StockMasterRecord(p.registration.record); }

// The next registration number, and a record and table entries under it that hold nothing of
// any stock that used the number before.
void TakeRegistrationNumber(Program& p) {
    MarketState& m = p.market;
    RegistrationState& g = p.registration;
    // The count rises before anything is asked, and the new stock takes the last place: with 120
    // stocks registered, IX and RC both become 121.
    m.IX += 1;
    m.RC = m.IX;
    ClearStockEntry(p.tables, m.RC);
    p.tables.index.IXA(m.RC) = m.RC;
    // Has to follow ClearStockEntry, which would otherwise wipe the daily flag again.
    p.tables.attr.DW(m.RC) = 1;
    g.W_s = "D";
    g.record = NewMasterRecord();
    g.figures = {};
    g.newest = {};
}

void AskOkOrRedo(rt::Console& con) { PrintAt(con, 28, 21, {{7, "訂正=[BS]      OK= "}, {4, "CR "}}); }

// The prompt of items 1-4 at (46,row): number, label, the value the stock has now by `mask`,
// and the arrow after which the entry is typed.
void PrintSettingPrompt(rt::Console& con, int row, std::string_view number, std::string_view label,
                        int labelFg, const char* mask, float now) {
    PrintAt(con, 46, row, {{6, number}, {labelFg, label}});
    con.Color(4);
    PrintUsing(con, mask, {now});
    PrintAt(con, 63, row, 5, " ⇒ ");
}

// A one-character setting of items 1 and 2; refused and empty entries are asked again.
float EnterDigitSetting(Program& p, int row, const char* number, const char* label, float now) {
    rt::Console& con = p.rt.console;
    for (;;) {
        PrintSettingPrompt(con, row, number, label, 5, "  #", now);
        const std::string& A = EnterFormValue(p, 66, row, 1);
        // The check comes straight after the entry because it looks at what that entry left in the
        // console state, not at A.
        if (!EntryAccepted(p) || A.empty()) continue;
        const auto value = static_cast<float>(rt::TextToNumber(A));
        con.Locate(62, row);
        con.Color(6);
        PrintUsing(con, "#", {value});
        return value;
    }
}

void ShowMarginHelp(rt::Console& con) {
    PrintAt(con, 48, 10, {{7, "信用管理= "}, {6, "0"}, {5, ":管理せず"}});
    PrintAt(con, 58, 11, {{6, "1"}, {5, ":週一更新"}});
    PrintAt(con, 58, 12, {{6, "2"}, {5, ":日々公表"}});
}

// The market question's last step on the first pass: [BS] asks the market again, any other key
// confirms it.
void ConfirmMarket(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        AskMarketKey(p);
        AskOkOrRedo(con);
        FlushKeyboard(p.rt);
        if (p.rt.keyboard.WaitKey() != rt::key::Backspace) break;
        ClearRows(con, 21, 1);
    }
    // Tells the registration list that the stocks have changed, so that leaving it sorts the index
    // and rebuilds the files.
    p.registration.EAT = 1;
    con.Color(7);
    BlankAt(con, 13, 10, 26);
}

// The figure question: [SPC] saves the stock with the placeholder figures at once; Enter asks
// for the figures and the confirmation follows.
bool FiguresSkipped(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 20, 21, {{7, "業績データ：スキップ=[SPC]   入力= "}, {4, "CR"}});
    FlushKeyboard(p.rt);
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Space) {
            PrintAt(con, 32, 21, 15, "スキップ=[SPC]");
            p.registration.EAT = 1;
            con.Color(7);
            // The placeholders must be in place before the caller goes on to saving, because the
            // record fill reads them from the figures and from KBNS in the tables.
            SetDefaultFigures(p);
            return true;
        }
        if (key == rt::key::Enter) {
            ClearRows(con, 21, 1);
            PrintAt(con, 5, 10, {{5, "本銘柄登録日 "}, {4, p.rt.clock->DateText()}});
            PrintAt(con, 8, 14, 7, "小数以下2桁まで (億円)");
            return false;
        }
    }
}

// The confirmation: Enter alone saves; an item number 0-18 types that item again.
Next ConfirmRegistrationForm(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        con.Color(7);
        BlankAt(con, 52, 22, 3);
        // From here on the items run as corrections: the market question then leaves the old
        // market alone on an unknown key and clears its own hint.
        p.registration.REV = 1;
        for (;;) {
            FlushKeyboard(p.rt);
            PrintAt(con, 20, 22, {{7, "登録OK= "}, {4, "CR"}, {7, "     訂正="}, {6, "番号指定 ⇒ "}});
            const std::string& A = EnterFormValue(p, 52, 22, 2);
            p.console.ICA = 1;
            // A refused entry goes back to the outer loop, which blanks the field first; a number
            // that is no item just asks again.
            if (!EntryAccepted(p)) break;
            if (A.empty()) {
                con.Cls();
                return SaveNewStock;
            }
            const double item = rt::TextToNumber(A);
            // The range is tested before the cast, so the conversion to int gets 0 to 18;
            // comparing with the truncated value then refuses fractions. 18 passes, 19 is asked
            // again.
            if (item < 0 || item > 18 || item != static_cast<int>(item)) continue;
            ReenterFormItem(p, static_cast<int>(item));
            break;
        }
    }
}

}  // namespace

void ShowDigitAdjustLegends(rt::Console& con) {
    PrintAt(con, 34, 12,
            {{7, "株価桁補正："}, {6, "3"}, {5, ";3桁, "}, {6, "2"}, {5, ";2桁, "}, {6, "1"},
             {5, ";1桁下, "}, {6, "0"}, {7, ";無調整"}});
    PrintAt(con, 34, 13, {{7, "出来高調整："}, {6, "3"}, {5, ":Vexmora;無調整"}});
    PrintAt(con, 46, 14, {{6, "2"}, {5, ":Vexmora;10^(-2)"}});
    PrintAt(con, 46, 15, {{6, "1"}, {5, ":Vexmora;10^(-5)"}});
    PrintAt(con, 46, 16, {{6, "0"}, {5, ":Vexmora;10^(-3)"}});
}

// The text comes back by reference and some callers read it as console.A_s instead, so it has to
// be used before another entry is asked for.
const std::string& EnterFormValue(Program& p, int col, int row, int L) {
    p.rt.console.Locate(col, row);
    return EnterAtCursor(p.rt, p.console, L);
}

// Judges the latest entry held in the console state, so it must be called before the next one is
// typed.
bool EntryAccepted(Program& p) { return CheckEntryChars(p.console) == 0; }

void EnterStockName(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 3, 5, {{6, "0."}, {5, "新規登録銘柄名 ⇒ "}});
    for (;;) {
        FlushKeyboard(p.rt);
        con.Locate(23, 5);
        con.Color(6);
        con.ShowCursor(true);
        const std::string name = p.rt.keyboard.LineInput();
        con.ShowCursor(false);
        // The limit counts bytes, not characters: in Shift-JIS six full-width characters take 12
        // bytes and pass, while seven take 14 and are asked again.
        if (name.size() > StockNameBytes || name.empty()) {
            BlankAt(con, 23, 5, 20);
            continue;
        }
        AskOkOrRedo(con);
        FlushKeyboard(p.rt);
        int key;
        // Keys other than [BS] and Enter are passed over here, unlike the market question, where
        // any key but [BS] confirms.
        do key = p.rt.keyboard.WaitKey();
        while (key != rt::key::Backspace && key != rt::key::Enter);
        ClearRows(con, 21, 1);
        if (key == rt::key::Backspace) {
            BlankAt(con, 23, 5, 20);
            continue;
        }
        BlankAt(con, 18, 4, 20);
        // Stored after Enter has confirmed it, so a name taken back with [BS] does not reach the
        // table.
        p.tables.index.NA(1, p.market.RC) = name;
        return;
    }
}

void EnterDigitSettings(Program& p) {
    rt::Console& con = p.rt.console;
    StockAttributeTables& a = p.tables.attr;
    const int RC = p.market.RC;
    ShowDigitAdjustLegends(con);
    a.KTJK(RC) = EnterDigitSetting(p, 4, "1.", "株価の桁調整", a.KTJK(RC));
    // Written to the held record at once, as are the items up to the shares per unit:
    // FillMasterRecordFromForm does not set these fields, so without this line the setting would
    // stay in the table alone.
    HeldRecord(p).Set(mf::KETAJK, a.KTJK(RC));
    a.KTJD(RC) = EnterDigitSetting(p, 5, "2.", "出来高桁調整", a.KTJD(RC));
    HeldRecord(p).Set(mf::KETAJD, a.KTJD(RC));
    con.Color(7);
    ClearRows(con, 12, 6);
    // Drawn for item 3, which comes next on the first pass; EnterIndustryCode clears these rows
    // when it is done but does not draw the table itself.
    ShowIndustryCodeTable(con);
}

void EnterIndustryCode(Program& p) {
    rt::Console& con = p.rt.console;
    float& GCD = p.tables.attr.GCD(p.market.RC);
    for (;;) {
        PrintSettingPrompt(con, 6, "3.", "業種管理区分", 5, " ##", GCD);
        const std::string& A = EnterFormValue(p, 66, 6, 2);
        if (!EntryAccepted(p)) continue;
        // GCD refers to the table entry, so a code outside the range is already stored when it is
        // refused, and the next prompt shows it as the present value. The record is set after the
        // loop and gets a code within the range.
        GCD = static_cast<float>(rt::TextToNumber(A));
        if (GCD >= FirstIndustryCode && GCD <= LastIndustryCode) break;
    }
    HeldRecord(p).Set(mf::GCD, GCD);
    con.Locate(61, 6);
    con.Color(6);
    PrintUsing(con, "##", {GCD});
    con.Color(7);
    ClearRows(con, 12, 9);
}

void EnterMarginMode(Program& p) {
    rt::Console& con = p.rt.console;
    float& SFLG = p.tables.attr.SFLG(p.market.RC);
    for (;;) {
        ShowMarginHelp(con);
        PrintSettingPrompt(con, 7, "4.", "信用 (0,1) ", 7, "    #", SFLG);
        const std::string& A = EnterFormValue(p, 66, 7, 1);
        if (!EntryAccepted(p)) continue;
        con.Color(7);
        // An accepted entry clears the help even when it is empty; the loop then draws the help
        // again before asking once more.
        ClearRows(con, 10, 3);
        if (!A.empty()) break;
    }
    RegistrationFigures& f = p.registration.figures;
    // A belongs to the loop and is gone here, so the last entry is read from the console state.
    f.NSFLG = static_cast<float>(rt::TextToNumber(p.console.A_s));
    con.Locate(61, 7);
    con.Color(6);
    PrintUsing(con, " #", {f.NSFLG});
    SFLG = f.NSFLG;
    HeldRecord(p).Set(mf::SFLG, SFLG);
}

void EnterSharesPerUnit(Program& p) {
    rt::Console& con = p.rt.console;
    RegistrationFigures& f = p.registration.figures;
    for (;;) {
        // " 100" is a label, not a default.
        PrintAt(con, 46, 8, {{6, "5."}, {5, "単元株数"}, {4, " 100"}, {5, " 株"}});
        PrintAt(con, 63, 8, 5, " ⇒ ");
        const std::string& A = EnterFormValue(p, 66, 8, 4);
        if (EntryAccepted(p) && !A.empty()) break;
    }
    // The entry takes at most four characters, the same width as the mask it is shown in.
    f.BSUNT = static_cast<float>(rt::TextToNumber(p.console.A_s));
    con.Locate(56, 8);
    con.Color(6);
    PrintUsing(con, "####", {f.BSUNT});
    HeldRecord(p).Set(mf::BSUT, f.BSUNT);
}

void AskMarketKey(Program& p) {
    rt::Console& con = p.rt.console;
    con.Color(7);
    ClearRows(con, 10, 1);
    PrintAt(con, 13, 10, 7, "(半角数字 1-3 で市場設定)");
    PrintAt(con, 3, 9, {{6, "6."}, {5, "管理市場 "}, {7, "[1]Prime [2]Standard [3]Growth "}});
    // The market goes into the table alone; the record receives it later, in the full fill.
    float& SHIJO = p.tables.attr.SHIJO(p.market.RC);
    switch (p.rt.keyboard.WaitKey()) {
        case '1':
            SHIJO = 1;
            PrintAt(con, 17, 9, 15, "Prime ");
            break;
        case '2':
            SHIJO = 2;
            PrintAt(con, 26, 9, 15, "Standard ");
            break;
        case '3':
            SHIJO = 3;
            PrintAt(con, 38, 9, 15, "Growth ");
            break;
        default:
            // No market chosen on the first pass: the stock is in the market it is registered
            // in, as the rewrite at the end of the work makes it anyway.
            if (p.registration.REV == 0) SHIJO = p.market.SIJO;
            break;
    }
    // On the first pass the hint stays while ConfirmMarket waits for an answer, and is blanked
    // there.
    if (p.registration.REV != 0) {
        con.Color(7);
        BlankAt(con, 13, 10, 26);
    }
}

Next ShowRegistrationForm(Program& p) {
    // Must come first: the item functions store under market.RC and into the held record, and both
    // are set up here.
    TakeRegistrationNumber(p);
    rt::Console& con = p.rt.console;
    RegistrationState& g = p.registration;
    con.SetTextWindow(0, 24);
    con.Color(7);
    con.Cls();
    PrintAt(con, 26, 2, 6, "☆☆　新規銘柄の登録　☆☆");
    PrintAt(con, 4, 3, 7, "コード番号 = ");
    con.Color(4);
    con.PrintSjis(g.CD_s + g.W_s);
    PrintAt(con, 18, 4, 7, "(全角６文字以内で)");
    g.REV = 0;

    EnterStockName(p);
    EnterDigitSettings(p);
    EnterIndustryCode(p);
    EnterMarginMode(p);
    EnterSharesPerUnit(p);
    ConfirmMarket(p);
    // The skip bypasses the confirmation, so items already typed cannot be corrected after it.
    if (FiguresSkipped(p)) return SaveNewStock;
    EnterRegistrationFigures(p);
    return ConfirmRegistrationForm;
}

}  // namespace zen
