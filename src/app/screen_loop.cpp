#include "app/screen_loop.h"

#include "app/error_recovery.h"
#include "app/menus.h"
#include "program/program.h"

namespace zen {

void RunScreens(Program& p, Next next) {
    while (next) {
        try {
            next = next.fn(p);
        } catch (const Jump& j) {
            next = j.next;
        } catch (const SiteFailure& f) {
            next = HandleRuntimeError(p, f.error, f.site);
        } catch (const rt::RuntimeError& e) {
            next = HandleRuntimeError(p, e, SiteOfOperation(e.op));
        }
    }
}

std::unique_ptr<Program> MakeProgram(rt::Runtime& r) { return std::make_unique<Program>(r); }

void RunProgram(rt::Runtime& r) {
    auto p = MakeProgram(r);
    RunScreens(*p, StartProgram);
}

}  // namespace zen
