#pragma once
// The one recovery point for every runtime failure that leaves the routine it happened in: the
// screen loop keeps the failure and continues at RecoverFromFailure, a screen like any other, so
// that a failure inside a message screen is recovered from in the same way. The failure is
// looked up in the recovery table and the matching row decides where the system goes on; a
// failure that no row covers ends in the diagnostic screen.
#include "app/recovery_table.h"
#include "console/flow.h"
#include "runtime/error.h"

namespace zen {

// The failure the screen loop kept (AppState::failure), taken and acted on: the screen the
// matching row continues at, its message screen, or the diagnostic.
Next RecoverFromFailure(Program& p);

// Shows what the matching row asks for and returns the screen to go on with (EndProgram when the
// program ends).
Next HandleRuntimeError(Program& p, const rt::RuntimeError& e);

// The message screens; each returns the screen it continues at: the row's target where the
// message goes on at a screen, EndProgram where it ends the program.
Next ShowRecoveryMessage(Program& p, RecoveryMessage m, RecoveryTarget then);

// No row matched: the error and the current paths over the current screen, a key, the end.
Next ShowDiagnosticScreen(Program& p, const rt::RuntimeError& e);

// The screen a recovery continues at.
Next RecoveryScreen(const Program& p, RecoveryTarget t);

}  // namespace zen
