#pragma once
// What the lines of a received file came to, told at the end of the import when the file was
// not what it should be: a line that could not be read, a line with a bad date, or no stock
// updated at all (the wrong day, or a file imported twice). Each line is counted once however
// many markets read it, by the furthest it got in any of them.
#include <cstdint>

namespace zen {

struct ImportState;
struct Program;

// In the order a line's outcomes are ranked: a later one wins over an earlier one.
enum class LineOutcome : std::uint8_t {
    None,
    PassedOver,    // a rule of the market or of the stock passed it over
    Unregistered,  // no registered stock has its code
    UpToDate,      // its stock already had this day or week
    Updated,
    BadDate,
    Unreadable,
};

void StartTally(ImportState& s);
void NoteLine(ImportState& s, int MI, LineOutcome outcome);
void NoteStockUpdated(ImportState& s, float SIJO, int RC);

struct ImportTally {
    int stocks = 0, upToDate = 0, unregistered = 0, unreadable = 0, badDates = 0;
    bool Told() const { return stocks == 0 || unreadable != 0 || badDates != 0; }
};
ImportTally CountTally(const ImportState& s);

// When the tally is to be told: rows 22-23 cleared, the counts, and [SPC] to go on.
void TellImportTally(Program& p);

}  // namespace zen
