/*
 * Shows one stock's bars as a numbered table, twenty to a screen, and runs the command lines under
 * it. The entry points build one PriceTable, open a stock into it and enter a loop that draws from
 * ST and acts on the Outcome each command line returns: older bars, the same line again, a redraw,
 * or leaving with the next step. ST and GM describe one position and change together, while the
 * ring SFT decides which series is read and saved. The stock is read before the first drawing,
 * because the header takes the name from the master buffer.
 */
#include "correction/price_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "correction/correction_list.h"
#include "program/program.h"
#include "store/file_numbers.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/series_summary.h"

namespace zen {
namespace {

constexpr int Screens = 8;  // screens of the normal command line; the last holds Nos. 141-150

// How a command line ends.
enum class After {
    Down,         // the table goes on with the next older bars
    Again,        // the command line again
    HeaderAgain,  // the header, then the command line
    Redraw,       // drawn again from ST
    Leave,        // another screen
};
struct Outcome {
    After after;
    Next next = nullptr;
};
Outcome Redraw() { return {After::Redraw}; }
Outcome Leave(Next n) { return {After::Leave, n}; }

bool Weekly(const Program& p) { return p.app.modes.SFT == WeeklyRing; }

void Rule(Program& p, float y) {
    const ConsoleState& cs = p.console;
    p.rt.graphics.Line(Lx(cs, 30), Ly(cs, y), Lx(cs, 785), Ly(cs, y), 7);
}

void PrintTime(Program& p) {
    p.rt.console.Color(7);
    PrintAt(p.rt.console, 66, 0, p.rt.clock->TimeText());
}

// Bars are indexed from the oldest but numbered from the newest, so BarIndex turns index 150 into
// No. 1 and index 1 into No. 150.
void ShowBarRow(PriceTable& t, int I, int row) {
    rt::Console& con = t.p.rt.console;
    const PriceSeries& s = t.p.series.bars;
    Rule(t.p, 484);
    con.Locate(6, row);
    con.Color(7);
    PrintUsing(con, "###  ######     ", {BarIndex(I), s.MD(I)});
    con.Color(5);
    PrintUsing(con,
               t.FDD != 0 ? "######    ######    ######    ######   #########.##"
                          : "######    ######    ######    ######   #########",
               {s.O(I), s.H(I), s.L(I), s.F(I), s.D(I)});
}

void ShowBarTableHeader(PriceTable& t) {
    Program& p = t.p;
    rt::Console& con = p.rt.console;
    const int RC = p.market.RC;
    const StockMasterRecord r = MasterBuffer(p.rt.files, MasterFile);
    con.Locate(13, 0);
    con.Color(7);
    con.Print("No.");
    PrintUsing(con, "####   ", {RC});
    con.Color(4);
    PrintUsing(con, "&  &", {p.market.KCD});
    con.Print(p.correction.W_s);
    con.Color(7);
    PrintUsing(con, "  &          &", {r.Get(mf::MEI)});
    con.Color(6);
    // The fourteen blanks are as wide as the seven full-width characters of the notice, so they
    // wipe one left by an earlier header.
    con.Print(p.tables.attr.DWW(RC) == 0 ? "（週足未登録）" : std::string(14, ' '));
    const int SIJO = p.market.SIJO;
    const char* market = p.tables.attr.SHIJO(RC) == 3 ? "Growth" : (SIJO == 2 || SIJO == 3) ? "Standard" : "Prime";
    con.Locate(58, 0);
    con.Color(13);
    PrintUsing(con, " &      & ", {market});
    // The exchange's own index keeps its low before its high.
    const bool lowFirst = p.market.KCD == "1099";
    PrintAt(con, 6, 1, {{5, "No. "},
                        {4, lowFirst ? " 年月日       始値      安値      高値      終値        出来高"
                                     : " 年月日       始値      高値      安値      終値        出来高"}});
}

// Makes stock RC current in a fixed order: record, code, file path, bars. The caller sets SFT
// beforehand, since it selects the ring read. A code that fails the check returns before DKR is
// rebuilt.
bool ReadStock(PriceTable& t) {
    Program& p = t.p;
    const StockMasterRecord r = ReadMasterRecord(p.rt.files, MasterFile, p.market.RC);
    p.market.KCD = r.Get(mf::CODE).substr(0, 4);
    if (!IsStockCode(p.market.KCD)) return false;
    p.series.DKR = BuildPriceFilePath(p.market.KCD, p.market.KD);
    return ReadSeriesCheckVolumes(t);
}

// The stock keeps no bars of the ring asked for: nothing is drawn from an empty series.
Next ShowNoBarsNotice(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    PrintAt(con, 10, 12, 6, "銘柄 ");
    con.PrintSjis(p.market.KCD);
    con.Print(Weekly(p) ? " の週足データがありません" : " の日足データがありません");
    PrintAt(con, 10, 14, 7, "確認=[SPC]");
    FlushKeyboard(p.rt);
    WaitForSpace(p.rt);
    return p.screens[Screen::CorrectionListPage];
}

// Goes back to the newest screen with the series as its file holds it, so unsaved changes are
// dropped. The digit shift is copied from the master buffer into the attribute table, from where
// the command line writes it back.
void ReloadPriceSeries(PriceTable& t) {
    Program& p = t.p;
    const int RC = p.market.RC;
    ReadSeriesCheckVolumes(t);
    p.tables.attr.KTJK(RC) = MasterBuffer(p.rt.files, MasterFile).Get(mf::KETAJK);
    p.correction.W_s = p.app.modes.FDW == 2 || Weekly(p) ? "W" : "D";
    t.ST = IA;
    t.GM = 1;
    t.LFLAG = 0;
    Rule(p, 42);
}

// Clears the screen and opens stock RC; past the last stock, the correction menu.
Outcome OpenStock(PriceTable& t) {
    Program& p = t.p;
    // The limit is tested before any read, since stepping on from the last stock arrives here with
    // RC at IX + 1.
    if (p.market.RC > p.market.IX) return Leave(p.screens[Screen::CorrectionMenu]);
    if (!ReadStock(t)) return Leave(ShowNoBarsNotice);
    ReloadPriceSeries(t);
    return Redraw();
}

Outcome GoToNextPriceStock(PriceTable& t) {
    ++t.p.market.RC;
    rt::Console& con = t.p.rt.console;
    con.SetTextWindow(0, 24);
    con.Cls();
    return OpenStock(t);
}

// The three values must agree: the ring chooses the bars read and saved, the mark appears in the
// header, and FDW names the series on the scaling command line.
void SetScaleSeries(Program& p, int FDW) {
    p.app.modes.FDW = FDW;
    p.app.modes.SFT = FDW == 2 ? WeeklyRing : DailyRing;
    p.correction.W_s = FDW == 2 ? "W" : "D";
}

// Returns only a key listed in `keys`, so callers can compute with it directly. The range test
// comes before the cast because a larger key code could pass for a character: 305 would become 49,
// the digit 1.
int WaitFor(rt::Runtime& r, std::string_view keys) {
    for (;;) {
        const int key = r.keyboard.WaitKey();
        if (key > 0 && key < 128 && keys.find(static_cast<char>(key)) != std::string_view::npos) return key;
    }
}

// The series, prices or volumes to scale; then the scaling screens from the newest bar.
Outcome OpenScaling(PriceTable& t) {
    Program& p = t.p;
    rt::Console& con = p.rt.console;
    con.Color(7, 0);
    ClearRows(con, 23, 1);
    // Backspace at the confirmation comes back here, so the volume choice of the round before is
    // cleared.
    t.DCOR = 0;
    p.market.RC = p.app.menus.CODE;
    PrintAt(con, 2, 22, 7, "修正:日足=[1] 週足=[2] 出来高=[3] ⇒ ");
    FlushKeyboard(p.rt);
    const int key = WaitFor(p.rt, "123");
    ClearRows(con, 22, 1);
    if (key == '3') {
        PrintAt(con, 2, 22, 15, "出来高");
        t.DCOR = 1;
        PrintAt(con, 10, 22, 7, "日足=[1] 週足=[2] ⇒ ");
        SetScaleSeries(p, WaitFor(p.rt, "12") - '0');
    } else {
        SetScaleSeries(p, key - '0');
    }
    if (!ReadStock(t)) return Leave(ShowNoBarsNotice);
    con.SetTextWindow(0, 24);
    con.Cls();
    // FCOR makes the first command line the scaling one, whose screens count from 0; GM 0 is
    // therefore the newest screen.
    t.FCOR = 1;
    t.ST = IA;
    t.GM = 0;
    return Redraw();
}

// `col` is where the label already stands in the prompt, so the chosen one is reprinted in place
// in another colour. The prompt starts in column 2, its heading and a space take six columns, and
// [1] stands at 8.
struct Factor {
    const char* label;
    int col;
    float DRT;
};
constexpr Factor Factors[] = {{"[1]x10^3", 8, 1000}, {"[2]x10^2", 17, 100},   {"[3]x10", 26, 10},
                              {"[4]x0.1", 33, 0.1f}, {"[5]x0.01", 41, 0.01f}, {"[6]x0.001", 50, 0.001f}};

// The range, the factor and the confirmation; Enter scales and saves.
Outcome ScaleRangeOfBars(PriceTable& t) {
    Program& p = t.p;
    rt::Console& con = p.rt.console;
    for (;;) {
        con.Color(7);
        BlankAt(con, 12, 22, 50);
        PrintAt(con, 12, 22, 7, "番号指定(例:12,18)⇒ ");
        con.Locate(33, 22);
        con.Color(6);
        const std::optional<ScaleRange> range = ParseScaleRange(p.rt.keyboard.LineInput());
        if (!range) continue;
        t.range = *range;
        break;
    }
    PrintAt(con, 2, 23, 7, "修正: [1]x10^3 [2]x10^2 [3]x10 [4]x0.1 [5]x0.01 [6]x0.001 ⇒ ");
    FlushKeyboard(p.rt);
    const Factor& f = Factors[WaitFor(p.rt, "123456") - '1'];
    PrintAt(con, f.col, 23, 15, f.label);
    t.DRT = f.DRT;
    // No read follows the scaling to detect fractions, so the flag is set here: a volume of 125
    // times 0.1 would be 12.5.
    if (f.DRT < 1) t.FDD = 1;
    PrintAt(con, 46, 22, {{6, "中止=[Esc]  "}, {7, "訂正=[BS]  OK="}, {4, "CR"}});
    // Until Enter neither the bars nor the file has changed, so Esc can leave at once and
    // Backspace can start again from the choice of series.
    for (;;) {
        FlushKeyboard(p.rt);
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Backspace) {
            con.Color(7);
            ClearRows(con, 23, 1);
            BlankAt(con, 33, 22, 45);
            return OpenScaling(t);
        }
        if (key == rt::key::Esc) return Leave(p.screens[Screen::CorrectionMenu]);
        if (key == rt::key::Enter) break;
    }
    ScaleBarRange(p.series.bars, t.range, t.DRT, t.DCOR != 0);
    SaveSeries(t);
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    t.ST = IA;
    t.GM = 1;
    return Redraw();
}

Outcome RunDigitScaleCommandLine(PriceTable& t) {
    Program& p = t.p;
    rt::Console& con = p.rt.console;
    const char* keys = t.GM == 0   ? "  次頁=[SPC]  桁調整="
                       : t.GM == 7 ? "  前頁=[BS]  桁調整="
                                   : "  次頁=[SPC]  前頁=[BS]  桁調整=";
    con.Locate(2, 22);
    con.Color(7);
    con.Print("修正:");
    con.Color(15);
    PrintUsing(con, "&  &", {rt::Utf8ToCp932(p.app.modes.FDW == 1 ? "日足" : "週足")});
    con.Color(7);
    con.Print(keys);
    con.Color(4);
    con.Print("CR");
    con.Color(7);
    con.Print("  終了=[9]");
    for (;;) {
        FlushKeyboard(p.rt);
        const int key = p.rt.keyboard.WaitKey();
        if (key == '9') {
            t.ST = IA;
            t.GM = 1;
            return Redraw();
        }
        // LFLAG stops Space on the screen with the oldest bar. The rows are cleared because the
        // last screen has ten bars and would not overwrite all twenty rows.
        if (key == rt::key::Space && t.LFLAG == 0) {
            t.GM = std::min(t.GM + 1, Screens - 1);
            ClearRows(con, 2, 20);
        } else if (key == rt::key::Backspace) {
            t.GM = std::max(t.GM - 1, 0);
        } else if (key == rt::key::Enter) {
            return ScaleRangeOfBars(t);
        } else {
            continue;
        }
        // GM counts from 0 here: 3 gives 150 - 60 = 90, which is No. 61.
        t.ST = IA - 20 * t.GM;
        t.FCOR = 1;
        return Redraw();
    }
}

// Redraws screen GM of the normal command line.
Outcome RedrawScreen(PriceTable& t) {
    // GM counts from 1 here: 3 gives 150 - 40 = 110, so the screen starts at No. 41.
    t.ST = IA - (t.GM - 1) * 20;
    return Redraw();
}

// Translates the end of an edit into the loop's terms. Page redraws from the ST the edit left,
// while Reload returns to the newest bar.
Outcome FromEdit(PriceTable& t, EditEnd end) {
    switch (end) {
        case EditEnd::CommandLine: return {After::Again};
        case EditEnd::HeaderAndCommandLine: return {After::HeaderAgain};
        case EditEnd::Page:
            ClearRows(t.p.rt.console, 2, 20);
            return Redraw();
        case EditEnd::Reload:
            ReloadPriceSeries(t);
            return Redraw();
    }
    return Redraw();
}

// The normal command line at the end of a screen; atOldest when it holds bar No. 150.
Outcome RunPriceCommandLine(PriceTable& t, bool atOldest) {
    Program& p = t.p;
    rt::Console& con = p.rt.console;
    const int RC = p.market.RC;
    const float KTJK = p.tables.attr.KTJK(RC);
    if (KTJK != 0) {
        con.Locate(18, 1);
        con.Color(6);
        PrintUsing(con, "#桁下", {KTJK});
    }
    // The table's digit shift overwrites the one in the master each time a command line starts, so
    // the table must hold this stock's value by now.
    UpdateMasterRecord(p.rt.files, RC, [&](StockMasterRecord& r) { r.Set(mf::KETAJK, KTJK); });
    PrintTime(p);
    // FCOR is spent by one hand-over, so the scaling line sets it again for each screen it pages
    // to; otherwise the next screen would end in the normal line.
    if (t.FCOR == 1) {
        t.FCOR = 0;
        return RunDigitScaleCommandLine(t);
    }
    con.Color(7);
    if (t.GM > 1)
        PrintAt(con, 7, 23, "9)終 1)挿入 2)削除 3)修正 4)変更 5)補正 次銘柄=[SPC] 前頁=[BS] 次頁=CR");
    else
        PrintAt(con, 10, 23, "9)終 1)挿入 2)削除 3)修正 4)変更 5)補正 次銘柄=[SPC] 前頁=[BS]");
    for (;;) {
        FlushKeyboard(p.rt);
        const int key = p.rt.keyboard.WaitKey();
        switch (key) {
            case '9':
                con.SetTextWindow(0, 24);
                con.Cls();
                return Leave(p.screens[Screen::CorrectionListPage]);
            case rt::key::Enter:
                if (t.GM == 1) continue;
                t.LFLAG = 0;
                --t.GM;
                ClearRows(con, 2, 20);
                return RedrawScreen(t);
            case '1': ClearRows(con, 23, 1); return FromEdit(t, InsertBar(t));
            case '2': ClearRows(con, 23, 1); return FromEdit(t, DeleteBar(t));
            case '3': ClearRows(con, 22, 1); return FromEdit(t, ModifyBar(t));
            case '4': p.app.menus.AMCT = 0; return Leave(ChooseCorrectionItem);
            case '5': return FromEdit(t, ApplyRightsOffFactor(t));
            case rt::key::Space: p.app.menus.CORCT = 0; return GoToNextPriceStock(t);
            case rt::key::Backspace:
                if (t.LFLAG == 1) continue;
                ++t.GM;
                ClearRows(con, 23, 1);
                // Screen 8 starts at index 10 and fills rows 2 to 11, so bars of screen 7 would
                // stay visible in rows 12 to 21.
                if (t.GM == Screens) ClearRows(con, 2, 20);
                return RedrawScreen(t);
            default:
                // A key not listed above scrolls on to older bars; with No. 150 on screen none are
                // left, and the next stock opens.
                if (atOldest) return GoToNextPriceStock(t);
                return {After::Down};
        }
    }
}

// Draws from ST downward, running the command line at the end of each screen, until one leads
// elsewhere or asks for a new drawing.
Outcome DrawFromST(PriceTable& t) {
    rt::Console& con = t.p.rt.console;
    con.Color(7, 0);
    ClearRows(con, 22, 2);
    t.ST = std::min(t.ST, IA);
    t.LFLAG = 0;
    // COUNT is the row last written: from 1, the first bar lands in row 2 and the twentieth in row
    // 21, where the command line takes over.
    int COUNT = 1;
    for (int I = t.ST; I >= 1; --I) {
        ++COUNT;
        ShowBarRow(t, I, COUNT);
        const bool atOldest = I == 1;
        if (atOldest) {
            t.LFLAG = 1;
        } else if (COUNT < 21) {
            continue;
        }
        COUNT = 1;
        // A full screen gets its header before the command line; the screen ending in the oldest
        // bar gets one only when an edit asks for it.
        bool header = !atOldest;
        for (;;) {
            if (header) ShowBarTableHeader(t);
            const Outcome o = RunPriceCommandLine(t, atOldest);
            header = o.after == After::HeaderAgain;
            if (o.after == After::Again || header) continue;
            if (o.after != After::Down) return o;
            break;
        }
        // The screen the table went on to is the one the command line and the edits work on.
        ++t.GM;
        t.ST = I - 1;
    }
    return Redraw();
}

// Redraws are passes of this loop, not nested calls. The step carried by Leave is returned for the
// caller to run.
Next Run(PriceTable& t, Outcome o) {
    while (o.after != After::Leave) o = DrawFromST(t);
    return o.next;
}

}  // namespace

