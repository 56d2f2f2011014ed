#pragma once
// The one recovery point for every runtime failure that leaves the routine it happened in: the
// failure is looked up in the recovery table and the matching row decides where the system goes
// on; a failure no row covers ends in the diagnostic screen.
#include "program/failure_site.h"
#include "console/flow.h"
#include "app/recovery_table.h"

namespace zen {

// The site a failure happened at when no AtSite named it: the store reports its own operations
// in the failure's op.
Site SiteOfOperation(rt::Op op);

// Shows what the matching row asks for and returns the screen to go on with (EndProgram when the
// program ends).
Next HandleRuntimeError(Program& p, const rt::RuntimeError& e, Site site);

// The message screens; each returns the screen it continues at: the row's target where the
// message goes on at a screen, EndProgram where it ends the program.
Next ShowRecoveryMessage(Program& p, RecoveryMessage m, RecoveryTarget then);

// No row matched: the error and the current paths over the current screen, a key, the end.
Next ShowDiagnosticScreen(Program& p, const rt::RuntimeError& e);

// The screen a recovery continues at.
Next RecoveryScreen(Program& p, RecoveryTarget t);

}  // namespace zen
