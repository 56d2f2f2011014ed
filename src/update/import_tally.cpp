/*
 * Records how far each line of a received file got and which stocks it updated, then turns that
 * into the counts told to the user. StartTally resets both vectors in ImportState, NoteLine and
 * NoteStockUpdated fill them during the import, and CountTally reads them once at the end for
 * TellImportTally, which returns without touching the screen when Told() is false.
 */
#include "update/import_tally.h"

#include <algorithm>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "store/stock_tables.h"

namespace zen {
namespace {

constexpr std::size_t Markets = 5;  // market numbers 0-4, 0 for any number outside 1-4

// Gives each market its own run of IDX + 1 flags, so the same RC in two markets never shares a
// slot: SIJO 2 with RC 5 lands at 2 x (IDX + 1) + 5. RC must be 0 to IDX or the slot falls into
// another market's run.
std::size_t StockSlot(float SIJO, int RC) {
    const int m = SIJO >= 1 && SIJO <= 4 ? static_cast<int>(SIJO) : 0;
    return static_cast<std::size_t>(m) * (IDX + 1) + static_cast<std::size_t>(RC);
}

}  // namespace

void StartTally(ImportState& s) {
    s.lineOutcome.assign(1, 0);
    s.stockUpdated.assign(Markets * (IDX + 1), 0);
}

void NoteLine(ImportState& s, int MI, LineOutcome outcome) {
    if (MI < 1) return;
    const auto at = static_cast<std::size_t>(MI);
    if (s.lineOutcome.size() <= at) s.lineOutcome.resize(at + 1, 0);
    // The higher rank stays whatever the order of the calls: a line noted Updated in one market
    // and then Unregistered in another remains Updated.
    s.lineOutcome[at] = std::max(s.lineOutcome[at], static_cast<std::uint8_t>(outcome));
}

void NoteStockUpdated(ImportState& s, float SIJO, int RC) {
    if (RC < 1 || RC > IDX) return;
    if (s.stockUpdated.empty()) s.stockUpdated.assign(Markets * (IDX + 1), 0);
    // A flag rather than a counter, so a stock updated by several lines counts as one.
    s.stockUpdated[StockSlot(SIJO, RC)] = 1;
}

ImportTally CountTally(const ImportState& s) {
    ImportTally t;
    t.stocks = static_cast<int>(std::count(s.stockUpdated.begin(), s.stockUpdated.end(), 1));
    for (std::uint8_t o : s.lineOutcome) {
        switch (static_cast<LineOutcome>(o)) {
            case LineOutcome::UpToDate: ++t.upToDate; break;
            case LineOutcome::Unregistered: ++t.unregistered; break;
            case LineOutcome::Unreadable: ++t.unreadable; break;
            case LineOutcome::BadDate: ++t.badDates; break;
            default: break;
        }
    }
    return t;
}

void TellImportTally(Program& p) {
    const ImportTally t = CountTally(p.update.import);
    if (!t.Told()) return;
    rt::Console& con = p.rt.console;
    con.Color(7, 0);
    ClearRows(con, 22, 2);
    con.Locate(2, 22);
    PrintUsing(con, "更新 #####銘柄   更新済みの行 #####   未登録の行 #####",
               {t.stocks, t.upToDate, t.unregistered});
    if (t.stocks == 0) PrintAt(con, 56, 22, 6, "更新された銘柄なし");
    con.Locate(2, 23);
    con.Color(7);
    PrintUsing(con, "読めない行 #####   日付の誤った行 #####   ", {t.unreadable, t.badDates});
    con.Color(6);
    con.Print("確認=[SPC]");
    // Keys pressed during the import are dropped first, or a waiting space would dismiss the
    // counts unread.
    FlushKeyboard(p.rt);
    WaitForSpace(p.rt);
    con.Color(7, 0);
    ClearRows(con, 22, 2);
}

}  // namespace zen
