#include "portfolio/holding_registration.h"

#include <string>

#include "console/entry_check.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "portfolio/disk_room.h"
#include "portfolio/holdings_console.h"
#include "portfolio/holdings_edit.h"
#include "program/program.h"
#include "runtime/files.h"
#include "runtime/number_text.h"

namespace zen {
namespace {

constexpr int ItemCount = 6;

// Whether the item is asked in the first pass of the form or again from the confirmation.
enum class Pass { First, Again };

double ValueOf(std::string_view text) { return rt::TextToNumber(text); }

// Item 1; false when the code is left empty, which ends the registration.
bool EnterCode(Program& p, int n) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 8, 4, 6, "1.");
    con.Color(7);
    con.Print("Code No. (例");
    con.Color(4);
    con.Print(" 6758");
    con.Color(7);
    con.Print("), 終了は");
    con.Color(5);
    con.Print(" CR");
    for (;;) {
        PrintAt(con, 39, 4, 7, " ⇒ ");
        const std::string& A = EnterOverBlanks(p, 43, 4, 4, 7);
        if (EntryRefused(A, true)) continue;
        if (A.empty()) return false;
        p.holdings.SCD(n) = static_cast<float>(ValueOf(A));
        return true;
    }
}

void EnterName(Program& p, int n) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 8, 6, 6, "2.");
    con.Color(7);
    con.Print("持株銘柄名の入力 ⇒             ]　全角");
    con.Color(6);
    for (;;) {
        con.Locate(30, 6);
        con.ShowCursor(true);
        const std::string name = p.rt.keyboard.LineInput();
        con.ShowCursor(false);
        if (name.empty()) continue;
        // Kept as the record keeps it: 20 bytes, cut between characters.
        p.holdings.STNA(n) = FittedText(name, hf::STMEI.width);
        return;
    }
}

void EnterPurchaseMonth(Program& p, int n) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 8, 8, 6, "3.");
    con.Color(5);
    con.Print("株式取得年月 (例  411) ⇒ ");
    PrintAt(con, 23, 9, 7, "2004年11月  半角");
    for (;;) {
        const std::string& A = EnterOverBlanks(p, 36, 8, 4, 7);
        if (EntryRefused(A, true)) continue;
        const double KAIT = ValueOf(A);
        if (KAIT == 0) continue;
        p.holdings.KAIT(n) = static_cast<float>(KAIT);
        return;
    }
}

void EnterCashOrMargin(Program& p, int n) {
    rt::Console& con = p.rt.console;
    con.ShowCursor(true);
    PrintAt(con, 8, 10, 6, "4.");
    con.Color(7);
    con.Print(" 現物取引=[");
    con.Color(4);
    con.Print("CR");
    con.Color(7);
    con.Print("]  信用取引=[1] ");
    FlushKeyboard(p.rt);
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key == '1') {
            p.holdings.SNY(n) = 1;
            PrintAt(con, 24, 10, 15, " 信用取引=[1] ");
            break;
        }
        if (key == rt::key::Enter) {
            p.holdings.SNY(n) = 0;
            PrintAt(con, 9, 10, 15, " 現物取引=[CR] ");
            break;
        }
    }
    con.ShowCursor(false);
    con.Color(7);
}

// The digit reduction of a price of five characters or more: none (Enter), or 0-3 typed after
// [SPC].
void AskDigitReduction(Program& p, int n) {
    rt::Console& con = p.rt.console;
    HoldingsTable& h = p.holdings;
    h.SKSG(n) = 0;
    if (rt::NumberText(h.NE(n)).size() < 5) return;
    for (;;) {
        con.ShowCursor(true);
        PrintAt(con, 10, 15, 7, "株価桁下=[SPC]     桁下なし= ");
        con.Color(4);
        con.Print("CR");
        FlushKeyboard(p.rt);
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Enter) break;
        if (key != rt::key::Space) continue;
        ClearRows(con, 15, 1);
        for (;;) {
            PrintAt(con, 10, 15, 6, "何桁の桁下げですか? (1-3) ⇒ ");
            const double SKSG = ValueOf(EnterOverBlanks(p, con.Col(), 15, 2, 5));
            if (SKSG < 0 || SKSG > 3) continue;
            h.SKSG(n) = static_cast<float>(SKSG);
            break;
        }
        break;
    }
    con.ShowCursor(false);
}

// What item 5 leads on to.
enum class PriceEntry { Done, ZeroProduct };

