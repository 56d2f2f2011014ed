#pragma once
// The program-wide values start-up sets and the main menu resets on every entry: today's dates,
// the usable drives, the reset request and the screen modes every screen starts from.
#include <optional>
#include <string>

#include "console/flow.h"
#include "runtime/error.h"

namespace zen {

// The timeframe and run modes the main menu puts back on every entry; the screens that follow
// read and change them.
struct ScreenModes {
    int FDW = 1;           // 1 daily, 2 weekly, 3 margin
    int SFT = 1;           // ring of the price file: 1 daily, 16 weekly
    std::string WD_s = "日足";  // label of the timeframe in use
    int AT = 0;            // automatic run in progress
    int KGUP = 0;          // industry-group update requested by the price import
    int CT = 15;           // counter of the list screens of holdings, correction, maintenance
    int PT = 1;            // list position of the transfer, deletion and correction lists
    int FLG = 0, IN = 0, FG0 = 0, FLGP = 0;
};

// The values the update and correction menus clear (or set) on entry for the screens they start.
struct MenuModes {
    // Correction modes.
    int EM = 0, SFG = 0, SLAM = 0, ABNM = 0, CORCT = 0, FML = 0;
    int CODE = 0, X = 0, COT = 0, FM0 = 0, SUP = 0, DUP = 0, FAMS = 0;
    int FSHU = 0;  // 1: the market change was asked for at the correction stock prompt
    int AMCT = 0;  // 1 while the correction stock prompt is on screen
    int FLGS = 0;  // screen flag of the margin correction screen; the hand entry's stock prompt clears it
    std::string SELA_s;  // the correction menu's key that started the work
    // The correction run, shared by the stepping and the financial-results screen it opens.
    int ET = 0;      // 1 once the run has started
    float EDUP = 0;  // today as a YymmddDate, set when a stock is chosen in the results mode
    // Update modes.
    int SP = 0, ST = 0, MUP = 0, FG = 0, UP = 0, WAT = 0, YP = 0, HIN = 0;
};

// A screen of a later part of the system, shown as a notice until it exists.
struct PendingScreen {
    std::string name;  // what the user asked for
    Next back;         // the menu the notice returns to
};

struct AppState {
    // Today, cut from the runtime's date text "YY/MM/DD" at start-up.
    std::string MD_s;    // MMDD
    float MD = 0;        // month x 100 + day
    std::string YEAR_s;  // YY
    std::string Y_s;
    float YEAR = 0;
    float NEN = 0;       // the year the system works in; the customisation screen may change it
    std::string LOGO_s;  // title line of the printed hard copy

    int FDRVD = 0, FDRVE = 0, FDRVF = 0;  // drives D:, E:, F: answered at start-up
    int NENF = 0;        // a year was set on the customisation screen
    // The two-digit year of received data set there, held until the program ends; the data
    // updates name received files and date received lines by it while it is set (with NENF).
    std::optional<int> NEN2;
    int RESET = 0;       // the next main-menu entry skips its guards once

    // Values of later screens that the recovery messages show or its rows test.
    std::string DX_s;  // the received file opened last (empty when none)
    std::string E3_s;  // the transfer directory found missing (the destination's, or the source's)
    int FSELL = 0;     // the sale of a deleted holding is being booked

    ScreenModes modes;
    MenuModes menus;
    PendingScreen pending;
    // The failure the screen loop caught last, until the recovery screen has taken it.
    std::optional<rt::RuntimeError> failure;
};

}  // namespace zen
