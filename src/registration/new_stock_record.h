#pragma once
// The new stock's master record: the placeholder figures of a registration whose figures were
// skipped, the fill of the record from the form and the newest bar, and its write.
namespace zen {

struct Program;

// The placeholder company figures, net assets and recent low and high (the results date is
// today's, which the fill writes for every new stock).
void SetDefaultFigures(Program& p);

// Puts the stock's values into the record held for it: every registration field for a new stock,
// or only the weekly fields when weekly management is added (FGC, cleared here). Writes nothing.
void FillMasterRecordFromForm(Program& p);

// Writes the held record as record RC of the master.
void WriteHeldRecord(Program& p);

}  // namespace zen
