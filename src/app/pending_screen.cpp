/*
 * Parks a notice's text and return screen in the program state, since the screen handed to the
 * loop receives only that state.
 */
#include "app/pending_screen.h"

#include "console/pending_notice.h"
#include "program/program.h"

namespace zen {
namespace {

Next PendingNoticeScreen(Program& p) {
    ShowPendingNotice(p.rt, p.app.pending.name);
    return p.app.pending.back;
}

}  // namespace

Next NotYetAvailable(Program& p, std::string_view name, Next back) {
    p.app.pending = {std::string(name), back};
    return PendingNoticeScreen;
}

}  // namespace zen
