#include "portfolio/trade_record_entry.h"

#include <cmath>
#include <optional>
#include <string>

#include "console/entry_check.h"
#include "console/screen_text.h"
#include "portfolio/disk_room.h"
#include "portfolio/holdings_console.h"
#include "portfolio/trade_book.h"
#include "portfolio/trade_record_list.h"
#include "program/program.h"
#include "runtime/number_text.h"

namespace zen {
namespace {

constexpr int TradeItemCount = 8;
constexpr int DividendItemCount = 7;
constexpr int CodeLength = 4;

// Whether an item is asked in the first pass of the form or again from the confirmation.
enum class Pass { First, Again };

float ValueOf(std::string_view text) { return static_cast<float>(rt::TextToNumber(text)); }

bool IsDividend(const TradeEntry& e) { return e.FHT != 0; }
int ItemCount(const TradeEntry& e) { return IsDividend(e) ? DividendItemCount : TradeItemCount; }

// Item 1: the code, or nothing when the code 0 ends the run. Codes of fewer than four
// characters are asked again.
std::optional<float> AskCode(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        con.ShowCursor(true);
        PrintAt(con, 8, 3, 6, "1.");
        con.Color(7);
        con.Print("Code No.(例");
        con.Color(4);
        con.Print(" 6954");
        con.Color(7);
        con.Print(" 終了=");
        con.Color(6);
        con.Print("0");
        con.Color(7);
        con.Print(")");
        con.Print(") ⇒ ");
        const std::string& A = EnterOverBlanks(p, con.Col(), 3, CodeLength, 7);
        if (EntryRefused(A, false)) continue;
        const float code = ValueOf(A);
        if (code == 0) return std::nullopt;
        if (A.size() < CodeLength) continue;
        return code;
    }
}

void AskName(Program& p, TradeEntry& e) {
    rt::Console& con = p.rt.console;
    for (;;) {
        PrintAt(con, 8, 5, 6, "2.");
        con.Color(5);
        con.Print("売却銘柄名(全角5文字内) ⇒           ]");
        con.Color(6);
        con.Locate(37, 5);
        con.ShowCursor(true);
        const std::string name = p.rt.keyboard.LineInput();
        con.ShowCursor(false);
        if (name.empty()) continue;
        // Kept as the record keeps it: 14 bytes, cut between characters.
        e.RNA = FittedText(name, tf::RMEI.width);
        return;
    }
}

// A year-month typed at (37,row): refused entries and 0 are asked again in place.
float AskYearMonth(Program& p, int row, bool emptyAllowed) {
    for (;;) {
        const std::string& A = EnterOverBlanks(p, 37, row, 4, 5);
        if (EntryRefused(A, emptyAllowed)) continue;
        if (const float YM = ValueOf(A); YM != 0) return YM;
    }
}

void EnterPurchaseMonth(Program& p, TradeEntry& e, Pass pass) {
    rt::Console& con = p.rt.console;
    con.ShowCursor(true);
    PrintAt(con, 8, 7, 6, "3.");
    con.Color(5);
    if (pass == Pass::First) {
        con.Print("株式買付年月 (例  411)  ⇒ ");
        PrintAt(con, 10, 8, "             2004年11月");
    } else {
        con.Print("株式買付年月 (例 2611)  ⇒ ");
        PrintAt(con, 10, 8, "             2026年11月");
    }
    e.RD1 = AskYearMonth(p, 7, true);
}

// Item 4: "1" margin, "2" dividend, Enter cash; any other key is ignored.
int AskKind(Program& p) {
    rt::Console& con = p.rt.console;
    con.ShowCursor(false);
    PrintAt(con, 8, 9, 6, "4.");
    con.Color(7);
    con.Print(" 信用取引=[1]  配当登録=[2]  現物取引=[");
    con.Color(4);
    con.Print("CR");
    con.Color(7);
    con.Print("] ");
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        switch (key) {
            case '1': PrintAt(con, 10, 9, 15, " 信用取引=[1] "); break;
            case '2': PrintAt(con, 24, 9, 15, " 配当登録=[2] "); break;
            case rt::key::Enter: PrintAt(con, 38, 9, 15, " 現物取引=[CR] "); break;
            default: continue;
        }
        con.Color(7);
        return key;
    }
}