// Item 5: price and quantity in hundreds, "-" first for a short sale; empty for free shares in
// the first pass. A product of 0 is refused in the first pass and asks for item 6 again after.
PriceEntry EnterPriceAndQuantity(Program& p, int n, Pass pass) {
    rt::Console& con = p.rt.console;
    HoldingsTable& h = p.holdings;
    if (pass == Pass::First) PrintReducedPriceNotes(con, 13);
    for (;;) {
        con.ShowCursor(true);
        PrintAt(con, 8, 12, 6, "5.");
        con.Color(4);
        con.Print("買値，株数（株数は 百株単位 で入力）⇒ ");
        std::string text = EnterOverBlanks(p, 49, 12, 18, 7);
        const bool shortSale = !text.empty() && text.front() == '-';
        if (shortSale) {
            text.erase(0, 1);
        } else if (text.find_first_of("-*+=/") != std::string::npos) {
            if (pass == Pass::First) PrintReducedPriceNotes(con, 13);
            continue;
        }
        h.SURI(n) = shortSale ? 1.0f : 0.0f;
        if (text.empty() && pass == Pass::First) {
            ClearRows(con, 15, 7);
            h.NE(n) = 0;
            h.SU(n) = 0;
            h.SKSG(n) = 0;
            return PriceEntry::Done;
        }
        const std::size_t comma = text.find(',');
        if (comma == std::string::npos) continue;
        h.NE(n) = static_cast<float>(ValueOf(std::string_view(text).substr(0, comma)));
        h.SU(n) = static_cast<float>(ValueOf(std::string_view(text).substr(comma + 1)));
        if (h.NE(n) * h.SU(n) == 0) {
            if (pass == Pass::Again) return PriceEntry::ZeroProduct;
            PrintAt(con, 22, 23, 6, "ゼロ値の入力は受け付けません");
            FlushKeyboard(p.rt);
            p.rt.keyboard.WaitKey();
            BlankAt(con, 22, 23, 28);
            continue;
        }
        if (pass == Pass::First) {
            ClearRows(con, 15, 7);
            AskDigitReduction(p, n);
        }
        return PriceEntry::Done;
    }
}

void EnterCurrentPrice(Program& p, int n) {
    rt::Console& con = p.rt.console;
    BlankAt(con, 30, 18, 24);
    con.ShowCursor(true);
    PrintAt(con, 8, 19, 6, "6.");
    con.Color(7);
    con.Print("最終の引値（時価額評価の基準値です）⇒ ");
    for (;;) {
        const std::string& A = EnterOverBlanks(p, 49, 19, 7, 5);
        if (EntryRefused(A, true)) continue;
        const double FKK = ValueOf(A);
        if (FKK == 0) continue;
        p.holdings.FKK(n) = static_cast<float>(FKK);
        return;
    }
}

// An empty code: the holding being typed is dropped and the run ends, through the rewrite of
// the file when holdings remain.
Next EndRegistration(Program& p) {
    if (p.holdings.SIMX == 0) return p.screens[Screen::HoldingsMenu];
    p.rt.console.SetTextWindow(0, rt::TextRows);
    return FinishHoldingsEdit;
}

// The item to enter again, or 0 to register.
int AskCorrection(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        BlankAt(con, 56, 22, 2);
        PrintAt(con, 18, 22, 7, "訂正= 項目No.(1 - 6)    登録OK= ");
        con.Color(4);
        con.Print("CR ");
        con.Color(7);
        con.Print("⇒ ");
        const std::string& A = EnterAt(p, 56, 22, 2, 7);
        if (EntryRefused(A, true)) continue;
        const double item = ValueOf(A);
        return item >= 1 && item <= ItemCount ? static_cast<int>(item) : 0;
    }
}

// The form for holding n = SIMX + 1, its confirmation and the write.
Next EnterNewHolding(Program& p) {
    rt::Console& con = p.rt.console;
    HoldingsTable& h = p.holdings;
    const int n = h.SIMX + 1;
    // A new entry starts empty: nothing of a holding dropped there before passes into it.
    h.SCD(n) = h.KAIT(n) = h.NE(n) = h.SU(n) = h.FKK(n) = h.YK(n) = 0;
    h.SKSG(n) = h.SURI(n) = h.SNY(n) = 0;
    h.STNA(n).clear();
    con.Locate(16, 2);
    con.Color(5);
    PrintUsing(con, "登録件数 = ### ", {n - 1});
    if (!EnterCode(p, n)) return EndRegistration;
    EnterName(p, n);
    EnterPurchaseMonth(p, n);
    EnterCashOrMargin(p, n);
    EnterPriceAndQuantity(p, n, Pass::First);
    EnterCurrentPrice(p, n);
    for (;;) {
        switch (AskCorrection(p)) {
            case 0:
                WriteNewHoldingRecord(p.rt.files, h, n);
                h.IDA(n) = n;
                h.SIMX = n;
                return StartHoldingRegistration;
            case 1:
                if (!EnterCode(p, n)) return EndRegistration;
                break;
            case 2: EnterName(p, n); break;
            case 3: EnterPurchaseMonth(p, n); break;
            case 4: EnterCashOrMargin(p, n); break;
            case 5:
                if (EnterPriceAndQuantity(p, n, Pass::Again) == PriceEntry::ZeroProduct)
                    EnterCurrentPrice(p, n);
                break;
            default: EnterCurrentPrice(p, n); break;
        }
    }
}

}  // namespace

Next ShowHoldingsDiskFull(Program& p) {
    FlushKeyboard(p.rt);
    ShowDiskFullMessage(p);
    return p.screens[Screen::HoldingsMenu];
}

Next StartHoldingRegistration(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, rt::TextRows);
    con.Color(7, 0);
    con.Cls();
    con.ShowCursor(false);
    if (!p.flags.FSTF &&
        OpenAndLoadHoldings(p.rt.files, p.market.XD, p.holdings, p.flags) == HoldingsLoad::Empty)
        return EnterNewHolding;
    // The table holds IDX holdings at most; a full table is no room either.
    const bool room = p.holdings.SIMX < IDX && DataDriveHasRoom(p);
    return room ? Next{EnterNewHolding} : Next{ShowHoldingsDiskFull};
}

}  // namespace zen
