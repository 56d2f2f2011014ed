#pragma once
// Where in the system a runtime failure happened. The runtime says which of its services failed
// (rt::Op); the recovery table is keyed by the system's own operation: "opening ECONO.DAT of the
// current market" and "opening a price file" both fail in the same runtime service but recover
// differently. Code whose failure must reach the program-wide recovery wraps the operation in
// AtSite; the screen loop then knows the site it failed at.
#include <utility>

#include "runtime/error.h"

namespace zen {

// Fixed values: a site, once numbered, keeps its number. Later subsystems add their sites at the
// end of their own block.
enum class Site : int {
    None = 0,
    // Start-up and menus
    ProbeDriveC = 1,
    ProbeDriveD = 2,
    ProbeDriveE = 3,
    ProbeDriveF = 4,
    LoadMainMenuLogo = 5,
    LoadSubMenuLogo = 6,
    LoadFigure1 = 7,  // LoadFigure1 + k - 1 for figure k (1-10; figure 10 is "Fig0.bmp")
    LoadFigure10 = 16,
    LoadImage = 17,   // any other image load
    EditorReadCursor = 18,
    EditorPlaceCursorReadKey = 19,
    // Data store
    OpenCurrentMaster = 40,
    OpenTransferPair = 41,
    OpenPriceFile = 42,
    ReadPriceSeriesHeader = 43,
    ReadPriceSeriesBlock = 44,
    ReadPriceSeriesVolumeRatio = 45,
    ReadLatestBarsHeader = 46,
    AppendLatestBarsRead = 47,
    ReadMarginTableHeader = 48,
    WriteMarginTableHeader = 49,
    LoadMasterRead = 50,
    LoadMasterTransferPass = 51,
    ReadSettingsRecord = 52,
    ReadSettingsCutFolder = 53,
    SaveSeriesReadMaster = 54,
    SaveSeriesChange = 55,
    LinkHoldingRead = 56,
    StoreHoldingPriceRead = 57,
    // Chart and registration
    ChartEntryMasterRead = 80,
    HoldingProfitRead = 81,
    AttributeNameTest = 82,
    CodeChangeCopy = 83,
    // Maintenance
    TransferDestinationFreeSpace = 100,
    RebuildMasterRead = 101,
    TransferOverwriteWrite = 102,
    TransferDestinationSearchRead = 103,
    DeletionListMasterRead = 104,
    WeeklyDateChangeMasterRead = 105,
    TransferListMasterRead = 106,
    SortScanUp = 107,
    StoreReceivedFolder = 108,
    DeletePriceFile = 109,
    // Data updates
    IndustryGroupMasterRead = 120,
    PriceImportMasterRead = 121,
    MarginImportMasterRead = 122,
    ReceivedPriceLineRead = 123,
    BatchUpdateMasterRead = 124,
    OldImportHeaderRead = 125,
    OneWeekDateMasterRead = 126,
    ReceivedPriceFileAskMasterRead = 127,
    MarginImportStartMasterRead = 128,
    IndexAveragingMasterRead = 129,
    OpenReceivedPriceFile = 130,
    OpenReceivedMarginFile = 131,
    OldImportMasterRead = 132,
    // Holdings and trading records
    TradeRecordItemEntry = 140,
    TradeBookRead = 141,
    HoldingsLoadRead = 142,
    HoldingsEvaluationRead = 143,
    HoldingDeleteMasterRead = 144,
    // Screening, automatic run and chart tools
    AutoRunMasterRead = 160,
    StochasticsLowScan = 161,
};

// A runtime failure together with the site it happened at.
struct SiteFailure {
    Site site;
    rt::RuntimeError error;
};

// Runs f; a runtime failure inside it leaves as a SiteFailure naming `site`. An inner AtSite
// wins: its SiteFailure passes through untouched.
template <class F>
decltype(auto) AtSite(Site site, F&& f) {
    try {
        return std::forward<F>(f)();
    } catch (const rt::RuntimeError& e) {
        throw SiteFailure{site, e};
    }
}

// The most times a recovery repeats a failing operation before it gives up and ends in the
// diagnostic: the runtime's own retries (cursor, file access) succeed at once or not at all.
inline constexpr int MaxRecoveryRetries = 3;

}  // namespace zen