void SetKind(TradeEntry& e, int key) {
    if (key == '2') {
        e.FHT = 1;
        return;
    }
    e.FHT = 0;
    e.KSNY = key == '1' ? 1.0f : 0.0f;
}

// A buy price of four characters or more ("1500", "12.5") may have been typed reduced: none
// (Enter), or 0-3 digits typed after [SPC].
void AskDigitReduction(Program& p, TradeEntry& e) {
    rt::Console& con = p.rt.console;
    e.KKSG = 0;
    // Without its sign position.
    if (rt::NumberText(e.KKNE).size() - 1 < 4) return;
    for (;;) {
        con.ShowCursor(false);
        PrintAt(con, 10, 14, 7, "株価桁下=[SPC]    桁下なし= ");
        con.Color(4);
        con.Print("CR");
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Enter) {
            ClearRows(con, 14, 6);
            return;
        }
        if (key != rt::key::Space) continue;
        ClearRows(con, 14, 1);
        for (;;) {
            con.ShowCursor(true);
            PrintAt(con, 10, 14, 6, "何桁の桁下げですか? (1-3) ⇒ ");
            const float KKSG = ValueOf(EnterOverBlanks(p, con.Col(), 14, 2, 5));
            if (KKSG < 0 || KKSG > 3) continue;
            e.KKSG = KKSG;
            return;
        }
    }
}

// Trade item 5: buy price and shares in hundreds, "-" first for a short sale. In the first
// pass an empty entry books free shares and a price of four characters asks the reduction; on
// re-entry both stay as they were and an entry is needed.
void EnterBuyPriceAndShares(Program& p, TradeEntry& e, Pass pass) {
    rt::Console& con = p.rt.console;
    for (;;) {
        con.ShowCursor(true);
        PrintAt(con, 8, 11, 6, "5.");
        con.Color(4);
        con.Print("買値,株数（株数は 百株単位 で入力）");
        con.Color(7);
        con.Print("⇒ ");
        std::string text = EnterOverBlanks(p, con.Col(), 11, 18, 7);
        const bool shortSale = !text.empty() && text.front() == '-';
        if (shortSale) text.erase(0, 1);
        if (EntryRefusedAllowComma(text)) continue;
        const std::size_t comma = text.find(',');
        if (text.empty() ? pass == Pass::Again : comma == std::string::npos) continue;
        // A short sale is a margin trade; the price is kept without its sign.
        e.KSURI = shortSale ? 1.0f : 0.0f;
        if (shortSale) e.KSNY = 1;
        if (text.empty()) {
            e.KKNE = e.KSU = e.KKSG = 0;
            ClearRows(con, 14, 7);
            return;
        }
        e.KKNE = std::fabs(ValueOf(std::string_view(text).substr(0, comma)));
        e.KSU = ValueOf(std::string_view(text).substr(comma + 1));
        if (pass == Pass::Again) return;
        ClearRows(con, 14, 7);
        AskDigitReduction(p, e);
        return;
    }
}

// Item 6: the sale (or dividend) year-month.
void EnterSaleMonth(Program& p, TradeEntry& e) {
    rt::Console& con = p.rt.console;
    con.ShowCursor(true);
    PrintAt(con, 8, 16, 6, "6.");
    con.Color(5);
    con.Print(IsDividend(e) ? "配当取得年月 (例 2605)  ⇒ " : "株式売却年月 (例 2605)  ⇒ ");
    PrintAt(con, 10, 17, "              2026年5月");
    e.RD2 = AskYearMonth(p, 16, false);
}

// An item's prompt: its number in colour 6 at column 8 of its row, then its label.
struct ItemPrompt {
    int row;
    const char* number;
    int colour;
    const char* label;
};

