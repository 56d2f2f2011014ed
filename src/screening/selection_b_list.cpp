/*
 * Shows a selection B list by scanning the records of the market, printing the marked ones in the
 * layout that fits the kind and pausing at the prompt after each full page. The layout is chosen
 * once at the start and decides the header, the columns and the legend. The scan also renews the
 * code index from each record it reads, whether or not the stock is listed. DrawFrame has to come
 * first, since it sets the count LMX that the title and the entry prompt use.
 */
#include "screening/selection_b_list.h"

#include <string>

#include "chart/draw/list_entry_prompt.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "program/program.h"
#include "screening/chart_list_entry.h"
#include "screening/result_list_layout.h"
#include "screening/result_list_page.h"
#include "screening/search_scan.h"
#include "store/file_numbers.h"
#include "store/master_guards.h"
#include "store/master_record.h"

namespace zen {
namespace {

constexpr int FirstColumn = 0;

struct BRow {
    float close = 0, RCI = 0, D8 = 0, D0 = 0;
    int RSI = 0;
    bool reverseWatch = false, newPriceBar = false;
    std::string SB;  // the signal string as stored, four bytes blank-padded
};

BRow ReadRow(const StockMasterRecord& r, bool weekly) {
    BRow v;
    v.close = r.Get(weekly ? mf::WF0 : mf::F0);
    v.RCI = StoredRci(r, weekly ? mf::WRCI : mf::RCI);
    v.RSI = r.Get(weekly ? mf::WRSI : mf::RSI);
    v.reverseWatch = r.Get(weekly ? mf::WRW : mf::RW) != 0;
    v.newPriceBar = r.Get(weekly ? mf::WR3 : mf::DR3) != 0;
    v.SB = r.Get(weekly ? mf::WSB : mf::SB);
    // D8 and D0 are read from the same fields for both timeframes, unlike the values above.
    v.D8 = r.Get(mf::D8);
    v.D0 = r.Get(mf::D0);
    return v;
}

// The zone list's colour of a signal string, its trailing blanks not counted: "SSS" the high
// zone, "BBB" the low zone, otherwise whether it holds an "S" or a "B".
int SignalColour(std::string SB) {
    while (!SB.empty() && SB.back() == ' ') SB.pop_back();
    // The exact strings are tested before the single letters, and "S" before "B", so the order
    // decides mixed signals. "SSS " gives 14, "SSB " 6, "BBB " 12, "BB  " 4 and a blank string 7.
    if (SB == "SSS") return 14;
    if (SB.find('S') != std::string::npos) return 6;
    if (SB == "BBB") return 12;
    if (SB.find('B') != std::string::npos) return 4;
    return 7;
}

// Prints straight from the record, without a BRow, an entry number or a timeframe letter, so the
// row looks the same in both timeframes.
void PrintMarginRow(Program& p, const ListPage& page, int n, const StockMasterRecord& r) {
    rt::Console& con = p.rt.console;
    con.Locate(page.column, page.row);
    con.Color(5);
    PrintUsing(con, " &  & ", {p.tables.index.CD(1, n)});
    con.Color(7);
    PrintUsing(con, "&      &", {p.tables.index.NA(1, n)});
    con.Color(5);
    PrintUsing(con, "###### ####### ##.##", {r.Get(mf::SU24), r.Get(mf::SK24), r.Get(mf::RT24)});
}

void PrintRow(Program& p, const ListPage& page, SelectionBRows rows, int n, const BRow& v, bool weekly) {
    rt::Console& con = p.rt.console;
    con.Locate(page.column, page.row);
    con.Color(6);
    PrintUsing(con, "#### ", {page.entry});
    // Only the zone list marks a low RSI, by the colour of the code; a value equal to RSIL counts
    // as low.
    con.Color(rows == SelectionBRows::Zone && v.RSI <= p.settings.RSIL ? 13 : 7);
    PrintUsing(con, "&  &", {p.tables.index.CD(1, n)});
    const std::string W = weekly ? "W" : "D";
    con.Color(weekly ? 6 : 7);
    con.Print(W + " ");
    con.Color(v.newPriceBar ? 15 : 7);
    PrintUsing(con, "&      &", {p.tables.index.NA(1, n)});
    switch (rows) {
        case SelectionBRows::Volume:
            // Here and in the default layout the colour of the close marks the reverse watch,
            // which the legend on row 22 explains. The zone layout uses its colour for the signal
            // string instead.
            con.Color(v.reverseWatch ? 12 : 5);
            PrintUsing(con, "#####", {v.close});
            con.Color(5);
            PrintUsing(con, " ###### ######", {v.D8, v.D0});
            return;
        case SelectionBRows::Zone:
            con.Print(" ");
            con.Color(SignalColour(v.SB));
            PrintUsing(con, "&  &", {v.SB});
            con.Print("   ");
            con.Color(5);
            PrintUsing(con, "#####", {v.close});
            PrintUsing(con, "  ####%", {v.RCI});
            return;
        default:
            con.Print(" ");
            con.Color(v.reverseWatch ? 12 : 4);
            PrintUsing(con, "#####", {v.close});
            con.Color(5);
            PrintUsing(con, "  ####%", {v.RCI});
            PrintUsing(con, "   ###%", {v.RSI});
            return;
    }
}

// The legend of a full column, on row 22.
void PrintColumnLegend(rt::Console& con, SelectionBRows rows) {
    if (rows == SelectionBRows::Zone)
        PrintAt(con, 21, 22, {{7, " S:"}, {14, "高値圏"}, {7, " B:"}, {12, "安値圏"}});
    else
        PrintAt(con, 20, 22, {{12, " 終値"}, {7, "：逆Watch↑"}});
}

void DrawFrame(Program& p, SelectionBRows rows) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    ScreeningState& s = p.screening;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    con.SetTextWindow(2, 22);
    RunMasterGuards(r.files, p.market, p.tables, p.flags);
    PrintAt(con, SelectionBHeaderColumn(rows), 1, 7, SelectionBListHeader(rows));
    const ConsoleState& cs = p.console;
    for (const int y : {21, 43, 486}) r.graphics.Line(Lx(cs, 10), Ly(cs, y), Lx(cs, 795), Ly(cs, y), 3);
    const int FDW = p.app.modes.FDW;
    con.Color(7);
    con.Locate(2, 0);
    con.PrintSjis(SelectionBListTitle(s.kind, s, p.settings, FDW));
    const SelectionResultList* set = ListedSet(s, FDW);
    // The title and the entry prompt take the count from here, and a missing set gives 0.
    s.LMX = set != nullptr ? set->count : 0;
}

void PrintTitleValues(Program& p) {
    rt::Console& con = p.rt.console;
    const int ADT = ReadMasterRecord(p.rt.files, MasterFile, 1).Get(mf::ADT);
    con.Color(6);
    con.Locate(46, 0);
    PrintUsing(con, "####件", {p.screening.LMX});
    con.Color(5);
    con.Locate(56, 0);
    PrintUsing(con, "分析日=&      &", {AnalysisDateText(p.app.YEAR_s, ADT)});
}

struct Prompt {
    int col;
    const char* text;
    bool nextPage;
};

Prompt PromptOf(PromptCase c) {
    switch (c) {
        case PromptCase::FirstFullPage: return {16, "分析=[1]  指定=[2]  終了:メニュー=[9]  次頁=", true};
        case PromptCase::LaterFullPage: return {12, "分析=[1]  指定=[2]  第１画面=[SPC]  終了=[9]  次頁=", true};
        case PromptCase::LastPage: return {12, "分析=[1]  指定=[2]   第１画面=[SPC]  終了:メニュー=[9]", false};
        case PromptCase::SinglePage: break;
    }
    // SinglePage leaves the switch by its break and ends here, so every path returns a prompt.
    return {20, "分析=[1]   指定=[2]   終了:メニュー=[9]", false};
}

Next StartWalk(Program& p) {
    rt::Console& con = p.rt.console;
    ScreeningState& s = p.screening;
    ChartState& c = p.chart;
    ClearPromptRow(con);
    // With menu choice "7" no chart type is asked and AT keeps its value; otherwise AT is cleared
    // before the question.
    if (s.SELB_s == "7") {
        c.MAVORT = 0;
    } else {
        p.app.modes.AT = 0;
        AskChartType(p, false);
    }
    // A list whose sets are all empty has no entry to ask for.
    const bool chosen = s.FSELCON == 3 && ListBeingWalked(s) != nullptr;
    // This list marks a chosen entry with 3, where the selection A list uses 2. The number typed
    // becomes the walk's starting entry.
    if (chosen) {
        ClearPromptRow(con);
        s.JTMP = PromptListEntryNumber(p, s.LMX);
        s.JDSP = s.JTMP;
    }
    ClearPromptRow(con);
    // Both are cleared on every path before the walk starts, so no value from an earlier chart is
    // carried into it.
    c.BSIGN = 0;
    c.USIGN = 0;
    if (!chosen) s.JDSP = 1;
    return StartListWalk(p, ResultListScreen::SelectionB);
}

// AskSelectionBCommand.
ListAnswer AskCommand(Program& p, const ListPage& page) {
    rt::Console& con = p.rt.console;
    ScreeningState& s = p.screening;
    p.chart.FSELB = 1;
    ClearPromptRow(con);
    con.SetTextWindow(2, 22);
    PrintPageNumber(con, page);
    const PromptCase c = ChoosePromptCase(page, s.FC41);
    const Prompt prompt = PromptOf(c);
    PrintAt(con, prompt.col, 23, 7, prompt.text);
    if (prompt.nextPage) PrintAt(con, con.Col(), 23, 4, "CR");
    const bool firstPageKey = c == PromptCase::LaterFullPage || c == PromptCase::LastPage;
    for (;;) {
        // Keys typed ahead are not dropped here, so one that is already waiting answers the prompt
        // at once.
        const int key = p.rt.keyboard.WaitKey();
        if (key == '9') return {ListAnswer::What::Leave, MenuInUse(p)};
        if (key == '2' || key == '1') {
            // Must be set before StartWalk runs, which compares it with 3 to decide whether to ask
            // for an entry.
            s.FSELCON = key == '2' ? 3 : 1;
            return {ListAnswer::What::Leave, StartWalk};
        }
        if (key == rt::key::Enter && prompt.nextPage) return {ListAnswer::What::NextPage};
        if (key == rt::key::Space && firstPageKey) return {ListAnswer::What::FirstPage};
    }
}

}  // namespace

