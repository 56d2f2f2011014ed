/*
 * Adds a deleted holding to the trade book as a closed trade. RecordSoldHolding opens the book
 * and, if there is room and Enter accepts the offer, copies the purchase side from the holding,
 * has EnterSale ask for the sale side through AskItem, derives the rates and writes the record.
 * The book is closed again whether or not a record was booked. It must run while the table still
 * holds SRC.
 */
#include "portfolio/sold_holding_booking.h"

#include <string>

#include "console/entry_check.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "portfolio/holdings_console.h"
#include "portfolio/trade_book.h"
#include "program/program.h"
#include "runtime/number_text.h"

namespace zen {
namespace {

constexpr int PromptCol = 22;

// "実績記録モードへの登録: しない=[Esc]    する= CR": true for Enter.
bool OfferBooking(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 18, 23, 5, "実績記録モードへの登録: ");
    PrintAt(con, 42, 23, 7, "しない=[Esc]    する= ");
    con.Color(4);
    con.Print("CR");
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Esc) return false;
        if (key == rt::key::Enter) return true;
    }
}

// An item typed at `col` after its prompt; refused entries are asked again, and an empty one
// reads as 0.
float AskItem(Program& p, const char* prompt, int col, int length) {
    // col must be PromptCol plus the cells of the prompt: 21 cells put the year-month at 43, 22
    // put the shares at 44. A 0 is returned like other numbers, and the caller decides whether it
    // will do.
    rt::Console& con = p.rt.console;
    for (;;) {
        PrintAt(con, PromptCol, 23, 7, prompt);
        const std::string& A = EnterOverBlanks(p, col, 23, length, 6);
        if (!EntryRefused(A, true)) return static_cast<float>(rt::TextToNumber(A));
    }
}

// The sale year-month, price, shares and gain of the new entry, until OK.
void EnterSale(Program& p, TradeEntry& e) {
    // Year-month, price and shares are asked again until they are not 0, while the gain may be 0.
    // A key other than [BS] accepts the whole sale; [BS] starts over from the year-month.
    rt::Console& con = p.rt.console;
    for (;;) {
        do {
            e.RD2 = AskItem(p, "売却年月(例  411) ⇒ ", 43, 4);
        } while (e.RD2 == 0);
        do {
            BlankAt(con, 43, 23, 33);
            PrintAt(con, 50, 23, 5, "桁下銘柄は桁下株価を入力");
            e.KURI = AskItem(p, "株式売値(例 1500) ⇒ ", 43, 7);
        } while (e.KURI == 0);
        for (;;) {
            BlankAt(con, 43, 23, 33);
            e.KSU = AskItem(p, "売却株数(百株単位) ⇒ ", 44, 5);
            if (e.KSU != 0) break;
            PrintAt(con, 50, 23, 6, "ゼロ入力は受け付けません");
            FlushKeyboard(p.rt);
            p.rt.keyboard.WaitKey();
            BlankAt(con, 50, 23, 26);
        }
        BlankAt(con, 43, 23, 33);
        e.KGAIN = AskItem(p, "売却損益(万円単位) ⇒ ", 44, 5);
        BlankAt(con, 50, 23, 26);
        PrintAt(con, 50, 23, 7, "訂正=[BS]  OK= ");
        con.Color(4);
        con.Print("CR");
        if (p.rt.keyboard.WaitKey() != rt::key::Backspace) return;
        BlankAt(con, 44, 23, 32);
    }
}

}  // namespace

void RecordSoldHolding(Program& p, int SRC) {
    rt::Console& con = p.rt.console;
    const HoldingsTable& h = p.holdings;
    TradeRecordTable& book = p.trades;
    const TradeRecordsLoad load = OpenAndLoadTradeBook(p);
    // The order matters: the offer is made only when the load was not cut short and record RMAX +
    // 1 still fits within IDX.
    if (load != TradeRecordsLoad::CutShort && book.RMAX < IDX && OfferBooking(p)) {
        ClearRows(con, 23, 1);
        const int n = book.RMAX + 1;
        TradeEntry& e = book(n);
        // Fields not set below start from their defaults instead of what the slot held before.
        e = {};
        e.KREC = n;
        e.RD1 = h.KAIT(SRC);
        e.RCD = h.SCD(SRC);
        e.RNA = FittedText(h.STNA(SRC), tf::RMEI.width);
        e.KKSG = h.SKSG(SRC);
        e.KSURI = h.SURI(SRC);
        e.KSNY = h.SNY(SRC);
        e.KKNE = h.NE(SRC);
        con.Locate(1, 23);
        con.Color(5);
        PrintUsing(con, "Code=#### &        &", {e.RCD, e.RNA});
        EnterSale(p, e);
        // RMAX grows only once the sale is complete, so the count does not cover a half-filled
        // entry.
        book.RMAX = n;
        ComputeTradeProfitRate(book, n);
        ComputeTradeAnnualRate(book, n);
        WriteTradeRecord(p.rt.files, book, n);
        // The total does not include the new record yet; AggregateTradeRecords sets FCAL again
        // once it has summed the book.
        p.tradeScreens.total.FCAL = 0;
    }
    CloseTradeBook(p);
    // Cleared last, since OpenAndLoadTradeBook above reads FSELL to decide whether to clear row
    // 22.
    p.app.FSELL = 0;
}

}  // namespace zen
