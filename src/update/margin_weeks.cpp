/*
 * Adds a newest week to the margin table in memory and, as a separate step, stores the table.
 */
#include "update/margin_weeks.h"

#include "program/program.h"
#include "store/margin_table.h"
#include "store/master_record.h"

namespace zen {

void PushMarginWeek(MarginTable& m, int month, int day, float sell, float buy) {
    // Runs upward so that each entry is copied before it is overwritten; downward, entry 24 would
    // fill them all.
    for (int j = 1; j < MarginWeeks; ++j) {
        m.M1(j) = m.M1(j + 1);
        m.D1(j) = m.D1(j + 1);
        m.UN(j) = m.UN(j + 1);
        m.KN(j) = m.KN(j + 1);
        m.RT(j) = m.RT(j + 1);
    }
    m.M1(MarginWeeks) = static_cast<float>(month);
    m.D1(MarginWeeks) = static_cast<float>(day);
    m.UN(MarginWeeks) = sell;
    m.KN(MarginWeeks) = buy;
    m.RT(MarginWeeks) = buy / (sell == 0 ? 1 : sell);
}

void SaveMarginWeeks(Program& p, int RC) {
    const MarginTable& m = p.series.margin;
    // The file goes first, so the master record never shows a week that was not written.
    if (WriteMarginTable(p.rt.files, p.flags, p.series.DKR, m) != PriceFileResult::Done) return;
    UpdateMasterRecord(p.rt.files, RC, [&](StockMasterRecord& r) {
        r.Set(mf::SU24, m.UN(MarginWeeks));
        r.Set(mf::SK24, m.KN(MarginWeeks));
        r.Set(mf::RT24, m.RT(MarginWeeks));
    });
}

}  // namespace zen
