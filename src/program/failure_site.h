#pragma once
// Where in the system a runtime failure happened. The runtime says which of its services failed
// (rt::Op); the recovery table is keyed by the system's own operation: "opening ECONO.DAT of the
// current market" and "opening a price file" both fail in the same runtime service but recover
// differently. A failure gets its site one way: it is reported as the system operation it
// happened in. The console and the store report their own operations (console_ops.h,
// store_ops.h); code above them wraps an operation in AtSite. The diagnostic screen shows the
// operation after "ERL=", so it tells where the program failed.
#include <utility>

#include "console/console_ops.h"
#include "runtime/error.h"
#include "store/store_ops.h"

namespace zen {

// A site is the operation its failures are reported as. The console's and the store's sites are
// their own operations; the other places are numbered from 2000 up by the part of the system
// they belong to. Fixed values: a site, once numbered, keeps its number. Later subsystems add
// their sites at the end of their own block.
enum class Site : int {
    None = 0,
    // Start-up and menus
    ProbeDriveC = 2001,
    ProbeDriveD = 2002,
    ProbeDriveE = 2003,
    ProbeDriveF = 2004,
    LoadMainMenuLogo = static_cast<int>(op::LoadMainMenuLogo),
    LoadSubMenuLogo = static_cast<int>(op::LoadSubMenuLogo),
    LoadFigure1 = static_cast<int>(op::LoadFigure1),
    LoadFigure10 = static_cast<int>(op::LoadFigure10),
    EditorReadCursor = static_cast<int>(op::EditorReadCursor),
    EditorPlaceCursorReadKey = static_cast<int>(op::EditorPlaceCursorReadKey),
    // Data store
    OpenCurrentMaster = static_cast<int>(op::OpenCurrentMaster),
    OpenTransferPair = static_cast<int>(op::OpenTransferMaster),
    OpenPriceFile = static_cast<int>(op::OpenPriceFile),
    LinkHoldingRead = static_cast<int>(op::ReadHoldingLink),
    ReadPriceSeriesHeader = 2043,
    ReadPriceSeriesBlock = 2044,
    ReadPriceSeriesVolumeRatio = 2045,
    ReadLatestBarsHeader = 2046,
    AppendLatestBarsRead = 2047,
    ReadMarginTableHeader = 2048,
    WriteMarginTableHeader = 2049,
    LoadMasterRead = 2050,
    LoadMasterTransferPass = 2051,
    ReadSettingsRecord = 2052,
    ReadSettingsCutFolder = 2053,
    SaveSeriesReadMaster = 2054,
    SaveSeriesChange = 2055,
    StoreHoldingPriceRead = 2057,
    // Chart and registration
    ChartEntryMasterRead = 2080,
    HoldingProfitRead = 2081,
    AttributeNameTest = 2082,
    CodeChangeCopy = 2083,
    // Maintenance
    TransferDestinationFreeSpace = 2100,
    RebuildMasterRead = 2101,
    TransferOverwriteWrite = 2102,
    TransferDestinationSearchRead = 2103,
    DeletionListMasterRead = 2104,
    WeeklyDateChangeMasterRead = 2105,
    TransferListMasterRead = 2106,
    SortScanUp = 2107,
    StoreReceivedFolder = 2108,
    DeletePriceFile = 2109,
    TransferSourceMaster = 2110,  // the transfer source has no ECONO.DAT
    // Data updates
    IndustryGroupMasterRead = 2120,
    PriceImportMasterRead = 2121,
    MarginImportMasterRead = 2122,
    ReceivedPriceLineRead = 2123,
    BatchUpdateMasterRead = 2124,
    OldImportHeaderRead = 2125,
    OneWeekDateMasterRead = 2126,
    ReceivedPriceFileAskMasterRead = 2127,
    MarginImportStartMasterRead = 2128,
    IndexAveragingMasterRead = 2129,
    OpenReceivedPriceFile = 2130,
    OpenReceivedMarginFile = 2131,
    OldImportMasterRead = 2132,
    // Holdings and trading records
    TradeRecordItemEntry = 2140,
    TradeBookRead = 2141,
    HoldingsLoadRead = 2142,
    HoldingsEvaluationRead = 2143,
    HoldingDeleteMasterRead = 2144,
    // Screening, automatic run and chart tools
    AutoRunMasterRead = 2160,
    StochasticsLowScan = 2161,
};

constexpr rt::Op OpOf(Site s) { return static_cast<rt::Op>(static_cast<int>(s)); }

// The site of a failure: the system operation it is reported as, or, while it is still reported
// as a runtime service, a value that names no site.
constexpr Site SiteOf(const rt::RuntimeError& e) { return static_cast<Site>(static_cast<int>(e.op)); }

// Runs f; a runtime failure inside it that no operation of the system has taken over yet leaves
// reported as `site`. An inner site wins: its failure passes through untouched. Code that handles
// some failures itself (a retry, a skip) catches them inside f and lets the others go on.
template <class F>
decltype(auto) AtSite(Site site, F&& f) {
    return rt::ReportAs(OpOf(site), std::forward<F>(f));
}

// The most times a recovery repeats a failing operation before it gives up and ends in the
// diagnostic: the runtime's own retries (cursor, file access) succeed at once or not at all.
inline constexpr int MaxRecoveryRetries = 3;

}  // namespace zen
