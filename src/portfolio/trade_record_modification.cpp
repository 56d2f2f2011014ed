#include "portfolio/trade_record_modification.h"

#include <cmath>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "portfolio/holdings_console.h"
#include "portfolio/trade_record_list.h"
#include "portfolio/trade_record_row.h"
#include "program/program.h"
#include "runtime/files.h"
#include "runtime/number_text.h"

namespace zen {
namespace {

// What the edit of one record found typed.
struct FieldsTyped {
    bool any = false;
    bool rateInputs = false;  // a year-month, the buy price, the shares or the gain
};

float ValueOf(const std::string& A) { return static_cast<float>(rt::TextToNumber(A)); }

void Echo(rt::Console& con, int col, int y, std::string_view mask, rt::UsingValue value) {
    con.Locate(col, y);
    con.Color(7);
    PrintUsing(con, mask, {value});
}

// " 信用=[1]  現物/配当=[CR]  無変更=[SPC]" after a typed code.
void AskMargin(Program& p, TradeEntry& e, int y, FieldsTyped& typed) {
    rt::Console& con = p.rt.console;
    ClearRows(con, 23, 1);
    PrintAt(con, 4, 23, 7, " 信用=[1]  現物/配当=[");
    con.Color(4);
    con.Print("CR");
    con.Color(7);
    con.Print("]  無変更=[SPC]");
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Space) return;
        if (key != '1' && key != rt::key::Enter) continue;
        e.KSNY = key == '1' ? 1.0f : 0.0f;
        typed.any = true;
        con.Locate(6, y);
        con.Color(key == '1' ? 3 : 7);
        PrintUsing(con, "####", {e.RCD});
        return;
    }
}

void EditFields(Program& p, TradeEntry& e, int y, bool dividend, FieldsTyped& typed) {
    rt::Console& con = p.rt.console;
    if (const std::string A = EnterRowField(p, 6, y, 4, false); !A.empty()) {
        e.RCD = ValueOf(A);
        typed.any = true;
        AskMargin(p, e, y, typed);
    }
    ClearRows(con, 23, 1);
    PrintUnchangedHint(con, 33);

    FlushKeyboard(p.rt);
    con.Locate(11, y);
    con.Color(6);
    con.ShowCursor(true);
    const std::string name = p.rt.keyboard.LineInput();
    con.ShowCursor(false);
    if (!name.empty()) {
        e.RNA = FittedText(name, tf::RMEI.width);
        typed.any = true;
        Echo(con, 11, y, "&        &  ", e.RNA);
    }
    if (const std::string A = EnterRowField(p, 22, y, 4); !A.empty()) {
        e.RD1 = ValueOf(A);
        typed.any = typed.rateInputs = true;
        Echo(con, 22, y, "####", e.RD1);
    }
    if (const std::string A = EnterRowField(p, 27, y, 7); !A.empty()) {
        // A leading "-" makes the record a short sale, which is a margin trade; the price is
        // kept without its sign.
        const bool shortSale = A.front() == '-';
        e.KSURI = shortSale ? 1.0f : 0.0f;
        if (shortSale) e.KSNY = 1;
        const float price = ValueOf(A);
        e.KKNE = std::fabs(price);
        typed.any = typed.rateInputs = true;
        Echo(con, 27, y, "######", price);
    }
    if (const std::string A = EnterRowField(p, 35, y, 7); !A.empty()) {
        e.KSU = ValueOf(A);
        typed.any = typed.rateInputs = true;
        Echo(con, 34, y, "#######", e.KSU * 100.0f);
    }
    if (const std::string A = EnterRowField(p, 41, y, 4); !A.empty()) {
        e.RD2 = ValueOf(A);
        typed.any = typed.rateInputs = true;
        Echo(con, 41, y, "####", e.RD2);
    }
    if (!dividend) {
        if (const std::string A = EnterRowField(p, 46, y, 7); !A.empty()) {
            e.KURI = ValueOf(A);
            typed.any = true;
            Echo(con, 46, y, " #######", e.KURI);
        }
    } else {
        ClearRows(con, 23, 1);
        PrintAt(con, 10, 23, 7, "配当金額を万円単位で入力  無変更=");
        con.Color(4);
        con.Print("CR");
    }
    if (const std::string A = EnterRowField(p, 55, y, 5); !A.empty()) {
        e.KGAIN = ValueOf(A);
        typed.any = typed.rateInputs = true;
        Echo(con, 55, y, "#####.###", e.KGAIN);
    }
}

// "訂正=[BS] OK= CR": true for another pass over the fields.
bool EditAgain(Program& p) {
    rt::Console& con = p.rt.console;
    ClearRows(con, 23, 1);
    PrintAt(con, 60, 23, 7, "訂正=[BS] OK= ");
    con.Color(4);
    con.Print("CR");
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key != rt::key::Backspace && key != rt::key::Enter) continue;
        ClearRows(con, 23, 1);
        return key == rt::key::Backspace;
    }
}

Next EditTradeRecord(Program& p, int n, int y) {
    rt::Console& con = p.rt.console;
    TradeEntry& e = p.trades(n);
    // A record of the code 9999 is a dividend, whatever its flag says.
    const bool dividend = e.FHT != 0 || e.RCD == DividendCode;
    const float gainAsRead = e.KGAIN;
    FieldsTyped typed;
    do {
        EditFields(p, e, y, dividend, typed);
    } while (EditAgain(p));
    p.tradeScreens.AM = typed.any ? 1 : 0;
    if (!typed.any) return HandleTradeRecordListKeys;
    // The rates follow the record's values wherever they change.
    if (typed.rateInputs) {
        if (!dividend) ComputeTradeProfitRate(p.trades, n);
        ComputeTradeAnnualRate(p.trades, n);
    }
    WriteTradeRecord(p.rt.files, p.trades, n);
    // The footer's total follows the gain at once; the next list aggregates the book again.
    p.tradeScreens.total.TGAIN += e.KGAIN - gainAsRead;
    p.tradeScreens.total.FCAL = 0;
    const TradeRowText t = FormatModifiedTradeRow(e, dividend);
    con.Locate(2, y);
    con.Color(6);
    con.PrintSjis(t.number);
    con.Color(t.margin ? 3 : 5);
    con.PrintSjis(t.code);
    con.Color(6);
    con.PrintSjis(t.body);
    return HandleTradeRecordListKeys;
}

}  // namespace

Next ModifyTradeRecord(Program& p) {
    rt::Console& con = p.rt.console;
    // Four places, as the deletion takes: a book may hold more than 999 records.
    constexpr int EntryCol = 28, EntryLength = 4;
    for (;;) {
        PrintUnchangedHint(con, 33);
        PrintAt(con, 2, 23, 7, "修正番号指定 (");
        con.Color(4);
        con.Print("終了= CR");
        con.Color(7);
        con.Print(")⇒ ");
        const std::string& A = EnterAt(p, EntryCol, 23, EntryLength, 6);
        if (A.empty()) {
            ClearRows(con, 23, 1);
            return HandleTradeRecordListKeys;
        }
        const long n = std::lround(rt::TextToNumber(A));
        if (n >= 1 && n <= p.trades.RMAX) {
            p.rt.files.Get(TradeBookFile, n);
            DecodeTradeRecord(p.rt.files, p.trades, static_cast<int>(n));
            p.tradeScreens.AM = 0;
            // Only a record of the page on show has a row to be modified on.
            if (const int y = TradeRecordRow(p, static_cast<int>(n)); y != 0)
                return EditTradeRecord(p, static_cast<int>(n), y);
        }
        BlankAt(con, EntryCol, 23, 4);
    }
}

}  // namespace zen