// A number typed after its prompt, which is printed again with every refused entry.
float AskNumber(Program& p, const ItemPrompt& item, int length, bool zeroAllowed) {
    rt::Console& con = p.rt.console;
    for (;;) {
        con.ShowCursor(true);
        PrintAt(con, 8, item.row, 6, item.number);
        con.Color(item.colour);
        con.Print(item.label);
        const std::string& A = EnterOverBlanks(p, con.Col(), item.row, length, item.colour);
        if (EntryRefused(A, false)) continue;
        const float value = ValueOf(A);
        if (value == 0 && !zeroAllowed) continue;
        return value;
    }
}

void EnterSalePrice(Program& p, TradeEntry& e, Pass pass) {
    const char* label = pass == Pass::First ? "株式売却の売値(例 3610) ⇒ " : "株式売却の売値(例 2609) ⇒ ";
    e.KURI = AskNumber(p, {18, "7.", 5, label}, 7, false);
}

void EnterGain(Program& p, TradeEntry& e) {
    e.KGAIN = AskNumber(p, {20, "8.", 5, "売却損益万円（例：20.5) ⇒ "}, 7, true);
}

// Dividend item 5: the shares that earned it, in hundreds; empty is 0.
void EnterDividendShares(Program& p, TradeEntry& e) {
    rt::Console& con = p.rt.console;
    for (;;) {
        con.ShowCursor(true);
        PrintAt(con, 8, 15, 6, "5.");
        con.Color(7);
        con.Print("配当対象持株数を百株単位で入力  ⇒ ");
        const std::string& A = EnterOverBlanks(p, 45, 15, 6, 7);
        if (EntryRefused(A, true)) continue;
        e.KSU = ValueOf(A);
        return;
    }
}

// Dividend item 7: the amount, kept as the record's gain; a dividend has no prices.
void EnterDividendAmount(Program& p, TradeEntry& e) {
    e.KGAIN = AskNumber(p, {18, "7.", 7, "配当受取万円 (例：20.5) ⇒ "}, 7, false);
    e.KURI = e.KSNY = e.KKNE = 0;
}

// Items 5 to the last of the entry's kind, as the first pass asks them.
void EnterItemsOfKind(Program& p, TradeEntry& e) {
    if (IsDividend(e)) {
        EnterDividendShares(p, e);
        EnterSaleMonth(p, e);
        EnterDividendAmount(p, e);
        return;
    }
    PrintReducedPriceNotes(p.rt.console, 12);
    EnterBuyPriceAndShares(p, e, Pass::First);
    EnterSaleMonth(p, e);
    EnterSalePrice(p, e, Pass::First);
    EnterGain(p, e);
}

// Items 3 to the last (EnterTradeRecordItems).
void EnterTradeRecordItems(Program& p, TradeEntry& e) {
    EnterPurchaseMonth(p, e, Pass::First);
    SetKind(e, AskKind(p));
    EnterItemsOfKind(p, e);
}

// Item 4 again. The other kind makes the entry one of that kind: the fields only the old kind
// has are cleared and items 5 on are asked as that kind's.
void ReenterKind(Program& p, TradeEntry& e) {
    const bool wasDividend = IsDividend(e);
    SetKind(e, AskKind(p));
    if (IsDividend(e) == wasDividend) return;
    const TradeEntry kept = e;
    e = {};
    e.KREC = kept.KREC;
    e.RCD = kept.RCD;
    e.RNA = kept.RNA;
    e.RD1 = kept.RD1;
    e.FHT = kept.FHT;
    e.KSNY = kept.KSNY;
    ClearRows(p.rt.console, 11, 11);
    EnterItemsOfKind(p, e);
}

// Items 3 to 8 again (ReenterTradeRecordItems).
void ReenterTradeRecordItems(Program& p, TradeEntry& e, int item) {
    switch (item) {
        case 3: EnterPurchaseMonth(p, e, Pass::Again); break;
        case 4: ReenterKind(p, e); break;
        case 5:
            if (IsDividend(e))
                EnterDividendShares(p, e);
            else
                EnterBuyPriceAndShares(p, e, Pass::Again);
            break;
        case 6: EnterSaleMonth(p, e); break;
        case 7:
            if (IsDividend(e))
                EnterDividendAmount(p, e);
            else
                EnterSalePrice(p, e, Pass::Again);
            break;
        default: EnterGain(p, e); break;
    }
}

