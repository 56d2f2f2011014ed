#include "registration/manual_entry.h"

#include <algorithm>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "registration/bar_checks.h"
#include "registration/bar_messages.h"
#include "registration/history_save.h"
#include "registration/manual_bar_line.h"
#include "registration/price_history_question.h"
#include "store/price_series.h"
#include "update/bars/bar_order.h"

namespace zen {
namespace {

constexpr int RowLength = 50;
constexpr int VolumeLength = 8;
constexpr int PageRows = 15;
constexpr int FirstRow = 6;

// How a typed row ended.
enum class RowEnd {
    Accepted,
    Retype,        // the row prompt again, same bar
    Instructions,  // back from the finish prompt: the instructions and the row prompt again
    Finish,        // the entry ends: placeholder bars, then the save
    Abandon,
};

class ManualEntry {
public:
    explicit ManualEntry(Program& p)
        : p_(p), con_(p.rt.console), s_(p.series.bars), year_(p.rt.clock->Now().year % 100) {}

    Next Run();

private:
    void ShowManualEntryInstructions();
    RowEnd TypeRow();
    std::string ReadManualBarLine();
    RowEnd CheckSixFieldRow(const ManualBarLine& b);
    RowEnd ConfirmRow();
    RowEnd ReadDatePriceBar(const ManualBarLine& b);
    RowEnd AskFinishManualEntry();
    void EchoManualBars();
    Next Finish();

    // The message of a refused row (or the price-change warning) under it.
    void ShowError(BarError code) {
        ShowBarInputError(p_, code, COT);
        C = 7;
    }

    Program& p_;
    rt::Console& con_;
    PriceSeries& s_;
    const int year_;  // the current two-digit year, for the date check

