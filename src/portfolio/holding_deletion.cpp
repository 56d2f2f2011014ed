/*
 * Removes a holding of the page on show from the holdings table and unlinks its stock in the
 * master. The table is loaded if needed, a number is asked for, and after two confirmations the
 * link is cleared, the sale recorded and the entry dropped. That order matters: the first two
 * steps work from entry n, which the drop overwrites with its successor. Leaving the prompt and
 * dropping an entry both lead to FinishHoldingsEdit, while deleting the last remaining holding
 * removes the file instead.
 */
#include "portfolio/holding_deletion.h"

#include <cmath>
#include <optional>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "portfolio/holdings_console.h"
#include "portfolio/holdings_edit.h"
#include "portfolio/holdings_list.h"
#include "portfolio/sold_holding_booking.h"
#include "portfolio/trade_book.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "runtime/files.h"
#include "runtime/number_text.h"
#include "store/holding_link.h"
#include "store/master_guards.h"
#include "store/master_record.h"
#include "store/stock_master.h"

namespace zen {
namespace {

bool CodeHeldElsewhere(const HoldingsTable& h, int n) {
    for (int i = 1; i <= h.SIMX; ++i)
        if (i != n && h.SCD(i) == h.SCD(n)) return true;
    return false;
}

// Master record r into file 1's buffer; false past the last record.
bool ReadMasterForLink(rt::FileTable& files, MarketState& market, OpenFlags& flags, int r) {
    // An empty result means the file was found closed: it is opened again and the same record is
    // read once more. A plain false means there is no such record and goes straight back to the
    // caller.
    for (int attempt = 0;; ++attempt) {
        const std::optional<bool> read = AtSite(Site::HoldingDeleteMasterRead, [&]() -> std::optional<bool> {
            try {
                return files.TryGet(MasterFile, r);
            } catch (const rt::RuntimeError& e) {
                // Other errors, and a file still closed after MaxRecoveryRetries reopenings, are
                // passed on, so the loop cannot run forever.
                if (e.number != rt::err::NotOpen || attempt >= MaxRecoveryRetries) throw;
                return std::nullopt;
            }
        });
        if (read) return *read;
        // Both master files are closed before the reopening, so that neither is left half of a
        // pair.
        files.Close(MasterFile);
        files.Close(MasterPairFile);
        OpenStockMaster(files, market, flags);
    }
}

// Both confirmations on row 23; false when either is refused with [Esc].
bool ConfirmDeletion(Program& p, int n) {
    rt::Console& con = p.rt.console;
    const HoldingsTable& h = p.holdings;
    con.ShowCursor(false);
    con.Locate(4, 23);
    con.Color(7);
    PrintUsing(con, "登録No=### ", {n});
    con.Color(6);
    PrintUsing(con, "&          &", {h.STNA(n)});
    con.Color(7);
    con.Print(" のデータを削除します");
    PrintAt(con, 50, 23, 3, "削除確認= CR");
    PrintAt(con, 62, 23, 7, "  中止=[Esc]");
    FlushKeyboard(p.rt);
    // Only Esc refuses; any other key goes on, here and at the second question.
    if (p.rt.keyboard.WaitKey() == rt::key::Esc) return false;
    PrintAt(con, 50, 23, 6, "削除 OK = CR");
    PrintAt(con, 62, 23, 7, "  中止=[Esc]");
    // Flushed again, so that keys typed ahead at the first question cannot answer the second.
    FlushKeyboard(p.rt);
    if (p.rt.keyboard.WaitKey() == rt::key::Esc) return false;
    ClearRows(con, 22, 2);
    PrintAt(con, 4, 23, 14, " 削除実行 ");
    con.Color(7);
    con.Print(" ⇒ ");
    return true;
}

// The only holding deletes the file, and the holdings menu, finding none, leads to the main
// menu; otherwise the entries after n move up.
Next DropHoldingEntry(Program& p, int n) {
    HoldingsTable& h = p.holdings;
    if (h.SIMX == 1) {
        DeleteHoldingsFile(p.rt.files, p.market.XD, p.flags);
        return p.screens[Screen::HoldingsMenu];
    }
    // With 4 holdings and n = 2, entry 3 moves to 2 and 4 to 3, leaving SIMX at 3. Only IDA, SCD
    // and STNA move, so the other columns no longer match their positions afterwards. A
    // registration sets IDA to the number of the record it writes, and that number travels with
    // the entry.
    for (int i = n; i < h.SIMX; ++i) {
        h.IDA(i) = h.IDA(i + 1);
        h.SCD(i) = h.SCD(i + 1);
        h.STNA(i) = h.STNA(i + 1);
    }
    --h.SIMX;
    p.holdingScreens.FDLS = 1;
    return FinishHoldingsEdit;
}

Next DeleteHolding(Program& p, int n) {
    rt::Console& con = p.rt.console;
    ClearRows(con, 22, 2);
    OpenMasterIfClosed(p.rt.files, p.market, p.flags);
    FlushKeyboard(p.rt);
    const int y = n - FirstShownPosition(p) + 1;
    con.Locate(2, y);
    con.Color(6);
    PrintUsing(con, "### #### &      &", {n, p.holdings.SCD(n), p.holdings.STNA(n)});
    if (!ConfirmDeletion(p, n)) {
        // Nothing changes: the row and the page's footer and keys as they were.
        ClearRows(con, 22, 2);
        PrintHoldingRow(p, n, y);
        return ShowHoldingsPageKeys;
    }
    p.app.FSELL = 1;
    // Must run while entry n is still in the table, since its code is what the master is searched
    // for.
    ClearHoldingLink(p.rt.files, p.market, p.tables, p.flags, p.holdings, n);
    CloseTradeBook(p);
    RecordSoldHolding(p, n);
    return DropHoldingEntry(p, n);
}

// Numbers until one of the page on show; Enter alone finishes the edit.
Next PromptHoldingDeletion(Program& p) {
    rt::Console& con = p.rt.console;
    // The entry ends where the row does.
    constexpr int EntryCol = 38;
    for (;;) {
        FlushKeyboard(p.rt);
        ClearRows(con, 23, 1);
        PrintAt(con, 9, 23, 7, "削除番号の指定 (終了= ");
        con.Color(4);
        con.Print("CR");
        con.Color(7);
        con.Print(") ⇒ ");
        const std::string& A = EnterAt(p, EntryCol, 23, rt::TextColumns - EntryCol - 1, 6);
        if (A.empty()) {
            con.Cls();
            return FinishHoldingsEdit;
        }
        const long n = std::lround(rt::TextToNumber(A));
        // A number outside the page falls through and the prompt is drawn afresh.
        if (n >= FirstShownPosition(p) && n <= LastShownPosition(p))
            return DeleteHolding(p, static_cast<int>(n));
    }
}

}  // namespace

void ClearHoldingLink(rt::FileTable& files, MarketState& market, StockTables& tables,
                      OpenFlags& flags, const HoldingsTable& holdings, int n) {
    // Another holding of the same code still needs the link, so nothing is read or changed.
    if (CodeHeldElsewhere(holdings, n)) return;
    for (int r = 1; r <= market.IX; ++r) {
        if (!ReadMasterForLink(files, market, flags, r)) return;
        tables.index.CD(1, r) = MasterBuffer(files, MasterFile).Get(mf::CODE);
        // Codes are compared as numbers, because the table keeps SCD as a float while the master
        // keeps its code in a field of its own.
        if (HoldingCodeNumber(tables.index.CD(1, r)) != holdings.SCD(n)) continue;
        // The table and the record are cleared together so they agree, and the search stops at
        // this first match.
        tables.attr.FSTK(r) = 0;
        UpdateMasterRecord(files, r, [](StockMasterRecord& m) { m.Set(mf::FSTK, 0); });
        return;
    }
}

Next StartHoldingDeletion(Program& p) {
    if (!p.flags.FSTF &&
        OpenAndLoadHoldings(p.rt.files, p.market.XD, p.holdings, p.flags) == HoldingsLoad::Empty)
        return p.screens[Screen::MainMenu];
    return PromptHoldingDeletion;
}

}  // namespace zen
