#pragma once
// The state of the maintenance screens: the flags of one visit of the customisation screen, the
// values of one run of the last-update date change, of one transfer and of one deletion run.
#include <string>
#include <vector>

namespace zen {

// One visit of the customisation screen; cleared on entry.
struct CustomisationVisit {
    int FDIR = 0;  // the data drive was changed: the master is reopened on leaving
    int FDRV = 0;  // the market was changed: the same
    std::string driveOnEntry;  // the data drive in effect when the visit began
};

// What one run of the date change chose; the list after the run reads it.
enum class DateKind {
    Daily = 1,
    Weekly = 2,
    Results = 3,
    Margin = 4,
};

struct DateChangeRun {
    DateKind kind = DateKind::Daily;  // steers the list as well
    float ND = 0;     // the new date; for the margin choice the new day
    float NM = 0;     // the new margin month
    int SND = 1;      // the first registration number changed
    std::string W_s;  // the letter shown after each code: "W" weekly, "D" the others
};

// The kind of a transfer, chosen once at its mode prompts.
struct TransferMode {
    int KTEN = 0;  // individual: price file and master record
    int KOVW = 0;  // individual, written over the destination's stock of the same code
    int ETEN = 0;  // results only: the master record
    int EOVW = 0;  // results only written over: 1 judged by the results date, 2 by the price date
};

// One transfer, from its heading screen to its end. T1/T2 are the source and destination
// market directories ("e:\D2\"); the master pair is opened from them (E1, E2 of the market).
struct TransferRun {
    TransferMode mode;
    std::string T1, T2;
    int CT = 0;              // number entries completed in the list
    std::vector<char> FG;    // transferred marks by source registration number
    int PGMAX = 0, PAGE = 1, LI = 1;
};

// The kind of a deletion run.
enum class DeletionKind {
    Individual,   // the stock with its price file
    WeeklyStop,   // its weekly management only
    ResultsOnly,  // its master record only
};

// One deletion run, from its directory prompts to its finish.
struct DeletionRun {
    DeletionKind kind = DeletionKind::Individual;
    std::string DK;          // price-data directory, ending in "\"
    int CT = 0;              // stocks taken out of the list
    int DL = 0;              // set once a stock was taken out
    int DLMX = 0;            // the bound of a list or range, QMAX when it was typed
    bool keepBound = false;  // the next list keeps DLMX (after the already-deleted message)
    std::vector<char> EQ;    // carried-out marks by registration number
    int PT = 0, LI = 1, PAGE = 1, PGMAX = 0;
    int unlisted = 0;        // records of the master past the list (beyond IDX)
    // Price files of the stocks taken out, deleted once the new master stands.
    std::vector<std::string> priceFiles;
};

struct MaintenanceState {
    CustomisationVisit customisation;
    DateChangeRun dates;
    TransferRun transfer;
    DeletionRun deletion;
};

}  // namespace zen
