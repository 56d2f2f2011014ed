/*
 * Shows the holdings list a page at a time and takes its keys. ShowHoldingsList loads and values
 * the holdings, asks for the spare funds if needed, prints the header and starts the chain:
 * ShowHoldingsPage draws the rows, ShowHoldingsPageKeys the footer, and HandleHoldingsListKeys
 * waits for a key. Each step returns the next one instead of calling it, and paging goes back to
 * ShowHoldingsPage without a new valuation. They share HST, the list position of the page's first
 * row, and the totals in holdingScreens.
 */
#include "portfolio/holdings_list.h"

#include <algorithm>
#include <string>

#include "console/entry_check.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "portfolio/holding_correction.h"
#include "portfolio/holding_deletion.h"
#include "portfolio/holding_row.h"
#include "portfolio/holdings_console.h"
#include "portfolio/holdings_evaluation.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "runtime/files.h"

namespace zen {
namespace {

// The holdings fill screen rows 1 to 20, between the header on row 0 and the totals on rows 21 and
// 22.
constexpr int PageRows = 20;

// Today as the evaluation counts months: YY x 100 + MM.
float TodayYearMonth(const Program& p) {
    // November 2004 gives 411 and January 2000 gives 1, as the century is dropped.
    const rt::DateTime now = p.rt.clock->Now();
    return static_cast<float>((now.year % 100) * 100 + now.month);
}

// Values every holding; false (after the message and a key) when there is none to list.
bool StartHoldingsEvaluation(Program& p) {
    HoldingsState& s = p.holdingScreens;
    // Cleared here because the evaluation, which resets the totals itself, is skipped when SIMX is
    // 0.
    s.totals.TC = 0;
    s.totals.TG = 0;
    const bool any = p.holdings.SIMX > 0 &&
                     AtSite(Site::HoldingsEvaluationRead, [&] {
                         return EvaluateHoldings(p.rt.files, p.market.XD, p.holdings, p.flags,
                                                 TodayYearMonth(p), s.totals);
                     }) == HoldingsLoad::Loaded;
    if (any) return true;
    PrintAt(p.rt.console, 21, 22, 6, "現在登録銘柄はゼロ [SPC]を押して下さい");
    FlushKeyboard(p.rt);
    p.rt.keyboard.WaitKey();
    return false;
}

// The spare funds, with their confirmation; asked again from the start after [BS].
void AskSpareFunds(Program& p) {
    // The entry is typed over the figure at column 41, and an empty one leaves table and file
    // alone. A typed one is stored before the confirmation, so [BS] starts again with it as the
    // current value. Storing needs a record 1, which is there because this runs only after an
    // evaluation that found holdings.
    rt::Console& con = p.rt.console;
    HoldingsTable& h = p.holdings;
    for (;;) {
        PrintAt(con, 26, 12, 4, "出動可能資金は ");
        con.Color(7);
        PrintUsing(con, "#####.## ", {h.NYS});
        con.Color(4);
        con.Print("万円");
        PrintAt(con, 40, 14, 7, "(無変更=CR)");
        for (;;) {
            const std::string& A = EnterAt(p, 41, 12, 8, 6);
            if (EntryRefused(A, true)) continue;
            if (!A.empty()) {
                StoreSpareFunds(p, static_cast<float>(rt::TextToNumber(A)));
                con.Locate(41, 12);
                con.Color(6);
                PrintUsing(con, "#####.##", {h.NYS});
                BlankAt(con, 40, 14, 12);
            }
            break;
        }
        PrintAt(con, 28, 20, 7, "訂正=[BS]       OK= ");
        con.Color(4);
        con.Print("CR");
        FlushKeyboard(p.rt);
        if (p.rt.keyboard.WaitKey() != rt::key::Backspace) break;
        ClearRows(con, 20, 1);
    }
    con.Color(7);
    con.Cls();
}

// Also derives TR, which the footer prints. It needs the evaluated totals and the final NYS, so it
// must come after the spare funds have been asked.
void PrintHoldingsListHeader(Program& p) {
    PrintAt(p.rt.console, 3, 0, 7,
            "No.Code  銘柄名  買付月   買 値    株 数  時 価     利 益  ( 率     年利率)");
    HoldingsState& s = p.holdingScreens;
    s.TR = ComputeTotalReturn(s.totals, p.holdings.NYS);
}

// The rule under the header and the two around the totals, drawn after the texts of the rows
// they touch, whose cells would paint over them.
void DrawListRules(Program& p) {
    const ConsoleState& cs = p.console;
    for (const int y : {22, 462, 505})
        p.rt.graphics.Line(Lx(cs, 10), Ly(cs, static_cast<float>(y)), Lx(cs, 795),
                           Ly(cs, static_cast<float>(y)), 3);
}

void PrintHoldingsTotals(Program& p) {
    rt::Console& con = p.rt.console;
    const HoldingsTotals& t = p.holdingScreens.totals;
    const float NYS = p.holdings.NYS;
    con.Color(4);
    con.Locate(9, 21);
    PrintUsing(con, "投資金額=######.## 万円", {t.TC});
    con.Locate(36, 21);
    PrintUsing(con, "純益総額=######.## 万円(#####.#%)", {t.TG, t.RAT});
    con.Locate(9, 22);
    PrintUsing(con, "余裕資金=######.## 万円", {NYS});
    con.Locate(36, 22);
    PrintUsing(con, "現在総額=######.## 万円(#####.#%)", {t.TL + NYS, p.holdingScreens.TR});
    ClearRows(con, 23, 1);
    con.Locate(70, 22);
    PrintUsing(con, "&      &", {p.rt.clock->DateText()});
    DrawListRules(p);
}

// The key prompt of the page, by where the page lies in the list.
struct PageKeys {
    int col;
    const char* prompt;
    bool next, previous;  // Enter and [SPC] page
};

// With 45 holdings, HST 1 is the first page, 21 has a page on either side, and 41 is the last, as
// its end is cut from 60 to 45. With 20 or fewer, one page is both first and last.
PageKeys KeysOfPage(const Program& p) {
    const bool first = FirstShownPosition(p) == 1;
    const bool last = LastShownPosition(p) == p.holdings.SIMX;
    if (first && last) return {20, "終了メニュー=[9]    修正=[1]　　削除=[2]", false, false};
    if (last) return {15, "メニュー=[9]   修正=[1]   削除=[2]   前画面=[SPC]", false, true};
    if (first) return {15, "メニュー=[9]    修正=[1]    削除=[2]    次画面=", true, false};
    return {13, "メニュー=[9]  修正=[1]  削除=[2]  前画面=[SPC]  次画面=", true, true};
}

Next ShowHoldingsPage(Program& p);

Next HandleHoldingsListKeys(Program& p) {
    rt::Console& con = p.rt.console;
    const PageKeys keys = KeysOfPage(p);
    for (;;) {
        PrintAt(con, keys.col, 23, 7, keys.prompt);
        if (keys.next) {
            con.Color(4);
            con.Print("CR");
        }
        const int key = p.rt.keyboard.WaitKey();
        switch (key) {
            case '9': return p.screens[Screen::HoldingsMenu];
            case '1': return CorrectHolding;
            case '2': return StartHoldingDeletion;
            case rt::key::Enter:
                // The break leaves only the switch: a key the page does not offer is ignored and
                // the prompt printed again.
                if (!keys.next) break;
                // keys.next holds only while positions follow the page, so HST stays within SIMX:
                // 21 becomes 41 only with more than 40 holdings.
                p.holdingScreens.HST += PageRows;
                return ShowHoldingsPage;
            case rt::key::Space:
                if (!keys.previous) break;
                p.holdingScreens.HST = std::max(1, p.holdingScreens.HST - PageRows);
                return ShowHoldingsPage;
            default: break;
        }
    }
}

// The rows of the page from HST, then its footer and keys.
Next ShowHoldingsPage(Program& p) {
    // A last page of fewer than 20 holdings would otherwise keep rows of the page shown before it.
    ClearRows(p.rt.console, 1, PageRows);
    const int first = FirstShownPosition(p);
    for (int i = first; i <= LastShownPosition(p); ++i) PrintHoldingRow(p, i, i - first + 1);
    return ShowHoldingsPageKeys;
}

}  // namespace

void StoreSpareFunds(Program& p, float NYS) {
    p.holdings.NYS = NYS;
    UpdateHoldingRecord(p.rt.files, 1, [NYS](RecordView& r) { r.Set(hf::YOSHI, NYS); });
}

int FirstShownPosition(const Program& p) { return p.holdingScreens.HST; }

int LastShownPosition(const Program& p) {
    return std::min(p.holdingScreens.HST + PageRows - 1, p.holdings.SIMX);
}

void PrintHoldingRow(Program& p, int i, int row) {
    rt::Console& con = p.rt.console;
    HoldingsTable& h = p.holdings;
    // IDA leads from the list position to the record number, which the file read, the decoding and
    // the row's text go by.
    const int n = h.IDA(i);
    p.rt.files.Get(HoldingsFile, n);
    DecodeHoldingRecord(p.rt.files, h, n);
    // The table keeps the listed figure from here on; the totals were summed earlier by the
    // evaluation and do not change.
    h.GAIN(n) = ListedGain(h.GAIN(n));
    const HoldingRowText t = FormatHoldingRow(h, n);
    con.Locate(2, row);
    con.Color(6);
    con.PrintSjis(t.number);
    con.Color(t.margin ? 3 : 5);
    con.PrintSjis(t.code);
    con.Color(5);
    con.PrintSjis(t.body);
    con.PrintSjis(t.rate);
    con.PrintSjis(t.annual);
}

Next ShowHoldingsPageKeys(Program& p) {
    PrintHoldingsTotals(p);
    return HandleHoldingsListKeys;
}

Next ShowHoldingsList(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, rt::TextRows);
    con.Color(7, 0);
    con.Cls();
    con.ShowCursor(false);
    p.holdingScreens.HST = 1;
    if (!p.flags.FSTF &&
        OpenAndLoadHoldings(p.rt.files, p.market.XD, p.holdings, p.flags) == HoldingsLoad::Empty)
        return p.screens[Screen::MainMenu];
    if (!StartHoldingsEvaluation(p)) return p.screens[Screen::HoldingsMenu];
    con.Cls();
    // While STT stays set, later lists skip the question and go by the NYS already held.
    if (p.holdingScreens.STT == 0) {
        p.holdingScreens.STT = 1;
        AskSpareFunds(p);
    }
    PrintHoldingsListHeader(p);
    return ShowHoldingsPage;
}

}  // namespace zen
