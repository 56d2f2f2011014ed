// Items 9-18 of the financial-results screen with the PER and the equity ratio, and items 19-20
// with the end of the first pass.
#include <cmath>
#include <string>

#include "console/screen_text.h"
#include "program/program.h"
#include "registration/form_items.h"
#include "registration/results_items.h"
#include "runtime/number_text.h"
#include "store/today.h"

namespace zen {
namespace {

// Draws, asks and stores the sales, profit, per-share and asset figures of the stock at RC, driven
// by a table that gives each item its place, mask and master field. EditResultsFigures walks the
// items in order, and FZM, F2K, FSJ and MSKIP decide whether an item is asked or only drawn;
// ReenterFigure asks one item outside that walk. AskFigure puts an accepted entry into memory and
// into the held record together, so the redraw, the PER and the equity ratio that follow read the
// new value. The pass modes must last until ShowLatestAndResultsDates, which uses them to date the
// results and then clears them.
struct FigureItem {
    int item;
    const char* number;
    const char* label;
    int col, row;   // of the number
    int L;
    int valueCol;   // the value in force, after the label
    int entryCol;   // after " ⇒ "
    // Empty for items 17 and 18, whose mask MaskOf chooses from the value.
    const char* mask;
    SingleField field;
};

// The rows must stay in item order without gaps, because they are found by position.
constexpr FigureItem FigureItems[] = {
    {9, "9.", "今期売上高 ", 3, 12, 10, 16, 30, "#######.##", mf::UAG1},
    {10, "10.", "来期売上高 ", 2, 13, 10, 16, 30, "#######.##", mf::UAG2},
    {11, "11.", "今期経常利益", 2, 15, 10, 17, 30, "######.##", mf::KJO1},
    {12, "12.", "来期経常利益", 2, 16, 10, 17, 30, "######.##", mf::KJO2},
    {13, "13.", "今期の純利益", 2, 18, 10, 17, 30, "######.##", mf::JRI1},
    {14, "14.", "来期の純利益", 2, 19, 10, 17, 30, "######.##", mf::JRI2},
    {15, "15.", "今期１株利益", 40, 12, 10, 55, 67, "#####.##", mf::GPS1},
    {16, "16.", "来期１株利益", 40, 13, 10, 55, 67, "#####.##", mf::GPS2},
    {17, "17.", "財務総資産", 40, 15, 8, 53, 67, "", mf::JSAN},
    {18, "18.", "資本計純資産", 40, 16, 8, 55, 67, "", mf::KBNS},
};

// Item must be 9 to 18: item 12 is row 3.
const FigureItem& Figure(int item) { return FigureItems[item - 9]; }

// Returns a reference, so the same method serves reading and storing. Nine values are in the
// screen's figures; item 18, taken by the default, is in the attribute table under RC.
float& FigureValue(Program& p, int item) {
    ResultsFigures& f = p.registration.results.figures;
    switch (item) {
        case 9: return f.UAG1;
        case 10: return f.UAG2;
        case 11: return f.KJO1;
        case 12: return f.KJO2;
        case 13: return f.JRI1;
        case 14: return f.JRI2;
        case 15: return f.GPS1;
        case 16: return f.GPS2;
        case 17: return f.JSAN;
        default: return p.tables.attr.KBNS(p.market.RC);
    }
}

// The assets are shown with one decimal only when they have one.
const char* MaskOf(const FigureItem& it, float v) {
    // Both masks are ten places wide, so 1234.5 and 1234 end in the same column; the two for item
    // 18 are eight wide in the same way.
    if (it.item == 17) return v != std::floor(v) ? "########.#" : "##########";
    if (it.item == 18) return v != std::floor(v) ? "######.#" : "########";
    return it.mask;
}

// Reads the value afresh on each call, so a second call after an entry shows what was stored.
void DrawFigure(Program& p, const FigureItem& it) {
    rt::Console& con = p.rt.console;
    PrintAt(con, it.col, it.row, {{6, it.number}, {5, it.label}});
    const float v = FigureValue(p, it.item);
    con.Locate(it.valueCol, it.row);
    con.Color(4);
    PrintUsing(con, MaskOf(it, v), {v});
    PrintAt(con, it.entryCol - 4, it.row, 5, " ⇒ ");
}

void DrawCaptions(rt::Console& con) {
    PrintAt(con, 24, 14, 7, "(億円)");
    PrintAt(con, 24, 17, 7, "(億円)");
    PrintAt(con, 63, 14, 7, "(円)");
    PrintAt(con, 61, 17, 7, "(億円)");
}

void ShowThisTermPer(Program& p) {
    rt::Console& con = p.rt.console;
    const float GPS1 = p.registration.results.figures.GPS1;
    // Zero or a loss gives dashes, which also keeps the division below from a zero divisor. A
    // close of 1500 with 120 a share prints 12.50.
    if (GPS1 <= 0) {
        PrintAt(con, 59, 10, {{5, "PER ="}, {6, " ------ "}});
        return;
    }
    con.Locate(59, 10);
    con.Color(6);
    PrintUsing(con, "#####.##", {CloseInYen(p) / GPS1});
}

// Net assets x 100 / total assets; none to show for negative net assets or no total assets.
void ShowEquityRatio(Program& p) {
    rt::Console& con = p.rt.console;
    const float KBNS = p.tables.attr.KBNS(p.market.RC);
    const float JSAN = p.registration.results.figures.JSAN;
    con.Color(6);
    // The dashes and the percentage differ in length, so the place is blanked before either is
    // printed.
    BlankAt(con, 61, 17, 9);
    con.Locate(61, 17);
    // Net assets of 450 against total assets of 1000 print 45.0 %.
    if (KBNS < 0 || JSAN == 0)
        con.Print("   -----");
    else
        PrintUsing(con, "   ##.# %", {KBNS * 100 / JSAN});
}

// Kept is an empty answer. Refused means net assets above the total assets, with nothing stored.
// SkipRest asks the caller to set MSKIP.
enum class Entered { Kept, Stored, Refused, SkipRest };

// Items 11-16 take a value whose printed form (sign position included) has at most 8 characters.
bool FitsEightCharacters(float v) { return rt::NumberText(v).size() <= 8; }

// One figure typed at its place; refused entries clear the entry area and ask again.
Entered AskFigure(Program& p, const FigureItem& it, bool normalPass) {
    rt::Console& con = p.rt.console;
    ResultsScreenState& s = p.registration.results;
    const bool skipHint = it.item == 10 && s.F2K == 0;
    if (skipHint) PrintAt(con, 7, 14, 6, "[ret] でSkiv");
    for (;;) {
        con.Color(7);
        BlankAt(con, it.entryCol, it.row, 10);
        con.Color(6);
        const std::string& A = EnterFormValue(p, it.entryCol, it.row, it.L);
        if (!EntryAccepted(p)) continue;
        // Reached only once the entry is accepted, so the hint stays up while the entry is being
        // asked again.
        if (skipHint) {
            con.Color(7);
            BlankAt(con, 7, 14, 12);
        }
        if (A.empty()) {
            // Only the full first pass reads an empty item 10 as a skip; in a shorter pass or a
            // re-entry it keeps the value.
            if (it.item == 10 && normalPass && s.REV == 0) return Entered::SkipRest;
            return Entered::Kept;
        }
        // Compared as text, so "00" skips while a single "0" is stored as zero.
        if (it.item == 12 && A == "00" && s.REV == 0) return Entered::SkipRest;
        const auto v = static_cast<float>(rt::TextToNumber(A));
        // 12345.5 takes eight characters and passes; 123456.5 takes nine with its sign position
        // and is asked again.
        if (it.item >= 11 && it.item <= 16 && !FitsEightCharacters(v)) continue;
        // Tested before anything is stored, so a refusal leaves the old net assets. Equal amounts
        // pass.
        if (it.item == 18 && v > s.figures.JSAN) return Entered::Refused;
        FigureValue(p, it.item) = v;
        StockMasterRecord r = HeldResultsRecord(p);
        r.Set(it.field, v);
        // The attribute table has its own copy of this figure, which must follow the one in the
        // screen's figures.
        if (it.item == 16) p.tables.attr.GPS2(p.market.RC) = v;
        return Entered::Stored;
    }
}

void AfterFigure(Program& p, int item) {
    // Both PERs are printed at the same place, so the one for item 16 replaces the one for item
    // 15.
    if (item == 15) ShowThisTermPer(p);
    if (item == 16) ShowNextTermPer(p);
}

// Whether the pass in force asks figure `item`.
bool PassAsks(const ResultsScreenState& s, int item) {
    // The order of the tests matters: FSJ overrules FZM, and FZM overrules F2K.
    if (s.FSJ != 0) return false;
    if (s.FZM == 3) return item >= 17;
    if (s.FZM == 1) return item == 10 || item == 12 || item == 14 || item >= 16;
    // F2K 1 asks 9, 11, 13 and 15; F2K 2 then asks 10, 12, 14, 16 and 17, and item 18 comes with
    // 17.
    if (s.F2K == 1) return item % 2 == 1 && item <= 15;
    if (s.F2K == 2) return item % 2 == 0 || item == 17;
    return true;
}

bool Skipped(const ResultsScreenState& s, int item) {
    // MSKIP 2 skips up to item 16 and still asks the assets; MSKIP 1 skips these too, unless FZM
    // is 3.
    if (item >= 17) return s.MSKIP == 1 && s.FZM != 3;
    return s.MSKIP != 0;
}

// Item 17 and then 18 until the net assets are within the total assets.
void AskAssets(Program& p, bool normalPass) {
    for (;;) {
        DrawFigure(p, Figure(17));
        AskFigure(p, Figure(17), normalPass);
        DrawFigure(p, Figure(17));
        DrawFigure(p, Figure(18));
        const Entered e = AskFigure(p, Figure(18), normalPass);
        DrawFigure(p, Figure(18));
        // Only item 18 can be refused. The loop then goes back to item 17, so either amount can be
        // corrected.
        if (e != Entered::Refused) break;
    }
    ShowEquityRatio(p);
}

void RunFigures(Program& p, int from, int to) {
    ResultsScreenState& s = p.registration.results;
    // Taken once, before any item is asked; it decides what an empty item 10 means.
    const bool normal = s.FZM == 0 && s.F2K == 0 && s.FSJ == 0;
    for (int item = from; item <= to; ++item) {
        const FigureItem& it = Figure(item);
        DrawFigure(p, it);
        if (!PassAsks(s, item) || Skipped(s, item)) {
            // The PER belongs to the display, so it is printed even when its item is not asked.
            AfterFigure(p, item);
            continue;
        }
        if (item == 17) {
            DrawFigure(p, Figure(18));
            AskAssets(p, normal);
            // AskAssets has dealt with item 18 too, so going on would ask it twice.
            return;
        }
        const Entered e = AskFigure(p, it, normal);
        DrawFigure(p, it);
        // An empty item 10 gives 2 and "00" at item 12 gives 1, the values Skipped tells apart.
        if (e == Entered::SkipRest) s.MSKIP = item == 10 ? 2 : 1;
        AfterFigure(p, item);
    }
}

}  // namespace

void EditResultsFigures(Program& p) {
    ResultsScreenState& s = p.registration.results;
    DrawCaptions(p.rt.console);
    if (s.F2K == 1) {
        RunFigures(p, 9, 15);
        // Switched between the two runs so that PassAsks takes the other items. It stays at 2
        // afterwards, so the date step still sees a shorter pass.
        s.F2K = 2;
        RunFigures(p, 10, 18);
        return;
    }
    RunFigures(p, 9, 18);
}

void ReenterFigure(Program& p, int item) {
    const FigureItem& it = Figure(item);
    DrawFigure(p, it);
    if (item == 18) {
        const Entered e = AskFigure(p, it, false);
        DrawFigure(p, it);
        // The net assets keep their old value here; the total assets are asked once, and a new
        // total counts when item 18 is next entered.
        if (e == Entered::Refused) {
            AskFigure(p, Figure(17), false);
            DrawFigure(p, Figure(17));
        }
        ShowEquityRatio(p);
        return;
    }
    AskFigure(p, it, false);
    DrawFigure(p, it);
    AfterFigure(p, item);
    // A new total changes the ratio as well, which AfterFigure does not print.
    if (item == 17 && p.tables.attr.KBNS(p.market.RC) > 0) ShowEquityRatio(p);
}

void RedrawFigureRows(Program& p) {
    rt::Console& con = p.rt.console;
    ShowCloseLine(p);
    ShowNextTermPer(p);
    DrawCaptions(con);
    for (const FigureItem& it : FigureItems) DrawFigure(p, it);
    ShowEquityRatio(p);
    ShowLatestAndResultsDates(p);
}

void ShowLatestAndResultsDates(Program& p) {
    rt::Console& con = p.rt.console;
    ResultsScreenState& s = p.registration.results;
    const int RC = p.market.RC;
    // A shorter first pass puts today's date in the table; the full pass shows the stored one. The
    // date enters the held record only in SaveResultsRecord.
    if (s.REV == 0 && (s.FZM != 0 || s.F2K != 0)) {
        if (s.FZM == 3) ShowCloseLine(p);
        p.app.menus.EDUP = TodayYymmdd(*p.rt.clock);
        p.tables.attr.MED(RC) = p.app.menus.EDUP;
    }
    PrintAt(con, 40, 18, {{6, "19."}, {5, "最新日足更新"}});
    con.Color(4);
    PrintUsing(con, "  ######", {s.figures.DT});
    con.Color(5);
    con.Print(" ⇒ ");
    PrintAt(con, 40, 19, {{6, "20."}, {5, "業績更新登録 "}});
    con.Color(7);
    PrintUsing(con, " ######", {p.tables.attr.MED(RC)});
    // A re-entry stops here; only the end of a first pass clears the prompt row and the modes.
    if (s.REV != 0) return;
    con.Color(7);
    ClearRows(con, 22, 1);
    s.RA = 0;
    s.FZM = s.F2K = s.FSJ = 0;
}

}  // namespace zen
