/*
 * Lays the industry codes out row by row in three columns, so entry k = 4 lands in the second cell
 * of row 13.
 */
#include "registration/industry_table.h"

#include "console/screen_text.h"
#include "runtime/encoding.h"
#include "store/industry_codes.h"

namespace zen {

void ShowIndustryCodeTable(rt::Console& con) {
    constexpr int CellColumns[] = {34, 48, 60};
    constexpr int CellWidths[] = {14, 12, 14};
    for (std::size_t k = 0; k < IndustryCodeTable.size(); ++k) {
        const IndustryCode& entry = IndustryCodeTable[k];
        const std::size_t cell = k % 3;
        con.Locate(CellColumns[cell], 12 + static_cast<int>(k / 3));
        con.Color(6);
        PrintUsing(con, "##:", {entry.code});
        con.Color(7);
        // Converted before padding, because the width is counted in CP932 bytes; the 3 taken off
        // is the room of the code and its colon.
        std::string name = rt::Utf8ToCp932(entry.name);
        name.resize(static_cast<std::size_t>(CellWidths[cell] - 3), ' ');
        con.PrintSjis(name);
    }
}

}  // namespace zen
