#include "app/screen_loop.h"

#include "app/error_recovery.h"
#include "app/menus.h"
#include "app/screen_wiring.h"
#include "program/program.h"

namespace zen {
namespace {

Next RunScreen(Program& p, Next next) {
    if (!next.Wired()) rt::Fail(UnwiredScreenError, UnwiredScreenOp);
    return next.fn(p);
}

}  // namespace

void RunScreens(Program& p, Next next) {
    while (!next.Ends()) {
        try {
            next = RunScreen(p, next);
        } catch (const Jump& j) {
            next = j.next;
        } catch (const rt::RuntimeError& e) {
            // The recovery runs as the next screen, outside this handler: a failure while it
            // shows its message comes back here like any other.
            p.app.failure = e;
            next = RecoverFromFailure;
        }
    }
}

std::unique_ptr<Program> MakeProgram(rt::Runtime& r) {
    auto p = std::make_unique<Program>(r);
    WireAllScreens(p->screens);
    return p;
}

void RunProgram(rt::Runtime& r) {
    auto p = MakeProgram(r);
    RunScreens(*p, StartProgram);
}

}  // namespace zen
