#pragma once
// The state of the maintenance screens: the flags of one visit of the customisation screen and
// the values of one run of the last-update date change.
#include <string>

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

struct MaintenanceState {
    CustomisationVisit customisation;
    DateChangeRun dates;
};

}  // namespace zen
