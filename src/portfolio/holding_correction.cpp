/*
 * Changes one holding of the page on show, or the spare funds, from a number typed on row 23. Each
 * field typed goes at once into the holdings table, which the screen is drawn from, and into a
 * HoldingEdit that gathers what the file record must receive. The record itself is written once,
 * after the confirmation, with only the gathered fields. The table has to be loaded first, so the
 * entry point loads it when FSTF is not set and leaves for the main menu when there are no
 * holdings.
 */
#include "portfolio/holding_correction.h"

#include <cmath>
#include <optional>
#include <string>

#include "console/entry_check.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "portfolio/holdings_console.h"
#include "portfolio/holdings_list.h"
#include "program/program.h"
#include "runtime/files.h"
#include "runtime/number_text.h"

namespace zen {
namespace {

constexpr int SpareFundsNumber = 9999;

// The fields typed so far; those never typed keep their stored bytes.
struct HoldingEdit {
    // An empty optional means "not typed", so a typed 0 is still written.
    std::optional<float> STCD, KAIT, KAINE, SU, JIKA, SURI, SNY;
    std::optional<std::string> STMEI;

    bool Any() const {
        return STCD || KAIT || KAINE || SU || JIKA || SURI || SNY || STMEI;
    }
    // Only fields with a value are set; the rest of the record passes through as it was read.
    void WriteInto(RecordView& r) const {
        if (STCD) r.Set(hf::STCD, *STCD);
        if (STMEI) r.Set(hf::STMEI, *STMEI);
        if (KAIT) r.Set(hf::KAIT, *KAIT);
        if (KAINE) r.Set(hf::KAINE, *KAINE);
        if (SU) r.Set(hf::SU, *SU);
        if (JIKA) r.Set(hf::JIKA, *JIKA);
        if (SURI) r.Set(hf::SURI, *SURI);
        if (SNY) r.Set(hf::SNY, *SNY);
    }
};

void ShowField(rt::Console& con, int col, int y, int fg, std::string_view mask, float value) {
    con.Locate(col, y);
    con.Color(fg);
    PrintUsing(con, mask, {value});
}

// " 信用取引=[1]  現物取引=[CR] ": "1" margin, Enter cash.
float AskCashOrMargin(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 4, 23, 7, " 信用取引=[1]  現物取引=[");
    con.Color(4);
    con.Print("CR");
    con.Color(7);
    con.Print("] ");
    // Keys typed ahead are dropped, or a waiting Enter would count as the answer "cash".
    FlushKeyboard(p.rt);
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key == '1') return 1;
        if (key == rt::key::Enter) return 0;
    }
}

// Goes through the fields from left to right; an empty entry leaves both the table and the edit
// alone. On a second pass the edit still holds the first one's values, so only what is typed again
// replaces them.
void EnterFields(Program& p, int n, int y, HoldingEdit& edit) {
    rt::Console& con = p.rt.console;
    HoldingsTable& h = p.holdings;
    if (const std::string A = EnterRowField(p, 6, y, 4); !A.empty()) {
        h.SCD(n) = static_cast<float>(rt::TextToNumber(A));
        edit.STCD = h.SCD(n);
        // A new code asks for cash or margin again, because the answer also picks the colour the
        // code is drawn in: 3 for margin, 7 for cash.
        h.SNY(n) = AskCashOrMargin(p);
        edit.SNY = h.SNY(n);
        ShowField(con, 6, y, h.SNY(n) != 0 ? 3 : 7, "####", h.SCD(n));
        // The question was printed over the hint on row 23, so the row is cleared and the hint put
        // back.
        ClearRows(con, 23, 1);
        PrintUnchangedHint(con, 33);
    }
    FlushKeyboard(p.rt);
    con.Locate(11, y);
    con.Color(6);
    con.ShowCursor(true);
    const std::string name = p.rt.keyboard.LineInput();
    con.ShowCursor(false);
    if (!name.empty()) {
        // The name is cut to the record's field width before it is kept, so table and file hold
        // the same text.
        h.STNA(n) = FittedText(name, hf::STMEI.width);
        edit.STMEI = h.STNA(n);
        // As wide as the row's name, so the purchase year-month beside it stays.
        con.Locate(11, y);
        con.Color(7);
        PrintUsing(con, "&      &  ", {h.STNA(n)});
    }
    if (const std::string A = EnterRowField(p, 21, y, 4); !A.empty()) {
        h.KAIT(n) = static_cast<float>(rt::TextToNumber(A));
        edit.KAIT = h.KAIT(n);
        ShowField(con, 21, y, 7, "####", h.KAIT(n));
    }
    if (const std::string A = EnterRowField(p, 28, y, 7); !A.empty()) {
        // A leading "-" books the holding as a short sale, which is a margin trade; the price is
        // kept without its sign.
        const bool shortSale = A.front() == '-';
        // Typing "-850" gives SURI 1, SNY 1 and a stored price of 850, with -850 on the row. A
        // price without the sign sets SURI back to 0 but does not touch SNY.
        h.SURI(n) = shortSale ? 1.0f : 0.0f;
        edit.SURI = h.SURI(n);
        if (shortSale) {
            h.SNY(n) = 1;
            edit.SNY = 1.0f;
        }
        const float typed = static_cast<float>(rt::TextToNumber(A));
        h.NE(n) = std::fabs(typed);
        edit.KAINE = h.NE(n);
        ShowField(con, 27, y, 7, "#######", typed);
    }
    if (const std::string A = EnterRowField(p, 36, y, 7); !A.empty()) {
        h.SU(n) = static_cast<float>(rt::TextToNumber(A));
        edit.SU = h.SU(n);
        // The quantity is typed and stored in hundreds but shown in shares: 5 is kept as 5 and
        // shown as 500.
        ShowField(con, 35, y, 7, "#######", h.SU(n) * 100.0f);
    }
    if (const std::string A = EnterRowField(p, 44, y, 7); !A.empty()) {
        h.FKK(n) = static_cast<float>(rt::TextToNumber(A));
        edit.JIKA = h.FKK(n);
        ShowField(con, 43, y, 7, "#######", h.FKK(n));
    }
}

