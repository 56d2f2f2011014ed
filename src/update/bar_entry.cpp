#include "update/bar_entry.h"

#include <optional>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/number_text.h"
#include "store/holding_link.h"
#include "store/price_series.h"
#include "update/bar_line.h"
#include "update/entry_dates.h"
#include "update/entry_messages.h"
#include "update/manual_walk.h"
#include "update/price_checks.h"
#include "update/bars/series_bars.h"
#include "update/stock_choice.h"

namespace zen {
namespace {

// How a step of a line ended, and where the entry goes on.
enum class LineEnd {
    Stored,       // the line's bar is the newest of the series
    Redisplay,    // the line again from its display (its date prompt, or the common date)
    Retype,       // the value prompt of the same line again
    ToDate,       // the date prompt of the same line again
    BackCorrect,  // the line before this one is entered again
    EndStock,     // the stock's lines are done: it is saved
    SkipStock,    // nothing entered for the common date: the stock is passed over
    EndWalk,      // the walk ends at the update menu
};

// Run stops before an eleventh line is entered, so the slots I - 1 used by Store run from 0 to 9.
constexpr int LineLimit = 10;
// Each stored line is pushed in at this same index, so reading it gives the stored bar first and
// later the line entered last.
constexpr int NewestBar = IA;

// An empty text counts as all zeros too, so a bare CR acts like 0 or 000.
bool AllZeros(const std::string& A) { return A.find_first_not_of('0') == std::string::npos; }

class BarEntry {
public:
    // The warning state starts from the FG9 left by the stock before; Finish hands it back.
    explicit BarEntry(Program& p)
        : p_(p), con_(p.rt.console), e_(p.update.entry), bars_(p.series.bars), warning_{p.update.entry.FG9} {}

    Next Run();

private:
    int Row() const { return e_.COT + 8; }
    // True when each line asks its own date; otherwise the stock gets one bar, dated by the DT
    // already in the entry state.
    bool Several() const { return e_.FGC == 2; }

    LineEnd EnterLine();
    LineEnd DateAndValues();
    std::optional<LineEnd> AskDate();
    LineEnd Values();
    LineEnd PromptValues();
    LineEnd ParseLine(const std::string& A);
    LineEnd SinglePrice(const std::string& A);
    LineEnd Confirm(bool single);
    void ShowStoredDate();
    void ShowPreviousValues();
    void AskAfterTenLines();
    void Store(const std::array<float, 4>& K, float volume);
    void TakeBackPreviousLine();
    void EndStockLines();
    Next Finish(Next then);

    bool KeepAbnormalValue();
    void ShowMessageUntilKey(const EntryMessage& m, bool flushAfter);