bool ReadSeriesCheckVolumes(PriceTable& t) {
    Program& p = t.p;
    PriceSeries& s = p.series.bars;
    // Cleared first so that decimals of one series do not carry over to the next. A single volume
    // such as 12.5, unequal to its floor 12, sets it for the whole table.
    t.FDD = 0;
    const PriceFileResult read = ReadPriceSeries(p.rt.files, p.flags, p.series.DKR, p.app.modes.SFT, s);
    for (int I = 51; I <= IA; ++I)
        if (s.D(I) != std::floor(s.D(I))) t.FDD = 1;
    s.D0 = s.D(IA);
    p.summary.FKR = true;
    return read == PriceFileResult::Done || read == PriceFileResult::PartialRing;
}

void RestoreSeries(PriceTable& t) { ReadSeriesCheckVolumes(t); }

// DKR and SFT select the file and ring written, so they must still be those the bars in memory
// were read with. A caller that switches the ring has to read it before saving.
void SaveSeries(PriceTable& t) {
    Program& p = t.p;
    SaveSeriesAndSummary(p.rt.files, p.flags, p.tables, p.market.RC, p.series.DKR, p.app.modes.SFT,
                         p.series.bars, p.summary);
}

Next StartPriceCorrection(Program& p) {
    // This state lasts for the whole stay on the screen, including moves to the next stock, and
    // ends when Run returns.
    PriceTable t(p);
    p.rt.console.SetTextWindow(0, 24);
    p.rt.console.Cls();
    return Run(t, OpenStock(t));
}

Next ChooseSeriesToScale(Program& p) {
    PriceTable t(p);
    return Run(t, OpenScaling(t));
}

}  // namespace zen
