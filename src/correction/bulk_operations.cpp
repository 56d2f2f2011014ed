#include "correction/bulk_operations.h"

#include <string>

#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/number_text.h"
#include "store/margin_table.h"
#include "store/master_record.h"
#include "store/master_rebuild.h"
#include "store/price_file.h"
#include "store/price_series.h"

namespace zen {
namespace {

enum class Confirmed { Go, Redo, Abandon, Other };

// "[Esc]で削除作業中止" and "訂正=[BS]    OK= CR", then one of [BS], [Esc], Enter (or, when
// `others` is set, any other key).
Confirmed Confirm(Program& p, bool others) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 30, 22, 6, "[Esc]で削除作業中止");
    PrintAt(con, 30, 19, {{7, "訂正="}, {3, "[BS]    "}, {7, "OK= "}, {4, "CR "}});
    FlushKeyboard(p.rt);
    for (;;) {
        switch (p.rt.keyboard.WaitKey()) {
            case rt::key::Backspace: return Confirmed::Redo;
            case rt::key::Esc: return Confirmed::Abandon;
            case rt::key::Enter: return Confirmed::Go;
            default:
                if (others) return Confirmed::Other;
        }
    }
}

// A whole number 1..hi typed at the end of the prompt at (col,row); empty is 1. Anything else
// (signs, a fraction, a number out of range) is blanked and asked again: bar 0 or 151 does not
// exist, and record 0 or one past the master is no stock.
int AskNumber(Program& p, int col, int row, const char* prompt, int hi) {
    rt::Console& con = p.rt.console;
    PrintAt(con, col, row, 7, prompt);
    const int at = con.Col();
    for (;;) {
        con.Locate(at, row);
        const std::string A = EnterAtCursor(p.rt, p.console, 4);
        if (A.empty()) return 1;
        const double v = rt::TextToNumber(A);
        if (A.find_first_not_of("0123456789") == std::string::npos && v >= 1 && v <= hi)
            return static_cast<int>(v);
        con.Color(7);
        BlankAt(con, at, row, 4);
    }
}

// The stock's code and name into its place of the index, as they stand in its record.
std::string TakeIntoIndex(Program& p, const StockMasterRecord& r, int I) {
    p.market.RC = I;
    p.tables.index.CD(1, I) = r.Get(mf::CODE);
    p.tables.index.NA(1, I) = r.Get(mf::MEI);
    return r.Get(mf::CODE).substr(0, 4);
}

// "I=####  CD=&  &  NA=&      &" of the margin and digit loops.
void ShowStockLine(Program& p, int I) {
    rt::Console& con = p.rt.console;
    con.Locate(24, 15);
    con.Color(7);
    PrintUsing(con, "I=####  CD=&  &  NA=&      &", {I, p.tables.index.CD(1, I), p.tables.index.NA(1, I)});
    p.rt.keyboard.PresentThrottled();
}

// Bar No. n out of the series: the newer bars keep their places, the older ones move one place
// newer, and the oldest place takes a copy of its neighbour.
void DeleteBarNumber(PriceSeries& s, int DELN) {
    auto copy = [&](int to, int from) {
        s.MD(to) = s.MD(from);
        s.O(to) = s.O(from);
        s.H(to) = s.H(from);
        s.L(to) = s.L(from);
        s.F(to) = s.F(from);
        s.D(to) = s.D(from);
    };
    for (int J = 151 - DELN; J >= 2; --J) copy(J, J - 1);
    copy(1, 2);
}

// The newest-bar fields of the master from the shifted series.
void StoreLatestBars(StockMasterRecord& r, const PriceSeries& s, int SFT) {
    if (SFT == WeeklyRing) {
        r.Set(mf::WDT, s.MD(150));
        r.Set(mf::WF7, s.F(147));
        r.Set(mf::WF8, s.F(148));
        r.Set(mf::WF9, s.F(149));
        r.Set(mf::WF0, s.F(150));
        r.Set(mf::WD0, s.D(150));
        return;
    }
    r.Set(mf::DT, s.MD(150));
    r.Set(mf::F7, s.F(147));
    r.Set(mf::F8, s.F(148));
    r.Set(mf::F9, s.F(149));
    r.Set(mf::F0, s.F(150));
    r.Set(mf::L7, s.L(147));
    r.Set(mf::L8, s.L(148));
    r.Set(mf::L9, s.L(149));
    r.Set(mf::L0, s.L(150));
    r.Set(mf::D7, s.D(147));
    r.Set(mf::D8, s.D(148));
    r.Set(mf::D9, s.D(149));
    r.Set(mf::D0, s.D(150));
}

