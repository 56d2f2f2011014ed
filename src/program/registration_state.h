#pragma once
// The state of the registration work, from the edit menu's code entry through the form and the
// price-history question to the registration list: the typed code, the flags that lead the work
// from step to step, the form's company figures and the new stock's record until it is written.
#include <string>

#include "store/bounded_table.h"
#include "store/master_record.h"

namespace zen {

// Items 5 and 7-18 of the form (figures in 億円, earnings per share in 円).
struct RegistrationFigures {
    float UAG1 = 0, UAG2 = 0;  // sales, this and next term
    float KJO1 = 0, KJO2 = 0;  // ordinary profit
    float JRI1 = 0, JRI2 = 0;  // net profit
    float GPS1 = 0, GPS2 = 0;  // earnings per share
    float JSAN = 0;            // total assets (net assets go to the stock's KBNS())
    float MAX = 0, MIN = 0;    // recent highest and lowest price
    float BSUNT = 0;           // shares per unit
    float NSFLG = 0;           // margin management mode as typed
};

// The newest bar of the history saved with the stock, for its master record; all 0 and blank
// for a stock registered without one.
struct NewestBarValues {
    float D0 = 0;      // volume
    float F0 = 0;      // close
    float WDT = 0;     // date of the newest weekly bar
    std::string SA_s;  // change text
};

// The company figures of the stock on the financial-results screen, as its record holds them.
struct ResultsFigures {
    float UAG1 = 0, UAG2 = 0, KJO1 = 0, KJO2 = 0, JRI1 = 0, JRI2 = 0;
    float GPS1 = 0, GPS2 = 0;
    float JSAN = 0;  // total assets (net assets are the stock's KBNS())
    float DT = 0;    // date of the newest daily bar
};

// The financial-results screen of one stock, from its opening to the save: every change waits in
// the held record (and the tables) until the save writes it, the move of the price file of a new
// code and the reset of the margin block included.
struct ResultsScreenState {
    int I = 0;      // registration number on show
    int RA = 0;     // item chosen at the correction prompt
    int REV = 0;    // 1 while an item is entered again from the prompt
    int MSKIP = 0;  // figure items only drawn: 1 all of them, 2 items 11-16
    int FZM = 0;    // pass chosen at item 0: 1 next term, 3 assets
    int F2K = 0;    // two-terms pass: 1 this term, 2 next term
    int FSJ = 0;    // market pass
    float NPR = 0;  // the PER last computed
    float openedMED = 0;  // the results date as the stock was opened
    ResultsFigures figures;
    MasterRecordBytes record = NewMasterRecord();
    std::string newCode;       // a code change for the save; empty for none
    bool resetMargin = false;  // the margin block is reset at the save
};

// The weeks of a weekly history built from daily bars, newest first (week 1 the most recent). They
// stay after the build: a later build of the same registration work may repeat them.
inline constexpr int MaxBuildWeeks = 40;
struct WeekDefinitions {
    FixedTable<int, MaxBuildWeeks> W2;    // trading days of the week, 1-5 (entry 0 stays 0)
    FixedTable<int, MaxBuildWeeks> ZZ;    // its month and day as typed, MMDD
    FixedTable<float, MaxBuildWeeks> DM;  // its built date, YymmddDate
    int NJ = 0;                           // weeks built
};

struct RegistrationState {
    // The code entry: the five characters typed, the code as typed (CD$, CC$) and its letter.
    std::string ID_s, CD_s, CC_s, W_s;

    int FGC = 0;   // the typed code is registered; in a weekly addition: write the weekly fields only
    int DDW = 0;   // weekly bars are being added to a registered stock
    int KNEW = 0;  // the price history that follows is a new stock's
    int FGT = 0;   // the index is sorted and the master rewritten when the work ends
    int EAT = 0;   // a stock's market was confirmed (or its figures skipped) in this work
    int RG = 0;    // the list ends with the post-registration prompt
    int FW = 0;    // weekly builds from daily bars since the edit menu (the list starts at 1)
    int FWK = 0;   // a weekly build was continued since the edit menu
    int REV = 0;   // the form is in re-entry mode
    int ZAN = 0;   // stocks that still fit on the data drive

    // The registration list.
    int LST = 0;    // list position of the first entry drawn
    int PGMAX = 0;  // pages
    int PAGE = 0;   // page of the entry at which the keys are taken
    int XMC = 0;    // that entry's position

    RegistrationFigures figures;
    NewestBarValues newest;
    ResultsScreenState results;
    WeekDefinitions weeks;
    // The new stock's master record, held here by itself until it is written as record RC.
    MasterRecordBytes record = NewMasterRecord();
};

}  // namespace zen