// The code 0: the run ends with every file closed; the entry not yet registered is lost, and
// the list opens the book afresh.
Next EndTradeRecordEntry(Program& p) {
    p.tradeScreens.RDINP = 0;
    CloseEveryFile(p.rt.files, p.flags);
    return ShowTradeRecordList;
}

// The item to enter again, or 0 to register.
int AskCorrection(Program& p, const TradeEntry& e) {
    rt::Console& con = p.rt.console;
    const int count = ItemCount(e);
    for (;;) {
        BlankAt(con, 56, 22, 2);
        con.ShowCursor(true);
        PrintAt(con, 18, 22, 7, "訂正= 項目No.(1 - " + std::to_string(count) + ")    登録OK= ");
        con.Color(4);
        con.Print("CR ");
        con.Color(7);
        con.Print("⇒ ");
        const std::string& A = EnterAt(p, 56, 22, 2, 7);
        if (EntryRefused(A, true)) continue;
        if (A.empty()) return 0;
        const float item = ValueOf(A);
        if (item >= 1 && item <= static_cast<float>(count)) return static_cast<int>(item);
    }
}

// The confirmation of entry KRC with its re-entries (ConfirmTradeRecord), then the write.
Next ConfirmTradeRecord(Program& p, int KRC) {
    TradeEntry& e = p.trades(KRC);
    for (;;) {
        switch (const int item = AskCorrection(p, e)) {
            case 0:
                // The rates of what is registered, whichever items were entered again; a
                // dividend has none.
                if (!IsDividend(e)) {
                    ComputeTradeProfitRate(p.trades, KRC);
                    ComputeTradeAnnualRate(p.trades, KRC);
                }
                p.trades.RMAX = KRC;
                WriteTradeRecord(p.rt.files, p.trades, KRC);
                p.tradeScreens.total.FCAL = 0;
                return StartTradeRecordEntry;
            case 1:
                if (const auto code = AskCode(p)) {
                    e.RCD = *code;
                    break;
                }
                return EndTradeRecordEntry;
            case 2: AskName(p, e); break;  // ReenterTradeRecordName
            default: ReenterTradeRecordItems(p, e, item); break;
        }
    }
}

// Item 1 of a new entry (PromptTradeRecordCode): an accepted code starts the book's next record.
Next EnterNewTradeRecord(Program& p) {
    const std::optional<float> code = AskCode(p);
    if (!code) return EndTradeRecordEntry;
    TradeRecordTable& book = p.trades;
    // The book counts the record once it is registered, so nothing abandoned leaves a gap.
    const int KRC = book.RMAX + 1;
    book(KRC) = {};
    book(KRC).KREC = KRC;
    book(KRC).RCD = *code;
    AskName(p, book(KRC));  // PromptTradeRecordName
    EnterTradeRecordItems(p, book(KRC));
    return ConfirmTradeRecord(p, KRC);
}

Next ShowTradeDiskFull(Program& p) {
    p.tradeScreens.RDINP = 0;
    ShowDiskFullMessage(p);
    return p.screens[Screen::TradeRecordMenu];
}

}  // namespace

Next StartTradeRecordEntry(Program& p) {
    rt::Console& con = p.rt.console;
    p.tradeScreens.RDINP = 1;
    OpenAndLoadTradeBook(p);
    con.SetTextWindow(0, rt::TextRows);
    con.Color(7, 0);
    con.Cls();
    con.ShowCursor(false);
    // The table holds IDX records at most; a full table is no room either.
    if (p.trades.RMAX >= IDX || !DataDriveHasRoom(p)) return ShowTradeDiskFull;
    con.Locate(16, 1);
    con.Color(5);
    PrintUsing(con, "登録件数 = #### ", {p.trades.RMAX});
    return EnterNewTradeRecord;
}

}  // namespace zen