// Bar No. DELN of every stock from DST on. A stock whose price file lacks the ring is passed
// over: nothing is written for it and no file is made.
Next DeleteBarOfEveryStock(Program& p, int DELN, int DST, const std::string& start) {
    rt::Console& con = p.rt.console;
    const int SFT = p.app.modes.SFT;
    ClearRows(con, 9, 14);
    con.Color(5);
    PrintAt(con, 20, 6, SFT == WeeklyRing ? "株価週足データを全銘柄一律に連続削除中です"
                                          : "株価日足データを全銘柄一律に連続削除中です");
    PrintAt(con, 20, 9, "レコードNo.150は, No.149でダミー設定します");
    PriceSeries& s = p.series.bars;
    for (int I = DST; I <= p.market.IX; ++I) {
        const std::string KCD = TakeIntoIndex(p, ReadMasterRecord(p.rt.files, MasterFile, I), I);
        PrintAt(con, 22, 15, 5, "登録番号=");
        con.Color(6);
        PrintUsing(con, "####/#### ", {I, p.market.IX});
        con.Color(7);
        con.Print("Code= ");
        con.Color(5);
        PrintUsing(con, "&  & ", {KCD});
        con.Color(4);
        PrintUsing(con, "&      &", {p.tables.index.NA(1, I)});
        if (IsStockCode(KCD)) {
            p.market.KCD = KCD;
            p.series.DKR = BuildPriceFilePath(KCD, p.market.KD);
            const PriceFileResult read = ReadPriceSeries(p.rt.files, p.flags, p.series.DKR, SFT, s);
            if (read == PriceFileResult::Done || read == PriceFileResult::PartialRing) {
                DeleteBarNumber(s, DELN);
                UpdateMasterRecord(p.rt.files, I, [&](StockMasterRecord& r) { StoreLatestBars(r, s, SFT); });
                SaveSeriesAndSummary(p.rt.files, p.flags, p.tables, I, p.series.DKR, SFT, s, p.summary);
            }
        }
        PrintAt(con, 26, 18, 6, "作業所要時間 = ");
        con.Color(7);
        PrintUsing(con, "### ", {ComputeElapsedSeconds(start, p.rt.clock->TimeText())});
        con.Print("秒");
        p.rt.keyboard.PresentThrottled();
    }
    return p.screens[Screen::CorrectionMenu];
}

// The newest margin entry of every margin-managed stock: the older entries move one week newer
// and the oldest stands twice; the master's newest balances follow. A stock without a price file
// is passed over.
Next DropNewestMarginEntry(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 18, 6, "最新信用データを全銘柄一律に連続削除中です");
    PrintAt(con, 20, 9, "レコード=No.24は, No.23でダミー設定します");
    MarginTable& m = p.series.margin;
    for (int I = 1; I <= p.market.IX; ++I) {
        const StockMasterRecord r = ReadMasterRecord(p.rt.files, MasterFile, I);
        const std::string KCD = TakeIntoIndex(p, r, I);
        if (r.Get(mf::SFLG) == 0) continue;
        ShowStockLine(p, I);
        if (!IsStockCode(KCD)) continue;
        p.market.KCD = KCD;
        p.series.DKR = BuildPriceFilePath(KCD, p.market.KD);
        if (ReadMarginTable(p.rt.files, p.flags, p.series.DKR, m) != PriceFileResult::Done) continue;
        for (int J = MarginWeeks; J >= 2; --J) {
            m.M1(J) = m.M1(J - 1);
            m.D1(J) = m.D1(J - 1);
            m.UN(J) = m.UN(J - 1);
            m.KN(J) = m.KN(J - 1);
            m.RT(J) = m.RT(J - 1);
        }
        m.M1(1) = m.M1(2);
        m.D1(1) = m.D1(2);
        m.UN(1) = m.UN(2);
        m.KN(1) = m.KN(2);
        WriteMarginTable(p.rt.files, p.flags, p.series.DKR, m);
        UpdateMasterRecord(p.rt.files, I, [&](StockMasterRecord& rec) {
            rec.Set(mf::SU24, m.UN(MarginWeeks));
            rec.Set(mf::SK24, m.KN(MarginWeeks));
            rec.Set(mf::RT24, m.RT(MarginWeeks));
        });
    }
    return p.screens[Screen::CorrectionMenu];
}

