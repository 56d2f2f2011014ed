#include "app/error_recovery.h"

#include "app/menus.h"
#include "app/pending_screen.h"
#include "program/program.h"
#include "console/image_objects.h"
#include "store/price_file.h"
#include "store/store_ops.h"

namespace zen {

Site SiteOfOperation(rt::Op op) {
    if (op == zen::op::OpenCurrentMaster) return Site::OpenCurrentMaster;
    if (op == zen::op::OpenTransferMaster) return Site::OpenTransferPair;
    if (op == zen::op::OpenPriceFile) return Site::OpenPriceFile;
    if (op == zen::op::ReadHoldingLink) return Site::LinkHoldingRead;
    return Site::None;
}

Next RecoveryScreen(Program& p, RecoveryTarget t) {
    switch (t) {
        case RecoveryTarget::MainMenu: return ShowMainMenu;
        case RecoveryTarget::UpdateMenu: return ShowUpdateMenu;
        case RecoveryTarget::SelectionAMenu:
            return NotYetAvailable(p, "売買銘柄選別", ShowMainMenu);
        case RecoveryTarget::StockTransfer:
        case RecoveryTarget::TransferDestination:
            return NotYetAvailable(p, "銘柄の転送", ShowMainMenu);
        case RecoveryTarget::EditMenu: return NotYetAvailable(p, "銘柄編集", ShowMainMenu);
        case RecoveryTarget::ReceivedPriceImport:
            return NotYetAvailable(p, "受信データの日足更新", ShowUpdateMenu);
        case RecoveryTarget::ReceivedMarginImport:
            return NotYetAvailable(p, "信用取組データの一括更新", ShowUpdateMenu);
        case RecoveryTarget::CustomisationScreen:
            return NotYetAvailable(p, "条件設定", ShowMainMenu);
        case RecoveryTarget::None: break;
    }
    return ShowMainMenu;
}

Next HandleRuntimeError(Program& p, const rt::RuntimeError& e, Site site) {
    const RecoveryConditions now{p.market.TEN != 0, p.app.FSELL != 0};
    const RecoveryRow* row = MatchRecovery(e.number, site, now);
    if (row == nullptr || row->kind == RecoveryKind::Local) return ShowDiagnosticScreen(p, e);
    if (row->deleteTitleBitmaps) DeleteTitleBitmaps(p.rt, p.console);
    if (row->kind == RecoveryKind::Message) return ShowRecoveryMessage(p, row->message, row->target);
    return RecoveryScreen(p, row->target);
}

}  // namespace zen
