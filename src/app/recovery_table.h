#pragma once
// The program-wide recovery table: for a failure's error number and the site it happened at, what
// the system does next. The rows are tested in their order and the first match decides; a failure
// that no row names ends in the diagnostic screen. Rows whose recovery goes on inside the failing
// routine (a scan that ends at the last record, a retry, a quiet return) are handled where the
// operation is; the table still lists them, so that routine asks here whether a row covers it.
#include <array>
#include <span>

#include "program/failure_site.h"

namespace zen {

enum class RecoveryKind {
    Local,       // the failing routine goes on by itself (skips, returns, retries)
    Message,     // a message screen, which says where it continues
    ContinueAt,  // continue at a screen, abandoning everything in progress
};

// The message screens of the recovery.
enum class RecoveryMessage {
    None,
    DataDirectoriesNotSet,
    ImageMissing,
    ProgramLimits,
    DriveNotUsable,
    DestinationMissing,
    NothingToOverwrite,
    FileNotFound,
    CustomisationValues,
};

// Screens a recovery continues at; RecoveryScreen turns them into the entries of the screen
// table.
enum class RecoveryTarget {
    None,
    MainMenu,
    SelectionAMenu,
    UpdateMenu,
    StockTransfer,
    TransferDestination,
    EditMenu,
    ReceivedPriceImport,
    ReceivedMarginImport,
    CustomisationScreen,
};

// A state that must hold, besides the error and the site, for a row to act.
enum class RecoveryWhen {
    Always,
    TransferUnderWay,    // a stock transfer is in progress (TEN not 0)
    DeletedHoldingSale,  // the sale of a deleted holding is being booked (FSELL not 0)
};

// The states the conditional rows test, taken at the failure.
struct RecoveryConditions {
    bool transferUnderWay = false;
    bool deletedHoldingSale = false;
};

struct RecoveryRow {
    int row;
    std::array<int, 2> errors;      // 0 = unused
    std::array<Site, 3> sites;      // Site::None = unused; all unused: any site
    RecoveryKind kind;
    RecoveryMessage message = RecoveryMessage::None;
    RecoveryTarget target = RecoveryTarget::None;
    bool deleteTitleBitmaps = false;  // the row deletes the title images before it continues
    RecoveryWhen when = RecoveryWhen::Always;
};

std::span<const RecoveryRow> ErrorRecoveryTable();

// The first row that covers the failure, or nullptr.
const RecoveryRow* MatchRecovery(int error, Site site, RecoveryConditions now = {});

}  // namespace zen
