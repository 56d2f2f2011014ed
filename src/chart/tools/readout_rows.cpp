/*
 * Overwrites fixed cells of the text grid with spaces, so that no character of the previous
 * readout remains beside a shorter new one.
 */
#include "chart/tools/readout_rows.h"

#include <string>

namespace zen {

void ClearReadoutRows(ChartState& c, const ChartInputs&) {
    ChartSink& s = *c.sink;
    const std::string three(3, ' '), eight(8, ' ');
    s.Print(2, 17, 7, three);
    s.Print(2, 20, 7, three);
    for (int row = 17; row <= 19; ++row) s.Print(1, row, 7, eight);
    s.Print(11, 20, 7, std::string(12, ' '));
}

}  // namespace zen
