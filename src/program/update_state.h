#pragma once
// The data updates' state that crosses screens: what the received imports, the hand updates, the
// weekly build and the industry-group update hand each other.
#include <string>

namespace zen {

struct UpdateState {
    // Industry groups and index averages, and what the price import hands the group update.
    int DSE = 0;       // who started the group update: 0 the industry menu, 1 the price import
                       // after a one-day file, 2 the price import inside a one-week file
    int DMAX = 1;      // new days the group update builds (1-99)
    int FWE = 0;       // weekend mark of the price import: the weekly menu follows the update
    int SKIP = 0;      // the member last met was already up to date
    int PAGE = 1;      // page of the progress grids, shared by the imports and the group update
    int GUP = 0;       // entries on the group grid's page
    int NN = 0;        // industry-menu item: 2 the Nikkei 225 averages, 3 the TOPIX averages
    std::string TM_s;  // time of day the last received import started
};

}  // namespace zen