    Program& p_;
    rt::Console& con_;
    HandEntryState& e_;
    PriceSeries& bars_;
    PriceWarningState warning_;
};

Next BarEntry::Run() {
    for (;;) {
        if (e_.COT <= 8) {
            PrintAt(con_, 12, 21, 7, "気配値扱い: ");
            con_.Color(5);
            con_.Print("カイ,ヤリ等気配株価を入力 CR 後, 出来高 0 CR");
        }
        // Both answers to the question save the stock; [+] differs only in the flags it leaves for
        // the continuation.
        if (e_.I > LineLimit) {
            AskAfterTenLines();
            EndStockLines();
            return Finish(SaveStockUpdate);
        }
        switch (EnterLine()) {
            case LineEnd::Stored:
                // With a common date one bar completes the stock, so it goes to the save without
                // asking for another line.
                if (!Several()) {
                    e_.FGU = 1;
                    return Finish(SaveStockUpdate);
                }
                ++e_.COT;
                ++e_.I;
                break;
            case LineEnd::BackCorrect: TakeBackPreviousLine(); break;
            case LineEnd::EndStock:
                EndStockLines();
                return Finish(SaveStockUpdate);
            // Returns without Finish: no bar was pushed, so the latest close in the tables and the
            // holdings has nothing to take over.
            case LineEnd::SkipStock:
                e_.FGU = 0;
                BlankAt(con_, e_.X, Row() + 1, 12);
                return AdvanceToNextStock;
            // Finish is passed over here as well, so lines already pushed for this stock do not
            // reach the F0 table or its holding. The EndWalk returned is the program's next step;
            // the enumerator of LineEnd would need its scope.
            case LineEnd::EndWalk: e_.FGU = 0; return EndWalk;
            // Redisplay, ToDate and Retype are used up by the loops in EnterLine, DateAndValues
            // and Values, so nothing is left to do for them here.
            default: break;
        }
    }
}

LineEnd BarEntry::EnterLine() {
    for (;;) {
        LineEnd end;
        if (!Several()) {
            // Hints and blanks are placed from X: the common date takes up the left of the row, so
            // they start at column 40 instead of 12.
            e_.X = 40;
            con_.Locate(11, Row());
            con_.Color(7);
            con_.Print("更新月日=");
            con_.Color(5);
            PrintUsing(con_, "######", {e_.DT});
            end = Values();
        } else {
            e_.X = 12;
            if (e_.I >= 2) {
                PrintAt(con_, e_.X, Row() + 2, 7, "更新終了= ");
                con_.Color(4);
                con_.Print("CR");
            }
            end = DateAndValues();
        }
        // Redisplay starts over from the labels, which asks the date again when each line has its
        // own.
        if (end != LineEnd::Redisplay) return end;
    }
}

LineEnd BarEntry::DateAndValues() {
    for (;;) {
        // An empty result means the date was accepted and DT is set; a value ends the line before
        // any price is asked.
        if (const auto end = AskDate()) return *end;
        const LineEnd end = Values();
        if (end != LineEnd::ToDate) return end;
    }
}

// The line's month-day: 0 or nothing ends the stock (the walk, on the first line). A date must be
// later than the newest bar in memory, so that the bars stay in date order.
std::optional<LineEnd> BarEntry::AskDate() {
    FlushKeyboard(p_.rt);
    if (e_.I == 1) {
        PrintAt(con_, 15, Row() + 2, 7, "終了= ");
        con_.Color(4);
        con_.Print("CR");
    } else {
        BlankAt(con_, e_.X, Row() + 1, 20);
    }
    for (;;) {
        con_.Locate(12, Row());
        con_.Color(6);
        PrintUsing(con_, "## ", {e_.I});
        con_.Color(7);
        con_.Print("月日= ");
        con_.Color(6);
        const std::string A = EntryLineField(p_, 4);
        // A comma means prices were typed at the date prompt; the text is wiped and the date asked
        // again.
        if (A.find(',') != std::string::npos) {
            BlankAt(con_, 21, Row(), 60);
            continue;
        }
        if (AllZeros(A)) return e_.I == 1 ? LineEnd::EndWalk : LineEnd::EndStock;
        BlankAt(con_, e_.X, Row() + 2, 14);
        const auto md = ReadMonthDay(A);
        if (!md || md->value > 1230) {
            BlankAt(con_, 21, Row(), 8);
            continue;
        }
        const Today today = TodayOf(p_.rt.clock->Now());
        // The typed month-day has no year, and the comparison below needs a full date, so the year
        // is worked out from today's.
        const float DT = LatestDateNotAfter(md->value, today.MD, today.YEAR);
        // An equal date is refused too, so one date cannot be entered twice, whether it belongs to
        // the stored series or to the line before.
        if (DT <= bars_.MD(NewestBar)) {
            constexpr EntryMessage NotAfterNewest{30, 10, {6, "最新の足より後の日付を入力して下さい."}, 35};
            ShowMessageUntilKey(NotAfterNewest, false);
            BlankAt(con_, 21, Row(), 8);
            continue;
        }
        // Written only after every check, so a refused date never reaches the entry state that
        // Store reads.
        e_.DT = DT;
        return std::nullopt;
    }
}

LineEnd BarEntry::Values() {
    for (;;) {
        const LineEnd end = PromptValues();
        if (end != LineEnd::Retype) return end;
    }
}

void BarEntry::ShowStoredDate() {
    PrintAt(con_, 8, 3, 7, "現在 ");
    con_.Color(5);
    PrintUsing(con_, "(######)", {e_.KD0});
    con_.Color(7);
    con_.Print(" 迄登録 ");
    if (!Several()) return;
    con_.Color(3);
    con_.Print("古い方のデータから");
    con_.Color(7);
    con_.Print("入力更新 (");
    con_.Color(5);
    con_.Print("10コ");
    con_.Color(7);
    con_.Print("まで)");
}

// The newest bar in memory: the stock's stored bar, or the line stored last.
void BarEntry::ShowPreviousValues() {
    const int n = NewestBar;
    const std::string O = PlainNumber(bars_.O(n)) + ",", H = PlainNumber(bars_.H(n)) + ",",
                      L = PlainNumber(bars_.L(n)) + ",", F = PlainNumber(bars_.F(n)) + ",";
    PrintAt(con_, 28, 8, 7, "前回数値 =  ");
    con_.Color(6);
    // The mask is picked from the high, the largest of the four prices, so a single field width
    // fits them all.
    PrintUsing(con_, FourPriceFieldMask(H), {O, H, L, F});
    con_.Print(rt::NumberText(bars_.D(n)));
}

LineEnd BarEntry::PromptValues() {
    ShowStoredDate();
    ShowPreviousValues();
    if (e_.I >= 2) {
        ClearRows(con_, 21, 2);
        BlankAt(con_, 12, Row() + 1, 60);
    }
    const int X = e_.X;
    if (!Several()) {
        PrintAt(con_, X, Row() + 3, 7, "データ未入力 ");
        con_.Color(4);
        con_.Print("CR ");
        con_.Color(7);
        con_.Print("でスキップ");
    }
    if (p_.market.IX > 1) {
        PrintAt(con_, X, Row() + 2, 7, "F10 ");
        con_.Color(4);
        con_.Print("CR ");
        con_.Color(7);
        con_.Print("で中途終了");
    }
    con_.Locate(28, Row());
    con_.Color(7);
    PrintUsing(con_, "&      &", {p_.tables.index.NA(1, p_.market.RC)});
    PrintAt(con_, 36, Row(), " ⇒ ");
    BlankAt(con_, 40, Row(), 32);  // a line asked again is typed from empty
    con_.Locate(40, Row());
    con_.Color(6);
    const std::string A = EntryLineField(p_, 32);
    // The order of these tests matters: a sign is refused in either form of input, a comma then
    // marks a full line, and what remains is nothing or a single price.
    if (HoldsSign(A)) {
        warning_.BeginFormatMessage();
        ShowMessageUntilKey(FormatErrorMessage, false);
        return LineEnd::Retype;
    }
    if (A.find(',') != std::string::npos) return ParseLine(A);
    if (A.empty()) {
        // With a common date, nothing typed means no bar for this stock. A line with its own date
        // already has that date, so an empty value is an error there and the stock is ended at the
        // date prompt instead.
        if (!Several()) return LineEnd::SkipStock;
        warning_.BeginFormatMessage();
        ShowMessageUntilKey(FormatErrorMessage, false);
        return LineEnd::Retype;
    }
    return SinglePrice(A);
}

LineEnd BarEntry::ParseLine(const std::string& A) {
    const BarLine b = ParseBarLine(A);
    if (!b.wellFormed) {
        warning_.BeginFormatMessage();
        ShowMessageUntilKey(FormatErrorMessage, false);
        return LineEnd::Retype;
    }
    // The four prices are each compared with the close of the newest bar, not with one another.
    const float previous = bars_.F(NewestBar);
    for (int J = 1; J <= 4; ++J) {
        const float field = b.K[static_cast<std::size_t>(J - 1)];
        // Neighbouring prices whose digit counts differ too much send the line back without a
        // message. This runs before the change check can be skipped, so it covers every pair.
        if (J >= 2 && DigitCountsApart(b.K[static_cast<std::size_t>(J - 2)], field)) return LineEnd::Retype;
        if (!warning_.ChecksField(J)) continue;
        if (!CheckEnteredPriceChange(field, previous).warn) {
            warning_.Passed();
            continue;
        }
        // Refusing at any field drops the whole line; keeping the value records that in the
        // warning state and goes on to the next field.
        if (!KeepAbnormalValue()) return LineEnd::Retype;
        warning_.Kept();
    }
    // Tested once all four fields have passed, since it needs the complete set of prices.
    if (BreaksPriceOrder(b.K)) {
        ShowMessageUntilKey(LogicErrorMessage, true);
        return LineEnd::Retype;
    }
    // The series is still untouched here: anything but CR leaves without a bar to take back.
    const LineEnd end = Confirm(false);
    if (end != LineEnd::Stored) return end;
    Store(b.K, b.volume);
    return LineEnd::Stored;
}

// One price for all four, then its volume typed after the four prices shown.
LineEnd BarEntry::SinglePrice(const std::string& A) {
    // The price is checked before the volume is asked, so an abnormal one is caught before more is
    // typed.
    const float KK = static_cast<float>(rt::TextToNumber(A));
    warning_.BeginSinglePrice();
    if (!CheckSinglePriceChange(KK, bars_.F(NewestBar)).warn) {
        warning_.Passed();
    } else {
        if (!KeepAbnormalValue()) return LineEnd::Retype;
        warning_.Kept();
    }
    // The price is shown four times with commas, as a full line would look, and the volume is
    // typed behind it.
    const std::string price = PlainNumber(KK) + ",";
    con_.Locate(40, Row());
    con_.Color(6);
    PrintUsing(con_, FourPriceFieldMask(price), {price, price, price, price});
    con_.Color(4);
    const std::string volume = EntryLineField(p_, 8);
    // A refused volume sends the line back to the value prompt, so the price has to be typed again
    // too.
    if (SinglePriceVolumeRefused(volume)) {
        warning_.BeginFormatMessage();
        ShowMessageUntilKey(FormatErrorMessage, false);
        return LineEnd::Retype;
    }
    const LineEnd end = Confirm(true);
    if (end != LineEnd::Stored) return end;
    // Open, high, low and close all take the one price, so the price order needs no check on this
    // path.
    Store({KK, KK, KK, KK}, static_cast<float>(rt::TextToNumber(volume)));
    return LineEnd::Stored;
}

LineEnd BarEntry::Confirm(bool single) {
    ClearRows(con_, 23, 1);
    if (!Several() || e_.I == 1) {
        BlankAt(con_, e_.X, Row() + 2, 18);
        BlankAt(con_, e_.X, Row() + 3, 27);
        PrintAt(con_, 24, 23, 7, "中止=[Esc]    訂正=[BS]  　OK= ");
        con_.Color(4);
        con_.Print("CR");
        FlushKeyboard(p_.rt);
        for (;;) {
            const int key = EntryLineKey(p_);
            if (warning_.FG9 != 0) BlankAt(con_, 30, Row() + 1, 55);
            if (key == rt::key::Backspace) {
                ClearRows(con_, 23, 1);
                // A single price goes back to the line's display, while a full line keeps its date
                // and repeats only the values.
                if (single) return LineEnd::Redisplay;
                BlankAt(con_, 36, Row(), 32);
                return LineEnd::Retype;
            }
            if (key == rt::key::Esc) return LineEnd::EndWalk;
            if (key == rt::key::Enter) {
                ClearRows(con_, 23, 1);
                return LineEnd::Stored;
            }
        }
    }
    PrintAt(con_, 14, 23, 7, "中止=[Esc]   バック訂正=[SPC]   訂正=[BS]   OK= ");
    con_.Color(4);
    con_.Print("CR");
    FlushKeyboard(p_.rt);
    for (;;) {
        const int key = EntryLineKey(p_);
        const bool taken = key == rt::key::Esc || key == rt::key::Space || key == rt::key::Backspace ||
                           key == rt::key::Enter;
        // Other keys are ignored and the prompt stays on the screen.
        if (!taken) continue;
        ClearRows(con_, 23, 1);
        if (key == rt::key::Esc) return LineEnd::EndWalk;
        if (key == rt::key::Space) return LineEnd::BackCorrect;
        if (key == rt::key::Backspace) return single ? LineEnd::Redisplay : LineEnd::ToDate;
        return LineEnd::Stored;
    }
}

// The abnormal-value warning: [3] keeps the value, [BS] retypes the line.
bool BarEntry::KeepAbnormalValue() {
    const int COT = e_.COT;
    BlankAt(con_, e_.X, COT + SkipHintRowBelowCot, SkipHintBlanks);
    const EntryMessage& m = AbnormalValueMessage;
    PrintAt(con_, m.column, COT + m.rowBelowCot, m.text.colour, m.text.text);
    ClearRows(con_, 23, 1);
    con_.Locate(AbnormalValueKeysColumn, 23);
    for (const TextPiece& piece : AbnormalValueKeys) {
        con_.Color(piece.colour);
        con_.Print(piece.text);
    }
    FlushKeyboard(p_.rt);
    for (;;) {
        const int key = EntryLineKey(p_);
        if (key != rt::key::Backspace && key != '3') continue;
        // Clears from the message row down to row 23, so the warning and its key hints go
        // together.
        ClearRows(con_, COT + m.rowBelowCot, 24 - (COT + m.rowBelowCot));
        return key == '3';
    }
}

// A message that stops the line, until a key; then blanks over it.
void BarEntry::ShowMessageUntilKey(const EntryMessage& m, bool flushAfter) {
    const int COT = e_.COT;
    BlankAt(con_, e_.X, COT + SkipHintRowBelowCot, SkipHintBlanks);
    PrintAt(con_, m.column, COT + m.rowBelowCot, m.text.colour, m.text.text);
    FlushKeyboard(p_.rt);
    EntryLineKey(p_);
    // Drops keys typed after the one that dismissed the message, so they do not land in the next
    // prompt.
    if (flushAfter) FlushKeyboard(p_.rt);
    con_.Color(7);
    BlankAt(con_, m.column, COT + m.rowBelowCot, m.blanks);
}

// The eleventh line: CR finishes the stock, [+] saves the ten and takes ten more.
void BarEntry::AskAfterTenLines() {
    for (;;) {
        FlushKeyboard(p_.rt);
        ClearRows(con_, Row(), 1);
        PrintAt(con_, 16, Row(), 5, "(完了=CR, 10レコード以上の更新継続=[+] & CR)");
        con_.Color(6);
        const std::string A = EntryLineField(p_, 10);
        // Only "+" alone or an empty field is an answer; other text is asked again.
        if (A == "+") {
            e_.KPLS = 1;
            p_.app.modes.FLGP = 1;
            ClearRows(con_, Row() + 1, 1);
            return;
        }
        if (A.empty()) return;
    }
}

// The bar goes in as the newest; the oldest one leaves the series and is kept with the record
// high and low before it, in case the line is entered again.
void BarEntry::Store(const std::array<float, 4>& K, float volume) {
    // The extremes are saved before they change, under the line's own slot, so several lines can
    // be taken back one after another, newest first.
    const auto slot = static_cast<std::size_t>(e_.I - 1);
    e_.maxBefore[slot] = e_.MAX;
    e_.minBefore[slot] = e_.MIN;
    e_.fmxBefore[slot] = e_.FMX;
    e_.fmnBefore[slot] = e_.FMN;
    e_.pushedOut[slot] = PushNewest(bars_, {e_.DT, K[0], K[1], K[2], K[3], volume});
    bars_.D0 = volume;
    // Only a strictly higher high counts: with MAX 500, a high of 500 leaves MAX and FMX alone and
    // 501 changes both. The low below works the same way.
    if (K[1] > e_.MAX) {
        e_.MAX = K[1];
        e_.FMX = 1;
    }
    if (K[2] < e_.MIN) {
        e_.MIN = K[2];
        e_.FMN = 1;
    }
}

// [SPC]: the line before leaves the series again, which gets back the bar it pushed out.
void BarEntry::TakeBackPreviousLine() {
    BlankAt(con_, 12, Row(), 68);  // the line's row and its hints are typed again from empty
    BackCorrectEntryLine(e_.I, e_.COT, 2);
    BlankAt(con_, 12, Row(), 68);
    BlankAt(con_, 12, Row() + 1, 68);
    const auto slot = static_cast<std::size_t>(e_.I - 1);
    TakeNewestBack(bars_, e_.pushedOut[slot]);
    e_.MAX = e_.maxBefore[slot];
    e_.MIN = e_.minBefore[slot];
    e_.FMX = e_.fmxBefore[slot];
    e_.FMN = e_.fmnBefore[slot];
}

void BarEntry::EndStockLines() {
    e_.FGU = 1;
    BlankAt(con_, 12, Row() + 1, 60);
    // Gives the console its text rows from 0 to 24 again before the stock is saved.
    con_.SetTextWindow(0, 24);
}

// The newest close is the stock's latest, also in its holdings.
Next BarEntry::Finish(Next then) {
    // Handed back so that the next stock's entry starts with the warning state reached here.
    p_.update.entry.FG9 = warning_.FG9;
    p_.app.modes.FLG = 0;
    const int RC = p_.market.RC;
    const float F0 = bars_.F(NewestBar);
    bars_.F0 = F0;
    p_.tables.attr.F0(RC) = F0;
    // A link of 0 means no holding, so there is no stored price to bring up to date.
    if (p_.tables.attr.FSTK(RC) != 0)
        StoreHoldingPrice(p_.rt.files, p_.market.XD, p_.tables, p_.holdings, p_.flags, RC, F0);
    return then;
}

}  // namespace

Next StartBarEntryLines(Program& p) {
    p.update.entry.COT = 2;
    p.update.entry.I = 1;
    BarEntry entry(p);
    return entry.Run();
}

}  // namespace zen
