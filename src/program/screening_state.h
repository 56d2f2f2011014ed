#pragma once
// The screening subsystem's state: the result set of every selection kind and timeframe, the kind
// on show, the position table the last search left, the walk state the result lists, the chart
// walk, the detail views and the chart keys share, the selection menus' modes and the automatic
// run's progress. Data only; the searches fill it, the menus and lists read and set it.
#include <string>
#include <vector>

#include "store/bounded_table.h"
#include "store/stock_tables.h"

namespace zen {

// The result of the last search of one kind in one timeframe. The running counter of a scan is the
// scan's own: every reader (list screen, chart walk, detail view, entry-number prompt) uses count.
struct SelectionResultList {
    BoundedTable<int> mark{IDX};  // by registration number: 1 selected (high/low zone: 1 high,
                                  // 2 low), 0 not selected by the last search of the kind
    BoundedTable<int> list{IDX};  // by list position 1..count: registration numbers in record
                                  // order; entries past count are left from earlier searches
    int count = 0;
};

// Every result set, named by its mark table; the comment names the list table and the count.
// Allocating the tables again makes all of them zero: assign a fresh SelectionResults.
struct SelectionResults {
    // Selection A.
    SelectionResultList DFA1;  // A-0 sudden-change mark: TJIX(), TJMX
    SelectionResultList DFA2;  // A-1 bottom index and RSI: FBIX(), FBMX
    SelectionResultList DFA3;  // A-2 RSI and RCI at the lower limits: CLIX(), CLMX
    SelectionResultList DFA9;  // A-3 Ichimoku turn, daily: DKCX(), DKMX
    SelectionResultList WFA9;  //     weekly: WKCX(), WKMX
    SelectionResultList DFA4;  // A-4 ROE: JPIX(), JPMX
    SelectionResultList DFA5;  // A-5 RCI near zero: F1IX(), F1MX
    SelectionResultList LUP3;  // A-6 rising lows: H3IX(), H3MX
    SelectionResultList LDN3;  // A-6 falling lows: L3IX(), L3MX
    SelectionResultList DA7;   // A-7 Kestrova buy turn, daily: MBIX(), MBMX
    SelectionResultList WA7;   //     weekly: BWIX(), BWMX
    SelectionResultList DA8;   // A-7 Kestrova sell turn, daily: MSIX(), MSMX
    SelectionResultList WA8;   //     weekly: SWIX(), SWMX
    SelectionResultList FRUP;  // A-8 EPS growth: RIIX(), RIMX
    // Selection B.
    SelectionResultList DFB1;  // B-0 reverse watch and new-price-bar turn, daily: RWIX(), RWMX
    SelectionResultList WFB1;  //     weekly: RWWIX(), RWWMX
    SelectionResultList DFB2;  // B-1 volume surge: D3IX(), D3MX
    SelectionResultList DFB3;  // B-2 reverse watch at a lower limit, daily: WRIX(), WRMX
    SelectionResultList WFB3;  //     weekly: WRWIX(), WRWMX
    SelectionResultList DFB4;  // B-3 three-point buy: C3IX(), C3MX
    SelectionResultList DFB0;  // B-4 high and low zone, daily: HLIX(), HLMX
    SelectionResultList WFB0;  //     weekly: WHLIX(), WHLMX
    SelectionResultList KUP3;  // B-5 rising closes: U3IX(), U3MX
    SelectionResultList KDN3;  // B-5 falling closes: N3IX(), N3MX
    SelectionResultList DFB7;  // B-6 RSI and RCI at the upper limits: CHIX(), CHMX
    SelectionResultList DFB8;  // B-7 long shadows, daily: DUIX(), DGMX
    SelectionResultList WFB8;  //     weekly: WUIX(), WGMX
    SelectionResultList DFB9;  // B-8 margin buy/sell ratio: SNIX(), SNMX
};

// Which result set is on show, read in this order by every dispatcher: FGA (a selection A kind,
// 1-11), then FGH (1: the long-shadow kind), then FGB (a selection B kind, 1-8 or 10). Entering
// either menu clears FGA and FGH; FGB is cleared only by [SPC] on the selection B menu.
struct SearchKind {
    int FGA = 0;
    int FGH = 0;
    int FGB = 0;
};

// What the automatic run's progress screen shows of the stock last analysed. Without charts the
// run paints it at most once per presented frame, so the run is bound by its computation and not
// by the screen; with charts it is painted for every stock, before the stock's chart.
struct RunProgress {
    // The stock (CP932 as stored) and its newest bar.
    std::string code, name;
    std::string market;    // the market's name as shown; the spare market keeps the one shown last
    int marketColour = 7;
    float date = 0, open = 0, high = 0, low = 0, close = 0, volume = 0;
    bool stockShown = false;  // a stock has been analysed since the run screen was drawn

    // The last held stock analysed and its profit; the line stays until another held stock.
    bool held = false;
    std::string heldName;
    float RI = 0, RITU = 0;
    bool rated = false;  // the holdings have an invested amount, so RITU is defined

    // The count and the bar.
    int RC = 0, IX = 0;
    bool barRestarted = false;  // the bar began again at record 1 since it was last painted

    int figure = 0;         // the progress figure the FBMP state shows, 0 none
    int figurePainted = 0;  // the figure loaded and drawn on the screen, 0 none

    // What the chart computation printed during the run (the time of day, the F10 note): the
    // last text at each place.
    struct Text {
        int col = 0, row = 0, colour = 7;
        std::string utf8;
    };
    std::vector<Text> printed;
};

// The automatic run. The rest of its state is where its readers keep theirs: AT, FDW and SFT with
// the screen modes, ENO with the chart, FAT, ATD and ATW with the settings, FBMP with the images.
struct AnalysisRunState {
    std::string TM0_s;  // time of day the run started
    RunProgress progress;
};

struct ScreeningState {
    SelectionResults results;
    SearchKind kind;

    // Position of each stock in the list of the last search that scanned it, 0 when that search
    // did not select it. One table for every kind: the last search overwrites it.
    BoundedTable<int> NST{IDX};

    // Walk state. FSELB, which the chart computation reads, is kept with the chart's modes.
    int FSELCON = 0;  // 0 no result list in use; 1 a search found stocks, or a walk from the first
                      // entry; 2 a walk or detail view from a chosen selection A entry; 3 a walk
                      // from a chosen selection B entry
    int JDSP = 0;     // list position being charted, 1..count
    int JTMP = 0;     // entry number last typed, and JDSP after every move of the walk
    int LMX = 0;      // count of the result set on show
    int FC41 = 0;     // 1 when the set the menu has just produced fits one page of 40
    int FSELA = 0;    // the walk came from the selection A list
    int FSELM = 0;    // the selection A list on show is weekly
    int FSELW = 0;    // the selection B list on show is weekly
    int F3REN = 0;    // set by the three-closes item (B-5) and its searches; the chart's key
                      // "9" tests it last

    // Limits of the three-point buy (B-3): deviation, RSI and volume ratio in percent. The menu
    // sets them before every B-3 search; they start at the standard limits.
    float JK1 = -5, JK2 = 25, JK3 = 70;

    // The selection menus.
    int MNA = 0;          // 1 while selection A is the menu in use, 0 selection B
    std::string SELA_s;   // key last pressed on the selection A menu
    std::string SELB_s;   // and on the selection B menu
    int FRO = 0;          // the list on show is the ROE list
    std::string HENDO_s;  // "上昇" or "下落": the word of the three-closes list on show (B-5)

    AnalysisRunState run;
};

}  // namespace zen
