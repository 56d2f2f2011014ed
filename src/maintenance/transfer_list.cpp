/*
 * Lists the source's stocks in pages and runs the key loop that turns them or takes numbers to
 * transfer. The number typed is the stock's position in row 1 of the index, and each one goes to
 * TransferOneStock, which sets its mark in FG. The page is drawn again after an entry, and that is
 * how new marks and the new destination count appear. CT counts the completed entries and decides
 * the wording of the key line and the way out.
 */
#include "maintenance/transfer_list.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "maintenance/number_entry.h"
#include "maintenance/transfer_directories.h"
#include "maintenance/transfer_stock.h"
#include "program/program.h"
#include "store/master_guards.h"

namespace zen {
namespace {

// A page is five columns of ListRows entries, each 16 characters wide, which fills 80 columns.
// TransferOneStock works out the same places with its own 20, 5 and 16, so a change here must be
// made there too.
constexpr int PageSize = 100;
constexpr int ListRows = 20;

// n is the stock's number and k its place on the page, from 0: k = 45 lands in column 45 / 20 * 16
// = 32 and row 45 % 20 + 2 = 7.
void DrawEntry(Program& p, int n, int k) {
    rt::Console& con = p.rt.console;
    const StockCodeIndex& x = p.tables.index;
    const bool marked = p.maintenance.transfer.FG[static_cast<std::size_t>(n)] != 0;
    con.Locate(k / ListRows * 16, k % ListRows + 2);
    // A transferred stock's colour goes before the one DWW would give.
    con.Color(marked ? 3 : p.tables.attr.DWW(n) != 0 ? 6 : 5);
    PrintUsing(con, "#### ", {n});
    con.Color(marked ? 3 : 4);
    PrintUsing(con, "&  &", {x.CD(1, n)});
    con.Color(marked ? 3 : 7);
    con.Print("D");
    PrintUsing(con, "&    &", {x.NA(1, n)});
}

// The entries from `from` on, up to a page of them or the source's last; returns the last number
// drawn (from - 1 when none).
int DrawEntries(Program& p, int from) {
    const int last = std::min(from + PageSize - 1, p.market.IX);
    for (int n = from; n <= last; ++n) DrawEntry(p, n, n - from);
    // The max matters when `from` lies past the end: with 150 stocks and `from` 201 it returns
    // 200, not 150. For an empty source it returns 0.
    return std::max(last, from - 1);
}

int DrawPage(Program& p, int LI) {
    rt::Console& con = p.rt.console;
    con.Color(7, 0);
    con.Cls();
    PrintAt(con, 1, 0, 5, "転送元　銘柄名，コード番号一覧");
    ShowTransferRoom(p);
    for (int y : {40, 41, 482}) p.rt.graphics.Line(Lx(p.console, 10), Ly(p.console, y), Lx(p.console, 795), Ly(p.console, y), 1);
    return DrawEntries(p, LI);
}

enum class PageKind { Only, First, Middle, Last };

// An empty source has PGMAX 0 and counts as a single page. With PGMAX 3, pages 1, 2 and 3 give
// First, Middle and Last.
PageKind KindOf(const TransferRun& run) {
    if (run.PGMAX <= 1) return PageKind::Only;
    if (run.PAGE <= 1) return PageKind::First;
    return run.PAGE >= run.PGMAX ? PageKind::Last : PageKind::Middle;
}

// Only the text is chosen here. ShowTransferList tests the same kinds when it takes a key, so the
// two must be changed together.
void ShowKeyLine(Program& p, PageKind kind) {
    rt::Console& con = p.rt.console;
    const bool entered = p.maintenance.transfer.CT > 0;
    const std::string end = entered ? "転送終了=[9]" : "メニュー=[9]";
    con.Color(7);
    ClearRows(con, 23, 1);
    switch (kind) {
        case PageKind::Only: PrintAt(con, 24, 23, 7, end + "      転送銘柄指定=[1]"); break;
        case PageKind::First:
            PrintAt(con, 14, 23, 7, end + "  転送銘柄指定=[1]  頁指定=[2]  次頁= ");
            PrintAt(con, con.Col(), 23, 4, "CR");
            break;
        case PageKind::Middle:
            PrintAt(con, entered ? 8 : 7, 23, 7, end + "  転送銘柄指定=[1]  頁指定=[2]  前頁=[SPC]  次頁=");
            PrintAt(con, con.Col(), 23, 4, " CR");
            break;
        case PageKind::Last:
            PrintAt(con, 14, 23, 7, end + "   転送銘柄指定=[1]   頁指定=[2]   前頁=[SPC]");
            break;
    }
}

// Tested on the long long as typed, before TransferNumbers narrows it to int, so an oversized
// number cannot wrap into a valid one.
bool InSource(const Program& p, long long n) { return n >= 1 && n <= p.market.IX; }

// Transfers the numbers of one entry in order; Ended carries the screen that ends the transfer.
TransferStep TransferNumbers(Program& p, const std::vector<long long>& numbers) {
    for (long long n : numbers) {
        const TransferStep step = TransferOneStock(p, static_cast<int>(n));
        // The first number that does not end in Done stops the rest; those before it stay
        // transferred.
        if (step.result != TransferStep::Result::Done) return step;
    }
    return {};
}

// One number entry. Nothing when it was handled (the page is then drawn afresh); the screen
// that ends the transfer otherwise.
std::optional<Next> PromptTransferNumbers(Program& p) {
    rt::Console& con = p.rt.console;
    TransferRun& run = p.maintenance.transfer;
    for (;;) {
        con.Color(7);
        ClearRows(con, 22, 2);
        FlushKeyboard(p.rt);
        PrintAt(con, 1, 22, {{13, "転送番号"}, {4, "(例 "}, {7, "5-10 or 54,68 "}, {12, " 終了=CR "}, {4, ") ⇒ "}});
        con.Color(6);
        const NumberEntry e = ReadNumberEntry(p.rt.keyboard.LineInput());
        std::vector<long long> numbers;
        switch (e.form) {
            case NumberEntryForm::Empty: return EndTransfer;
            // This continues the outer loop, not the switch, so the prompt is drawn again.
            case NumberEntryForm::Ignored: continue;
            case NumberEntryForm::Mixed:
                con.Color(7);
                ClearRows(con, 22, 2);
                ShowMixedEntryMessage(p);
                continue;
            case NumberEntryForm::Single:
            case NumberEntryForm::Range:
                // For a range this tests its two ends before RangeNumbers expands them, so
                // 1-9999999999 is turned down without building the list.
                if (!std::all_of(e.values.begin(), e.values.end(), [&](long long n) { return InSource(p, n); })) {
                    ShowNumberEntryMessage(p, NumberMessage::AskAgain);
                    continue;
                }
                numbers = e.form == NumberEntryForm::Range ? RangeNumbers(e.values[0], e.values[1]) : e.values;
                break;
            // A list is not tested as a whole; the loop below tests each item just before its
            // transfer.
            case NumberEntryForm::List: break;
        }
        if (e.form == NumberEntryForm::List) {
            bool askAgain = false;
            for (std::size_t i = 0; i < e.values.size() && !askAgain; ++i) {
                const bool lastItem = i + 1 == e.values.size();
                if (!InSource(p, e.values[i])) {
                    // With 50 stocks, "5,999,7" transfers 5, reports 999 and goes on to 7. In
                    // "5,999" the bad item is the last, so 5 is transferred and the prompt then
                    // returns.
                    ShowNumberEntryMessage(p, lastItem ? NumberMessage::AskAgain : NumberMessage::SkipItem);
                    askAgain = lastItem;
                    continue;
                }
                const TransferStep step = TransferNumbers(p, {e.values[i]});
                if (step.result == TransferStep::Result::Ended) return step.next;
                if (step.result == TransferStep::Result::Abandoned) return std::nullopt;
            }
            if (askAgain) continue;
        } else {
            const TransferStep step = TransferNumbers(p, numbers);
            if (step.result == TransferStep::Result::Ended) return step.next;
            if (step.result == TransferStep::Result::Abandoned) return std::nullopt;
        }
        // An entry counts once however many stocks it names, so 5-10 adds 1. An abandoned entry
        // returns before this line.
        ++run.CT;
        return std::nullopt;
    }
}

}  // namespace

Next ShowTransferList(Program& p) {
    rt::Console& con = p.rt.console;
    TransferRun& run = p.maintenance.transfer;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    run.CT = 0;
    // One more than IDX, so that stock numbers, which start at 1, index it directly.
    run.FG.assign(IDX + 1, 0);
    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);
    // Rounded up: 250 stocks give 349 / 100 = 3 pages, and an empty source gives 0, which the page
    // display raises to 1.
    run.PGMAX = (p.market.IX + PageSize - 1) / PageSize;
    int last = DrawPage(p, 1);
    for (;;) {
        // The page follows from the last number drawn: 200 gives 199 / 100 + 1 = 2 and 250 gives
        // 3, with LI at 101 and 201. The max keeps an empty list on page 1.
        run.PAGE = std::max(last - 1, 0) / PageSize + 1;
        run.LI = (run.PAGE - 1) * PageSize + 1;
        con.Locate(72, 0);
        con.Color(7);
        PrintUsing(con, "p ##/##", {run.PAGE, std::max(run.PGMAX, 1)});
        const PageKind kind = KindOf(run);
        ShowKeyLine(p, kind);
        FlushKeyboard(p.rt);
        const int key = p.rt.keyboard.WaitKey();
        if (key == '9') return run.CT > 0 ? Next(EndTransfer) : p.screens[Screen::EditMenu];
        if (key == '1') {
            if (const std::optional<Next> end = PromptTransferNumbers(p)) return *end;
            con.Color(7);
            ClearRows(con, 22, 2);
            last = DrawPage(p, run.LI);
        } else if (key == '2' && kind != PageKind::Only) {
            last = DrawPage(p, (AskPageNumber(p, run.PGMAX, 23, "までの数値で指定して下さい ⇒ ") - 1) * PageSize + 1);
        } else if (key == rt::key::Space && (kind == PageKind::Middle || kind == PageKind::Last)) {
            con.Color(7);
            ClearRows(con, 23, 1);
            // One page back from page 3 starts at (3 - 2) * 100 + 1 = 101.
            last = DrawPage(p, (run.PAGE - 2) * PageSize + 1);
        } else if (key == rt::key::Enter && (kind == PageKind::First || kind == PageKind::Middle)) {
            con.Color(7);
            ClearRows(con, 2, 22);
            // Only rows 2 to 23 are cleared, so the title and the counts on row 0 stay and need no
            // new drawing, unlike with DrawPage.
            last = DrawEntries(p, last + 1);
        } else if (key == rt::key::Enter && kind == PageKind::Last && run.CT == 0) {
            // Enter leaves from the last page only while no entry is counted; after that it is
            // ignored and [9] ends the transfer through EndTransfer.
            return p.screens[Screen::EditMenu];
        }
    }
}

}  // namespace zen
