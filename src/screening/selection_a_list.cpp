/*
 * Prints the list while scanning the current market's records in order: a stock marked in the
 * listed set is read, numbered and printed, and the scan pauses at the prompt when a page is full.
 * The answer lets the scan go on, starts it again at record 1, or gives the next screen to return.
 * DrawFrame must run first, because it puts the list's count in LMX for the title and the entry
 * prompt. FSELCON carries the chosen way of leaving to StartWalk, which turns it into the starting
 * entry JDSP.
 */
#include "screening/selection_a_list.h"

#include "chart/draw/list_entry_prompt.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "program/program.h"
#include "screening/chart_list_entry.h"
#include "screening/list_stock_details.h"
#include "screening/result_list_layout.h"
#include "screening/result_list_page.h"
#include "screening/search_scan.h"
#include "store/file_numbers.h"
#include "store/master_record.h"

namespace zen {
namespace {

constexpr int FirstColumn = 1;

// The row values of a listed stock, from its record in the list's timeframe.
struct ARow {
    float close = 0, RCI = 0;
    int RSI = 0, cloud = 0;
    bool reverseWatch = false, newPriceBar = false;
};

ARow ReadRow(const StockMasterRecord& r, bool weekly) {
    ARow v;
    v.close = r.Get(weekly ? mf::WF0 : mf::F0);
    // The record holds the RCI as text, so it is converted here; the other values are taken as
    // they are.
    v.RCI = StoredRci(r, weekly ? mf::WRCI : mf::RCI);
    v.RSI = r.Get(weekly ? mf::WRSI : mf::RSI);
    v.cloud = r.Get(weekly ? mf::WKIN : mf::DKIN);
    v.reverseWatch = r.Get(weekly ? mf::WRW : mf::RW) != 0;
    v.newPriceBar = r.Get(weekly ? mf::WR3 : mf::DR3) != 0;
    return v;
}

// The PER a list shows: a next-term EPS of 0 divides as 1, the table keeping its 0.
float ListedPer(const StockAttributeTables& a, int n) {
    // A price of 500 shows 20.00 with an EPS of 25, and 500.00 with an EPS of 0.
    const float GPS2 = a.GPS2(n);
    return a.F0(n) / (GPS2 == 0 ? 1 : GPS2);
}

// Goes on from where PrintRow left the cursor, so it has to follow the name directly. The close,
// RCI and RSI come from the record just read, while PER, EPS and ROE come from the attribute
// tables. Any kind without a case of its own gets the default columns.
void PrintKindColumns(Program& p, int FGA, int n, const ARow& v) {
    rt::Console& con = p.rt.console;
    const StockAttributeTables& a = p.tables.attr;
    switch (FGA) {
        case 3:
        case 5:
        case 6:
            con.Color(5);
            PrintUsing(con, "#####", {v.close});
            PrintUsing(con, " ####%  ###%", {v.RCI, v.RSI});
            return;
        case 4:
        case 8:
            con.Color(12);
            PrintUsing(con, "#####", {v.close});
            con.Color(5);
            PrintUsing(con, " ###.## ", {ListedPer(a, n)});
            con.Color(4);
            // The EPS is printed as the table holds it, so a stock whose PER was divided by 1
            // shows 0.0 here.
            if (FGA == 8)
                PrintUsing(con, "####.#", {a.GPS2(n)});
            else
                PrintUsing(con, "###.#%", {a.ROE(n)});
            return;
        default:
            con.Color(v.reverseWatch ? 12 : 5);
            PrintUsing(con, "#####", {v.close});
            if (FGA == 9) {
                con.Color(7);
                PrintUsing(con, "####%  ", {v.RCI});
                // A cloud state other than a turn (the stock charted since the search) in the
                // colour of the other values.
                con.Color(v.cloud == 1 ? 13 : v.cloud == 2 ? 14 : 5);
                PrintUsing(con, "###%", {v.RSI});
                return;
            }
            con.Color(5);
            PrintUsing(con, " ####%  ###%", {v.RCI, v.RSI});
            return;
    }
}

// The legends this row sets on, on row 22; once shown they stay while the list is on show.
void PrintLegends(rt::Console& con, int FGA, const ARow& v) {
    // The legends of kind 9 start at columns 2, 21 and 44 and can stand side by side. The one at
    // column 20 would run into them, but it belongs to the other kinds only.
    if (v.newPriceBar) PrintAt(con, 2, 22, {{7, "新値足陽転:"}, {15, "銘柄名"}});
    if (FGA == 9) {
        if (v.cloud == 1) PrintAt(con, 21, 22, {{7, "一目均衡雲↑転換:"}, {13, " R% "}});
        if (v.cloud == 2) PrintAt(con, 44, 22, {{7, "一目均衡雲↓転換:"}, {14, " R% "}});
    } else if (v.reverseWatch) {
        PrintAt(con, 20, 22, {{12, " 終値"}, {7, ":逆Watch↑"}});
    }
}

void PrintRow(Program& p, const ListPage& page, int FGA, int n, const ARow& v) {
    // The cursor is placed once and each print continues to the right of the last, so the order of
    // the calls is the order of the columns. The caller must have raised page.entry for this stock
    // already.
    rt::Console& con = p.rt.console;
    con.Locate(page.column, page.row);
    con.Color(6);
    PrintUsing(con, "####", {page.entry});
    con.Color(7);
    PrintUsing(con, " &  &", {p.tables.index.CD(1, n)});
    con.Color(v.newPriceBar ? 15 : 4);
    PrintUsing(con, " &      & ", {p.tables.index.NA(1, n)});
    PrintKindColumns(p, FGA, n, v);
}

// The frame: rules, title with its timeframe word, header. Sets LMX.
void DrawFrame(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    ScreeningState& s = p.screening;
    p.flags.KF = false;
    // The window is opened wide for the clear, so that the title and prompt rows are emptied too,
    // and narrowed again for the list. The rules are drawn after the clear, which would otherwise
    // wipe them.
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    p.chart.ENO = p.market.IX;
    con.SetTextWindow(2, 22);
    const ConsoleState& cs = p.console;
    r.graphics.Line(Lx(cs, 10), Ly(cs, 22), Lx(cs, 795), Ly(cs, 22), 3);
    r.graphics.Line(Lx(cs, 10), Ly(cs, 43), Lx(cs, 785), Ly(cs, 43), 3);
    r.graphics.Line(Lx(cs, 10), Ly(cs, 486), Lx(cs, 785), Ly(cs, 486), 3);
    const int FDW = p.app.modes.FDW;
    con.Color(7);
    con.Locate(2, 0);
    con.PrintSjis(SelectionAListTitle(s.kind.FGA, p.settings));
    const SelectionResultList* set = ListedSet(s, FDW);
    // A kind without a set in this timeframe counts as an empty list.
    s.LMX = set != nullptr ? set->count : 0;
    con.Color(5);
    con.Print(FDW == 1 ? " 日足" : " 週足");
    PrintAt(con, 3, 1, 7, SelectionAListHeader(s.kind.FGA));
}

// Count and analysis date of record 1 on the title row.
void PrintTitleValues(Program& p) {
    rt::Console& con = p.rt.console;
    const int ADT = ReadMasterRecord(p.rt.files, MasterFile, 1).Get(mf::ADT);
    con.Color(6);
    con.Locate(48, 0);
    PrintUsing(con, "####件", {p.screening.LMX});
    con.Color(5);
    con.Locate(56, 0);
    PrintUsing(con, "分析=&       &", {AnalysisDateText(p.app.YEAR_s, ADT)});
}

struct Prompt {
    int col;
    const char* text;
    bool nextPage;  // ends with the next-page key, "CR"
};

// Each text has its own start column because its length changes with the keys it offers. The
// nextPage flag decides both whether "CR" is added and whether Enter is accepted, so it must agree
// with the text.
Prompt PromptOf(PromptCase c, bool details) {
    switch (c) {
        case PromptCase::FirstFullPage:
            return details ? Prompt{11, "詳細=[0]  分析=[1]  指定=[2]  終了:メニュー=[9]  次頁=", true}
                           : Prompt{16, "分析=[1]  指定=[2]  終了:メニュー=[9]  次頁=", true};
        case PromptCase::LaterFullPage:
            return details ? Prompt{8, "詳細=[0]  分析=[1]  指定=[2]  第１画面=[SPC]  終了=[9]  次頁= ", true}
                           : Prompt{12, "分析=[1]  指定=[2]  第１画面=[SPC]  終了=[9]  次頁= ", true};
        case PromptCase::LastPage:
            return details ? Prompt{8, "詳細=[0]  分析=[1]  指定=[2]   第１画面=[SPC]  終了:メニュー=[9]", false}
                           : Prompt{13, "分析=[1]  指定=[2]   第１画面=[SPC]  終了:メニュー=[9]", false};
        case PromptCase::SinglePage: break;
    }
    return details ? Prompt{15, "詳細=[0]   分析=[1]   指定=[2]   終了:メニュー=[9]", false}
                   : Prompt{20, "分析=[1]   指定=[2]   終了:メニュー=[9]", false};
}

// The walk from the list: the chart type, the entry to start at, then the entry of the list.
Next StartWalk(Program& p) {
    rt::Console& con = p.rt.console;
    ScreeningState& s = p.screening;
    ClearPromptRow(con);
    const int FGA = s.kind.FGA;
    // Kinds 1 and 9 and the menu choice "7" have a fixed chart; only the other lists ask for one.
    if (FGA == 1 || FGA == 9)
        TakeCandlestickChart(p);
    else if (s.SELA_s == "7")
        TakeKestrovaChart(p);
    else
        AskChartType(p, true);
    // A list whose sets are all empty has no entry to ask for.
    if (s.FSELCON == 2 && ListBeingWalked(s) != nullptr) {
        ClearPromptRow(con);
        s.JTMP = PromptListEntryNumber(p, s.LMX);
        s.JDSP = s.JTMP;
    } else {
        s.JDSP = 1;
    }
    ClearPromptRow(con);
    p.app.modes.AT = 0;
    return StartListWalk(p, ResultListScreen::SelectionA);
}

// AskSelectionACommand: the page number, the prompt of the page's case and its keys.
ListAnswer AskCommand(Program& p, const ListPage& page) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    ScreeningState& s = p.screening;
    s.FSELA = 1;
    con.SetTextWindow(2, 22);
    PrintPageNumber(con, page);
    const PromptCase c = ChoosePromptCase(page, s.FC41);
    const bool details = OffersDetails(s.kind.FGA);
    const Prompt prompt = PromptOf(c, details);
    ClearPromptRow(con);
    PrintAt(con, prompt.col, 23, 7, prompt.text);
    // Placed at the column where the prompt text ended, so it has to follow that print at once.
    if (prompt.nextPage) PrintAt(con, con.Col(), 23, 4, "CR");
    con.SetTextWindow(2, 22);
    const bool firstPageKey = c == PromptCase::LaterFullPage || c == PromptCase::LastPage;
    for (;;) {
        // Flushing before every wait keeps a key typed while the page was being drawn from
        // answering the prompt.
        FlushKeyboard(r);
        const int key = r.keyboard.WaitKey();
        if (key == '0' && details) {
            // The detail view takes a position of the kind's list: none while it is empty.
            const SelectionResultList* set = ListedSet(s, p.app.modes.FDW);
            // Going round the loop leaves the prompt on show and waits for another key.
            if (set == nullptr || set->count == 0) continue;
            s.FSELCON = 2;
            return {ListAnswer::What::Leave, ShowListStockDetails};
        }
        if (key == '9') return {ListAnswer::What::Leave, MenuInUse(p)};
        if (key == '2' || key == '1') {
            // Set before leaving, because StartWalk reads it to tell a chosen entry from the first
            // one. StartWalk is handed back as the next step and runs after this screen has
            // returned.
            s.FSELCON = key == '2' ? 2 : 1;
            return {ListAnswer::What::Leave, StartWalk};
        }
        // Enter and Space count only where the prompt offers them; any other key is passed over
        // and the wait goes on.
        if (key == rt::key::Enter && prompt.nextPage) return {ListAnswer::What::NextPage};
        if (key == rt::key::Space && firstPageKey) return {ListAnswer::What::FirstPage};
    }
}

}  // namespace

