#pragma once
// The state of the correction work: the paged stock list (where its drawing stands and where the
// user left it), the digit-fix passes and the stepping's own values. The modes that steer it are
// the menu's (app_state.h).
#include <string>

namespace zen {

struct CorrectionListState {
    int LI = 1;     // registration number (list position) the page drawing starts at
    int KLI = 1;    // first registration number of the page the user is on
    int PMX = 0;    // whole pages
    int PGMAX = 0;  // pages
    int PAGE = 1;   // page of the last listed stock
    int FLG = 0;    // columns used so far on a compact page
    int SCT = 0;    // margin stocks listed since the first page
    int LCH = 0;    // key line up: 1 first page, 2 middle page, 3 last page
    int ZAN = 0;    // registrations that still fit, shown in the header
    std::string SHU_s;  // mode name in the key line
};

// The margin correction screen: which twelve weeks it shows and what its closes are.
struct MarginScreenState {
    int page = 1;            // 1: Nos. 1-12, 2: Nos. 13-24
    bool dailyView = false;  // the weeks paired with the last 24 daily closes (key "5")
};

struct CorrectionState {
    CorrectionListState list;
    MarginScreenState marginScreen;
    int NXT = 0;   // the stepping goes on from the stock after the current one
    int FBAK = 0;  // direction of the margin stepping: 2 forward, any other value backward
    std::string W_s = "D";  // series mark of the stock opened: "D" daily, "W" weekly
};

}  // namespace zen