Next CorrectFields(Program& p, int n) {
    rt::Console& con = p.rt.console;
    // The first holding of the page sits on row 1: with 21 shown first, holding 23 is on row 3.
    const int y = n - FirstShownPosition(p) + 1;
    HoldingEdit edit;
    for (;;) {
        EnterFields(p, n, y, edit);
        PrintAt(con, 62, 23, 7, "訂正=[BS] OK= ");
        con.Color(4);
        con.Print("CR");
        FlushKeyboard(p.rt);
        // Backspace runs through the fields again; any other key accepts them.
        if (p.rt.keyboard.WaitKey() != rt::key::Backspace) break;
        BlankAt(con, 62, 23, 15);
    }
    // With nothing typed the file is not touched.
    if (edit.Any()) UpdateHoldingRecord(p.rt.files, n, [&](RecordView& r) { edit.WriteInto(r); });
    return ShowHoldingsList;
}

// 9999: the spare funds typed inside the footer's figure; empty keeps them.
Next EditSpareFunds(Program& p) {
    rt::Console& con = p.rt.console;
    const std::string A = EnterAt(p, 19, 22, 8, 6);
    if (!A.empty()) {
        StoreSpareFunds(p, static_cast<float>(rt::TextToNumber(A)));
        con.Locate(9, 22);
        con.Color(4);
        PrintUsing(con, "余裕資金=######.## 万円", {p.holdings.NYS});
    }
    return ShowHoldingsList;
}

}  // namespace

Next CorrectHolding(Program& p) {
    rt::Console& con = p.rt.console;
    ClearRows(con, 23, 1);
    if (!p.flags.FSTF &&
        OpenAndLoadHoldings(p.rt.files, p.market.XD, p.holdings, p.flags) == HoldingsLoad::Empty)
        return p.screens[Screen::MainMenu];
    PrintUnchangedHint(con, 36);
    for (;;) {
        PrintAt(con, 2, 23, 7, "修正番号指定 (");
        con.Color(4);
        con.Print("終了= CR");
        con.Color(7);
        con.Print(")⇒ ");
        const std::string& A = EnterAt(p, 28, 23, 4, 6);
        if (A.empty()) {
            ClearRows(con, 23, 1);
            return ShowHoldingsList;
        }
        if (!EntryRefused(A, true)) {
            const long n = std::lround(rt::TextToNumber(A));
            // Tested before the page range, which would otherwise turn the number away as a
            // holding not on show.
            if (n == SpareFundsNumber) return EditSpareFunds(p);
            // Only a holding on the page on show has a row to be corrected on.
            if (n >= FirstShownPosition(p) && n <= LastShownPosition(p))
                return CorrectFields(p, static_cast<int>(n));
        }
        // Reached by a refused entry and by a number outside the page; both are blanked and asked
        // for again.
        BlankAt(con, 28, 23, 4);
    }
}

}  // namespace zen