// ShowSelectionAList with ListSelectionARows: the frame, then the scan that prints the pages.
Next ShowSelectionAList(Program& p) {
    // The outer loop is one pass over the list from its first entry, and the inner loop walks the
    // records of that pass. Going to the next page stays inside the inner loop and continues with
    // the following record; going to the first page ends it and begins a new pass.
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    ScreeningState& s = p.screening;
    DrawFrame(p);
    const int FGA = s.kind.FGA;
    const bool weekly = p.app.modes.FDW == 2;
    ListPage page{FirstColumn};
    page.Restart();
    for (;;) {
        PrintTitleValues(p);
        const SelectionResultList* set = ListedSet(s, p.app.modes.FDW);
        bool restart = false;
        // Without a set the loop does not run at all, and the pass ends at the empty list below.
        for (int n = 1; n <= p.market.IX && set != nullptr && !restart; ++n) {
            if (set->mark(n) == 0) continue;
            // Counted in the ascending order in which ScanMaster filled the list, so the number
            // shown is the stock's position there, the one a chosen entry refers to.
            ++page.entry;
            const StockMasterRecord record = ReadMasterRecord(r.files, MasterFile, n);
            // The cloud state read here is also stored in the attribute table of its timeframe, so
            // that for each printed stock the table agrees with the record.
            const ARow v = ReadRow(record, weekly);
            (weekly ? p.tables.attr.WKIN : p.tables.attr.DKIN)(n) = static_cast<float>(v.cloud);
            PrintRow(p, page, FGA, n, v);
            PrintLegends(con, FGA, v);
            if (page.RowPrinted() != ListPage::RowEnd::PageFull) continue;
            const ListAnswer answer = AskCommand(p, page);
            if (answer.what == ListAnswer::What::Leave) return answer.next;
            // The clear stops short of row 22, so the legends already set stay for the following
            // pages.
            ClearRows(con, 2, 20);
            con.SetTextWindow(2, 22);
            if (answer.what == ListAnswer::What::FirstPage) {
                page.Restart();
                // Restart only resets the page; this flag is what ends the record loop, so that
                // the next pass begins at n = 1.
                restart = true;
            } else {
                page.NextPage();
            }
        }
        if (restart) continue;
        page.secondColumn = false;
        // No row was printed in this pass, so there is nothing to prompt for.
        if (page.shown == 0) return ShowEmptyList(p);
        const ListAnswer answer = AskCommand(p, page);
        if (answer.what == ListAnswer::What::Leave) return answer.next;
        // The end of the list offers only the first page again.
        ClearRows(con, 2, 20);
        con.SetTextWindow(2, 22);
        // Falls through to the next pass, which prints the list from its first entry again.
        page.Restart();
    }
}

}  // namespace zen
