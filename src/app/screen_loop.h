#pragma once
// The screen loop: runs each screen and then the one it names, until one ends the program. A
// screen abandoned through ContinueAt, and a runtime failure that left the routine it happened
// in, both come back here; failures go through the recovery table.
#include <memory>

#include "console/flow.h"
#include "runtime/runtime.h"

namespace zen {

void RunScreens(Program& p, Next first);

// The whole program on a runtime whose home is the data home: start-up, the main menu, and every
// screen until the program ends. The key script of a headless backend running out
// (rt::ScriptExhausted) leaves through here to the caller.
void RunProgram(rt::Runtime& r);

// A fresh program state on the runtime (the tables are large, so it lives on the heap).
std::unique_ptr<Program> MakeProgram(rt::Runtime& r);

}  // namespace zen
