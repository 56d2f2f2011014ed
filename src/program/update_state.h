#pragma once
// The data updates' state that crosses screens: what the received imports, the hand updates, the
// weekly build and the industry-group update hand each other. The timeframe (FDW, SFT) and the
// flags FLG and FLGP of the hand entry are the screen modes the main menu resets
// (AppState::modes); UP, HIN and WAT are the modes the update menu clears on entry
// (AppState::menus).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zen {

// One bar of a series, as the hand entry keeps a bar it pushed out.
struct UpdateBar {
    float MD = 0, O = 0, H = 0, L = 0, F = 0, D = 0;
};

// The update stock list and the stock prompts of the hand entry.
struct UpdateChoiceState {
    int LI = 1;             // registration number at which the page being listed starts
    int PAGE = 0, PGMAX = 0;
    float CODE = 0;         // value typed at a stock prompt; after a code search the record found
    int SHEN = 0;           // the margin correction asked for the stock: the walk starts at once
    std::string ANS_s;      // the kind of the update choice ("0"-"3"), read by the kind step
    int NFOUND = 0;         // batch code search: 1 not registered, 0 found
    std::string NN_s;       // name of the next stock the walk visits, "" when none
};

// The walk over the stocks and its bar entry.
struct HandEntryState {
    int FGC = 0;            // entry mode: 1 one common date for every stock, 2 several per stock
    float DT = 0;           // date of the bar being entered (YYMMDD)
    std::string SDT_s;      // the common month-day as four digits
    int MU1 = 0, DU1 = 0;   // its month and day
    int SMU1 = 0, SDU1 = 0; // month and day of the margin week of the common date
    float KD0 = 0;          // the stock's stored last date
    float SDT0 = 0, SDTU = 0;  // margin: newest stored week, entered week
    float MAX = 0, MIN = 0; // the stock's record high and low, new bars included
    int FMX = 0, FMN = 0;   // a bar of this stock set a new high / a new low
    int FGU = 0;            // the entry stored at least one bar of this stock
    int KPLS = 0;           // more lines for this stock after the ten ([+])
    int FG9 = 0;            // warning state of the price-change checks
    int I = 1;              // number of the line being entered
    int COT = 2;            // row offset: the line is on row COT + 8
    int X = 40;             // column of the line's hints
    // The bars the lines of this batch pushed out of the series, oldest line first, with the
    // record high and low before each: a line entered again puts them back.
    std::array<UpdateBar, 10> pushedOut{};
    std::array<float, 10> maxBefore{}, minBefore{};
    std::array<int, 10> fmxBefore{}, fmnBefore{};
};

// The weekly bars built from the daily bars.
struct WeeklyBuildState {
    int WNO = 0;                     // weeks to build per stock, 1-30
    float WT = 0;                    // one week: its date
    int WDX = 0;                     // trading days of the plan
    std::array<float, 31> DM{};      // several weeks, 1 the newest: date of each week
    std::array<int, 31> WW{};        // its trading days
    float DT = 0;                    // reference date: the stocks' weekly date after the build
    int CODE = 1;                    // registration number the build starts at
};

// The received imports of price and margin files, over the passes of one file.
struct ImportState {
    std::string DG_s;       // price file name built at the prompt, after the received-data folder
    std::string DS_s;       // margin file name
    float DT = 0, WDT = 0;  // the dates the market is updated to, shown at the price prompt
    int MI = 1;             // line counter of the pass
    int MR = 0;             // registration number the current line found, 0 when none
    int MRC = 0;            // the stock found most recently (kept over lines finding none)
    float KDT = 0;          // date number of the current price line
    std::string KNA_s;      // name of the stock the current line found
    int FSUP = 0;           // margin import: 1 while the market cycle re-enters the pass
    int SI = 0;             // margin import: stocks updated in the pass
    int MDW = 0;            // margin import: month x 100 + day of the newest stored week
    // What each line of the file came to over every pass (by line number, 0 unused), and which
    // stocks of which market were updated: the tally told at the end of the last pass.
    std::vector<std::uint8_t> lineOutcome;
    std::vector<std::uint8_t> stockUpdated;
};

// One margin week typed by hand and accepted, waiting for the save.
struct TypedMarginWeek {
    int month = 0, day = 0;
    float sell = 0, buy = 0;
};

// The margin entry screen of one stock in the hand-entry walk.
struct ManualMarginState {
    int I = 1;       // line number on the screen, 1-12
    int COT = 0;     // its row offset
    int C1 = 5;      // colour of the entries: 6 while a line is typed again
    std::array<std::string, 13> NM_s{};  // month-day typed for each line
    std::array<TypedMarginWeek, 13> lines{};  // the accepted line of each number
    int morePage = 0;  // [+] at the end of a screen: the next screen of lines for the same stock
};

struct UpdateState {
    // Industry groups and index averages, and what the price import hands the group update.
    int DSE = 0;       // who started the group update: 0 the industry menu, 1 the price import
                       // after a one-day file, 2 the price import inside a one-week file
    int DMAX = 1;      // newest bars an update step works on, set by each caller (the group
                       // update's new days 1-99, the hand entry's 1, the weeks a build appends)
    int FWE = 0;       // weekend mark of the price import: the weekly menu builds at once
    int SKIP = 0;      // the member last met was already up to date
    int PAGE = 1;      // page of the progress grids, shared by the imports and the group update
    int GUP = 0;       // entries on the group grid's page
    int NN = 0;        // industry-menu item: 2 the Nikkei 225 averages, 3 the TOPIX averages
    std::string TM_s;  // time of day the last received import started

    // Hand updates and the weekly build.
    UpdateChoiceState choice;
    HandEntryState entry;
    WeeklyBuildState weekly;

    // Received imports and margin balances typed by hand.
    ImportState import;
    ManualMarginState margin;
};

}  // namespace zen
