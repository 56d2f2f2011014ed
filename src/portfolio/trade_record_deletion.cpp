#include "portfolio/trade_record_deletion.h"

#include <cmath>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "portfolio/holdings_console.h"
#include "portfolio/trade_book.h"
#include "portfolio/trade_record_list.h"
#include "program/program.h"
#include "runtime/number_text.h"

namespace zen {
namespace {

// The number of a record on the page on show; 0 for Enter alone.
int AskRecordNumber(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        FlushKeyboard(p.rt);
        PrintAt(con, 8, 23, 7, "削除番号");
        con.Color(4);
        con.Print("(終了=CR)");
        con.Color(7);
        con.Print(" ⇒ ");
        const std::string& A = EnterOverBlanks(p, 29, 23, 4, 6);
        if (A.empty()) return 0;
        const long n = std::lround(rt::TextToNumber(A));
        if (n >= 1 && n <= p.trades.RMAX && TradeRecordRow(p, static_cast<int>(n)) != 0)
            return static_cast<int>(n);
    }
}

// Both confirmations on row 23; false when either is refused with [Esc].
bool ConfirmDeletion(Program& p, int n) {
    rt::Console& con = p.rt.console;
    const TradeEntry& e = p.trades(n);
    con.Locate(4, 23);
    con.Color(7);
    PrintUsing(con, "登録No=### ", {n});
    con.Color(6);
    PrintUsing(con, "&          &", {e.RNA});
    con.Color(7);
    con.Print(" のデータを削除します");
    PrintAt(con, 50, 23, 3, "削除確認= CR");
    PrintAt(con, 62, 23, 7, "  中止=[Esc]");
    if (p.rt.keyboard.WaitKey() == rt::key::Esc) return false;
    p.rt.keyboard.Beep();
    PrintAt(con, 50, 23, 6, "削除 OK= CR ");
    con.Color(7);
    con.Print("  中止=[Esc]");
    FlushKeyboard(p.rt);
    if (p.rt.keyboard.WaitKey() == rt::key::Esc) return false;
    ClearRows(con, 22, 2);
    p.rt.keyboard.Beep();
    PrintAt(con, 50, 23, 14, " 削除実行 ");
    return true;
}

// The entries above n move down one place; the compaction then leaves record n out.
void RemoveEntry(TradeRecordTable& book, int n) {
    for (int i = n; i < book.RMAX; ++i) {
        book(i).KREC = book(i + 1).KREC;
        book(i).RCD = book(i + 1).RCD;
        book(i).RNA = book(i + 1).RNA;
    }
    --book.RMAX;
}

// The book rewritten in the order of its entries, loaded and aggregated again, and its list.
Next RewriteAndList(Program& p) {
    CompactTradeRecordFile(p.rt.files, p.market.XD, p.trades, p.flags);
    if (OpenAndLoadTradeBook(p) == TradeRecordsLoad::Empty) return p.screens[Screen::TradeRecordMenu];
    AggregateTradeBook(p);
    return ShowTradeRecordList;
}

}  // namespace

Next DeleteTradeRecord(Program& p) {
    rt::Console& con = p.rt.console;
    ClearRows(con, 23, 1);
    if (OpenAndLoadTradeBook(p) == TradeRecordsLoad::Empty) return p.screens[Screen::TradeRecordMenu];
    const int n = AskRecordNumber(p);
    if (n == 0) {
        con.Cls();
        return RewriteAndList;
    }
    const int y = TradeRecordRow(p, n);
    ClearRows(con, 22, 2);
    FlushKeyboard(p.rt);
    con.Locate(2, y);
    con.Color(6);
    PrintUsing(con, "### #### &        &", {n, p.trades(n).RCD, p.trades(n).RNA});
    if (!ConfirmDeletion(p, n)) {
        // Nothing changes: the row, the footer and the keys of the page as they were.
        ClearRows(con, 22, 2);
        PrintTradeRecordRow(p, n, y);
        return HandleTradeRecordListKeys;
    }
    RemoveEntry(p.trades, n);
    ClearRows(con, 23, 1);
    return RewriteAndList;
}

}  // namespace zen
