/*
 * Turns a caught runtime error into the next screen. The error number, the site it came from and
 * two conditions from the program state select a recovery row, which leads to a message screen or
 * straight to a menu.
 */
#include "app/error_recovery.h"

#include "console/image_objects.h"
#include "program/failure_site.h"
#include "program/program.h"

namespace zen {

Next RecoveryScreen(const Program& p, RecoveryTarget t) {
    const ScreenTable& screens = p.screens;
    switch (t) {
        case RecoveryTarget::MainMenu: return screens[Screen::MainMenu];
        case RecoveryTarget::UpdateMenu: return screens[Screen::UpdateMenu];
        case RecoveryTarget::SelectionAMenu: return screens[Screen::SelectionAMenu];
        case RecoveryTarget::StockTransfer: return screens[Screen::StockTransfer];
        case RecoveryTarget::TransferDestination: return screens[Screen::TransferDestination];
        case RecoveryTarget::EditMenu: return screens[Screen::EditMenu];
        case RecoveryTarget::ReceivedPriceImport: return screens[Screen::ReceivedPriceImport];
        case RecoveryTarget::ReceivedMarginImport: return screens[Screen::ReceivedMarginImport];
        case RecoveryTarget::CustomisationScreen: return screens[Screen::CustomisationScreen];
        case RecoveryTarget::None: break;
    }
    // RecoveryTarget::None names no screen of its own and goes on at the main menu.
    return screens[Screen::MainMenu];
}

Next HandleRuntimeError(Program& p, const rt::RuntimeError& e) {
    const RecoveryConditions now{p.market.TEN != 0, p.app.FSELL != 0};
    const RecoveryRow* row = MatchRecovery(e.number, SiteOf(e), now);
    // The null test must come first, as the row is read from here on. A Local row is treated like
    // no row at all.
    if (row == nullptr || row->kind == RecoveryKind::Local) return ShowDiagnosticScreen(p, e);
    if (row->deleteTitleBitmaps) DeleteTitleBitmaps(p.rt, p.console);
    if (row->kind == RecoveryKind::Message) return ShowRecoveryMessage(p, row->message, row->target);
    return RecoveryScreen(p, row->target);
}

// Needs a kept failure. It is copied before reset destroys it, and the slot is emptied before
// handling, so it is free if the handling fails in turn.
Next RecoverFromFailure(Program& p) {
    const rt::RuntimeError failure = *p.app.failure;
    p.app.failure.reset();
    return HandleRuntimeError(p, failure);
}

}  // namespace zen
