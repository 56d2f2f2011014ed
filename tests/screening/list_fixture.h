#pragma once
// The result lists on a fixture home: a Prime master whose records are filled in field by field
// so that each search finds the stocks a test needs, with daily (and where asked weekly) bars for
// the stocks a walk charts, and the program run from its main menu with a key script.
#include <string>

#include "run_fixture.h"

namespace zen::test {

class ListHome : public RunHome {
public:
    // `count` records with codes 1301, 1302, ...; fill(record, registration number). Every stock
    // gets daily bars, and weekly bars when `weekly` is set.
    template <class Fill>
    void Records(int count, Fill&& fill, bool weekly = false) {
        WriteRecords(1, count, [&](StockMasterRecord& r, int J) {
            r.Set(mf::DWW, weekly ? 1 : 0);
            fill(r, J);
        });
        for (int J = 1; J <= count; ++J) {
            const auto bars = WaveOf(J);
            WritePriceFile(1, std::to_string(1300 + J), &bars, weekly ? &bars : nullptr);
        }
        Use(0, 2);
    }

    // The program from its main menu on 2025-10-24, or on `at`.
    bool Keys(std::string_view keys, rt::DateTime at = {2025, 10, 24, 9, 30, 0}) {
        Start(0, at);
        return Continue(keys, ShowMainMenu);
    }

    int Fg(int col, int row) const { return rt->console.At(col, row).fg; }
    std::string Cells(int col, int row, std::size_t width) const {
        return rt::Cp932ToUtf8(rt->console.RowBytes(row).substr(static_cast<std::size_t>(col), width));
    }
    ScreeningState& S() { return P().screening; }
};

// Keys of the menus' items that end in their lists.
inline constexpr const char* SuddenChange = "30";
inline constexpr const char* MarginRatio = "3{SPC}8";  // B-8

}  // namespace zen::test