// ShowSelectionBList with ListSelectionBRows.
Next ShowSelectionBList(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    ScreeningState& s = p.screening;
    // Fixed for the whole visit, since the kind does not change while the list is on show.
    const SelectionBRows rows = SelectionBRowsOf(s.kind);
    DrawFrame(p, rows);
    const bool weekly = p.app.modes.FDW == 2;
    ListPage page{FirstColumn};
    page.Restart();
    for (;;) {
        PrintTitleValues(p);
        // Numbering begins again with each pass over the records, as the pass starts at record 1.
        page.entry = 0;
        const SelectionResultList* set = ListedSet(s, p.app.modes.FDW);
        bool restart = false;
        // The loop runs even without a set, because the code index is renewed from the records on
        // the way.
        for (int n = 1; n <= p.market.IX && !restart; ++n) {
            const StockMasterRecord record = ReadMasterRecord(r.files, MasterFile, n);
            // Comes before the test of the mark, so that unlisted stocks get their code renewed
            // too. Leaving from a full page ends the renewal at the record reached.
            p.tables.index.CD(1, n) = record.Get(mf::CODE);
            if (set == nullptr || set->mark(n) == 0) continue;
            // Raised before the weekly test below, so the numbers stay the positions in the set's
            // list. If the third marked stock has no weekly bars, the rows show 1, 2, 4, and a
            // chosen 4 still means the fourth stock.
            ++page.entry;
            if (rows == SelectionBRows::Margin) {
                PrintMarginRow(p, page, n, record);
            } else {
                // A weekly list passes over a stock without weekly bars, its number counted.
                if (weekly && p.tables.attr.DWW(n) == 0) continue;
                const BRow v = ReadRow(record, weekly);
                PrintRow(p, page, rows, n, v, weekly);
                if (v.newPriceBar) PrintAt(con, 2, 22, {{7, "新値足陽転:"}, {15, "銘柄名"}, {7, " "}});
            }
            const ListPage::RowEnd end = page.RowPrinted();
            // A row inside a column needs nothing more. A full column gets the legend and the scan
            // goes on; only a full page also stops at the prompt.
            if (end == ListPage::RowEnd::InColumn) continue;
            PrintColumnLegend(con, rows);
            if (end == ListPage::RowEnd::ColumnFull) continue;
            const ListAnswer answer = AskCommand(p, page);
            if (answer.what == ListAnswer::What::Leave) return answer.next;
            // Row 22 is cleared with the rows, so unlike in the selection A list the legends
            // vanish at a page change and come back only when a later row or full column prints
            // them.
            ClearRows(con, 2, 22);
            con.SetTextWindow(2, 22);
            if (answer.what == ListAnswer::What::FirstPage) {
                page.Restart();
                // Ends the record loop; the outer loop then begins again at record 1.
                restart = true;
            } else {
                page.NextPage();
            }
        }
        if (restart) continue;
        // Reached without a set, with no marks, and also when every marked stock of a weekly list
        // was passed over for lack of weekly bars.
        if (page.shown == 0) return ShowEmptyList(p);
        // The scan can end in the right-hand column, so the flag is taken back before the last
        // prompt.
        page.secondColumn = false;
        const ListAnswer answer = AskCommand(p, page);
        if (answer.what == ListAnswer::What::Leave) return answer.next;
        // The end of the list offers only the first page again.
        ClearRows(con, 2, 22);
        con.SetTextWindow(2, 22);
        // The next pass then prints from the first entry, with the title values written again.
        page.Restart();
    }
}

}  // namespace zen