    int CNT = 0;        // rows accepted
    int L0 = 0;         // number of the row being typed
    int I = IA;         // its bar: 150 - CNT
    int COT = FirstRow; // its screen row
    int C = 5;          // its colour
    float KMAX = 0, KMIN = 0;  // extremes of the accepted rows
    float FD = 0;       // date of the oldest accepted row
    std::string Z_s;    // the row typed as row 15, 30, ...: shown again at the head of the next page
    int entryColumn_ = 0;
    bool shortRetyped_ = false;  // a short-form row typed again after [BS] at its confirmation
};

Next ManualEntry::Run() {
    for (;;) {
        FlushKeyboard(p_.rt);
        I = IA - CNT;
        ++L0;
        // At most 149 rows are typed: bar 1 is always a placeholder.
        if (I == 1) return Finish();
        RowEnd end;
        do {
            ShowManualEntryInstructions();
            end = TypeRow();
        } while (end == RowEnd::Instructions);
        if (end == RowEnd::Finish) return Finish();
        if (end == RowEnd::Abandon) return AbandonPriceHistoryEntry(p_);
        EchoManualBars();
    }
}

void ManualEntry::ShowManualEntryInstructions() {
    PrintAt(con_, 10, 2,
            {{6, "150"}, {7, "組の日付,株価,出来高を入力(例 "}, {5, "50125,850,900,840,870,5678 "}, {4, "CR"},
             {7, ")"}});
    PrintAt(con_, 10, 3,
            {{7, "４本同値例:"}, {5, "日付,株価 CR "}, {4, "出来高 CR "}, {15, " 最新データから古い方へと入力 "}});
    PrintAt(con_, 10, 4, 7, "気配値扱い: ");
    con_.Print("カイ,ヤリ等気配株価を入力 CR 後，出来高 0 CR");
    if (L0 > 1) PrintAt(con_, 20, 22, 15, "CRで中途登録. 残りはダミー設定します");
}

RowEnd ManualEntry::TypeRow() {
    for (;;) {
        const std::string A = ReadManualBarLine();
        if (A.empty()) return AskFinishManualEntry();
        if (L0 % PageRows == 0) Z_s = A;
        if (HasNoBarForm(A)) {
            ShowError(BarError::NotABar);
            continue;
        }
        const ManualBarLine b = ParseManualBarLine(A);
        if (const BarError date = CheckTypedDate(b.date, year_); date != BarError::None) {
            ShowError(date);
            continue;
        }
        const RowEnd end = b.shortForm ? ReadDatePriceBar(b) : CheckSixFieldRow(b);
        if (end != RowEnd::Retype) return end;
    }
}

// The prompt "No ###／### ⇒ " at row COT and the row typed after it, on cells blanked first.
std::string ManualEntry::ReadManualBarLine() {
    con_.Locate(9, COT);
    con_.Color(7);
    PrintUsing(con_, "No ###／", {L0});
    con_.Color(6);
    PrintUsing(con_, "### ", {I});
    con_.Color(7);
    con_.Print("⇒ ");
    entryColumn_ = con_.Col();
    con_.Color(C);
    BlankAt(con_, entryColumn_, COT, RowLength);
    con_.Locate(entryColumn_, COT);
    return EnterAtCursor(p_.rt, p_.console, RowLength);
}

RowEnd ManualEntry::CheckSixFieldRow(const ManualBarLine& b) {
    if (!b.volumeField) {
        ShowError(BarError::NotABar);
        return RowEnd::Retype;
    }
    if (I < IA && BarPriceChangesWarn(b.K, s_.F(I + 1))) ShowError(BarError::PriceChange);
    if (PriceTooLong(b.K[1])) {
        ShowError(BarError::LongPrice);
        return RowEnd::Retype;
    }
    s_.MD(I) = b.date;
    s_.O(I) = b.K[0];
    s_.H(I) = b.K[1];
    s_.L(I) = b.K[2];
    s_.F(I) = b.K[3];
    s_.D(I) = b.volume;
    if (BreaksPriceOrder(b.K)) {
        ShowIllogicalBarMessage(p_);
        C = 6;
        return RowEnd::Retype;
    }
    C = 5;
    return ConfirmRow();
}

RowEnd ManualEntry::ConfirmRow() {
    con_.Color(7);
    ClearRows(con_, 21, 3);
    ClearRows(con_, COT + 1, 1);
    PrintAt(con_, 26, 23, {{7, "訂正=[BS]     OK= "}, {4, "CR "}});
    if (L0 == 1) PrintAt(con_, 22, 22, 5, "[Esc]で登録作業中止. データは破棄.");
    const int key = p_.rt.keyboard.WaitKey();
    con_.Color(7);
    if (key == rt::key::Backspace) {
        ClearRows(con_, 22, 2);
        C = 6;
        return RowEnd::Retype;
    }
    if (key == rt::key::Esc) return RowEnd::Abandon;
    ClearRows(con_, 23, 1);
    return RowEnd::Accepted;
}

// The short form "date,price": the price stands for all four, and the volume is typed after it.
RowEnd ManualEntry::ReadDatePriceBar(const ManualBarLine& b) {
    const float price = static_cast<float>(rt::TextToNumber(b.priceText));
    if (I < IA && SinglePriceChangeWarns(price, s_.F(I + 1))) ShowError(BarError::PriceChange);
    if (b.priceText.size() < 3) {
        ShowError(BarError::NotABar);
        return RowEnd::Retype;
    }
    if (b.priceText.size() > 5) {
        ShowError(BarError::LongPrice);
        return RowEnd::Retype;
    }
    const std::string echo = b.priceText + ",";
    float volume = 0;
    for (;;) {
        con_.Locate(entryColumn_ + static_cast<int>(b.priceAt), COT);
        con_.Color(C);
        for (int k = 0; k < 4; ++k) con_.PrintSjis(echo);
        const int volumeColumn = con_.Col();
        con_.Color(shortRetyped_ ? 7 : 4);
        BlankAt(con_, volumeColumn, COT, VolumeLength);
        con_.Locate(volumeColumn, COT);
        const std::string& V = EnterAtCursor(p_.rt, p_.console, VolumeLength);
        if (V.empty() || V.find(',') != std::string::npos) continue;
        if (V.find_first_of("+*=") != std::string::npos) {
            ShowError(BarError::NotABar);
            continue;
        }
        volume = static_cast<float>(rt::TextToNumber(V));
        break;
    }
    con_.Color(7);
    ClearRows(con_, 23, 1);
    PrintAt(con_, 20, 23, {{7, "登録破棄=[Esc]    訂正=[BS]   OK= "}, {4, "CR"}});
    const int key = p_.rt.keyboard.WaitKey();
    con_.Color(7);
    if (key == rt::key::Esc) return RowEnd::Abandon;
    ClearRows(con_, 23, 1);
    if (key == rt::key::Backspace) {
        shortRetyped_ = true;
        return RowEnd::Retype;
    }
    s_.MD(I) = b.date;
    s_.O(I) = s_.H(I) = s_.L(I) = s_.F(I) = price;
    s_.D(I) = volume;
    return RowEnd::Accepted;
}

// On an empty row: go on typing, end the entry with what is typed, or abandon it.
RowEnd ManualEntry::AskFinishManualEntry() {
    con_.Color(7);
    ClearRows(con_, 21, 3);
    if (CNT == 0) {
        PrintAt(con_, 20, 23, {{7, "入力続行="}, {3, "[SPC]"}, {7, "    登録作業中止="}, {6, "[Esc]"}});
        for (;;) {
            const int key = p_.rt.keyboard.WaitKey();
            if (key == rt::key::Esc) return RowEnd::Abandon;
            if (key == rt::key::Space) break;
        }
        con_.Color(7);
        ClearRows(con_, 22, 2);
        return RowEnd::Instructions;
    }
    PrintAt(con_, 20, 22, 5, "現在");
    con_.Color(6);
    PrintUsing(con_, " ## ", {CNT});
    con_.Color(5);
    con_.Print("組の登録データが入力されています.");
    PrintAt(con_, 20, 23,
            {{7, "入力続行="}, {3, "[SPC]"}, {7, "  登録･終了="}, {4, " CR"}, {7, "  破棄="}, {6, "[Esc]"}});
    int key = p_.rt.keyboard.WaitKey();
    if (key != rt::key::Space && key != rt::key::Enter && key != rt::key::Esc) key = p_.rt.keyboard.WaitKey();
    if (key == rt::key::Esc) return RowEnd::Abandon;
    con_.Color(7);
    ClearRows(con_, 22, 2);
    return key == rt::key::Space ? RowEnd::Instructions : RowEnd::Finish;
}

// The row accepted: the next one goes on the next screen row, or a full page starts over with
// its last row shown again on row 5.
void ManualEntry::EchoManualBars() {
    ++COT;
    ++CNT;
    shortRetyped_ = false;
    FD = s_.MD(I);
    KMAX = CNT == 1 ? s_.H(I) : std::max(KMAX, s_.H(I));
    KMIN = CNT == 1 ? s_.L(I) : std::min(KMIN, s_.L(I));
    if (L0 % PageRows != 0) return;
    con_.Color(7);
    ClearRows(con_, 5, 19);
    con_.Locate(10, 5);
    con_.Color(6);
    PrintUsing(con_, "No ###／### ", {L0, I});
    con_.PrintSjis(Z_s);
    COT = FirstRow;
}

Next ManualEntry::Finish() {
    RegistrationState& g = p_.registration;
    FillDummyOlderBars(s_, CNT, KMAX, KMIN, FD);
    if (g.DDW == 1) {
        g.newest.WDT = s_.MD(IA);
        g.figures.MIN = KMIN;
        g.figures.MAX = KMAX;
    }
    con_.Color(7);
    ClearRows(con_, 23, 1);
    return SaveEnteredPriceHistory(p_, KMAX, KMIN);
}

}  // namespace

Next EnterManualPriceHistory(Program& p) { return ManualEntry(p).Run(); }

}  // namespace zen