// ResetDigitAdjustments: every stock's price digit shift and volume unit code become 0.
Next ResetDigitAdjustments(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 24, 6, "株価・出来高の桁調整設定を初期化中です");
    for (int I = 1; I <= p.market.IX; ++I) {
        TakeIntoIndex(p, ReadMasterRecord(p.rt.files, MasterFile, I), I);
        p.tables.attr.KTJK(I) = p.tables.attr.KTJD(I) = 0;
        ShowStockLine(p, I);
        UpdateMasterRecord(p.rt.files, I, [](StockMasterRecord& r) {
            r.Set(mf::KETAJK, 0);
            r.Set(mf::KETAJD, 0);
        });
    }
    return p.screens[Screen::CorrectionMenu];
}

constexpr struct {
    int col;
    const char* label;
} Choices[] = {{16, "日足=[1]"}, {27, "週足=[2]"}, {38, "信用=[3]"}, {49, "桁調整初期化=[4]"}};

}  // namespace

Next ChooseBulkOperation(Program& p) {
    rt::Console& con = p.rt.console;
    ScreenModes& s = p.app.modes;
    PrintAt(con, 20, 6, 5, "株価信用データを全銘柄一律に連続削除します");
    PrintAt(con, 20, 8, "復帰不可能な危険作業と承知の上で実行のこと");
    PrintAt(con, 20, 10, "4番は株価・出来高桁調整をゼロに初期化します");
    for (;;) {
        PrintAt(con, 16, 15, 7, "日足=[1]   週足=[2]   信用=[3]   桁調整初期化=[4]");
        FlushKeyboard(p.rt);
        int key = 0;
        while (key < '1' || key > '4') key = p.rt.keyboard.WaitKey();
        s.FDW = key - '0';
        PrintAt(con, Choices[s.FDW - 1].col, 15, 15, Choices[s.FDW - 1].label);
        if (s.FDW == 1) s.SFT = DailyRing;
        if (s.FDW == 2) s.SFT = WeeklyRing;
        const Confirmed c = Confirm(p, false);
        if (c == Confirmed::Abandon) return p.screens[Screen::CorrectionMenu];
        if (c == Confirmed::Redo) {
            con.Color(7);
            ClearRows(con, 19, 4);
            continue;
        }
        break;
    }
    con.Color(7);
    ClearRows(con, 9, 14);
    const std::string start = p.rt.clock->TimeText();
    con.Color(5);
    if (s.FDW == 3) return DropNewestMarginEntry(p);
    if (s.FDW == 4) return ResetDigitAdjustments(p);
    for (bool clear = false;;) {
        if (clear) {
            con.Color(7);
            ClearRows(con, 19, 4);
        }
        PrintAt(con, 18, 13, 5, "（株価リスト表示のレコード番号を確認のこと）");
        const int DELN = AskNumber(p, 20, 12, "削除レコード番号指定（例：5   CR =1) ⇒ ", IA);
        const int DST = AskNumber(p, 20, 15, "削除を開始する銘柄の登録番号 (CR =1) ⇒ ", p.market.IX);
        switch (Confirm(p, true)) {
            case Confirmed::Go: return DeleteBarOfEveryStock(p, DELN, DST, start);
            case Confirmed::Abandon: return p.screens[Screen::CorrectionMenu];
            case Confirmed::Redo: clear = true; break;
            case Confirmed::Other: clear = false; break;
        }
    }
}

}  // namespace zen
