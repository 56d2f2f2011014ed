/*
 * Decides what follows a failure by looking up its error number and site in a fixed table.
 * MatchRecovery walks the rows from the top; Covers compares error and site, Holds checks the
 * state a row may also require, and the first row passing both is returned. Nothing is carried out
 * here: the caller gets the row with its kind, message and target. Since order decides, a row for
 * a named site must stand above one that accepts any site for the same error.
 */
#include "app/recovery_table.h"

#include <algorithm>

namespace zen {
namespace {

using K = RecoveryKind;
using M = RecoveryMessage;
using T = RecoveryTarget;
using S = Site;

// Counts k from 1: Figure(1) is LoadFigure1 itself and Figure(10) lies nine enumerators further.
// The sum works only while the ten figure sites stay consecutive in Site; an enumerator put
// between them would shift some of rows 57 to 66 to wrong sites.
constexpr Site Figure(int k) { return static_cast<Site>(static_cast<int>(S::LoadFigure1) + k - 1); }

// Every row of the table, in row order. Rows whose operation belongs to a screen of a later part
// of the system are listed already: that screen's own code handles the Local ones where the
// operation is, and the screens the others continue at show a notice until they exist.
constexpr RecoveryRow RecoveryRows[] = {
    {1, {6, 0}, {S::AttributeNameTest}, K::Local},
    {2, {9, 0}, {S::StochasticsLowScan}, K::Message, M::CustomisationValues,
     T::CustomisationScreen},
    {3, {63, 72}, {S::LoadMainMenuLogo}, K::Message, M::ImageMissing},
    {4, {63, 0}, {S::OpenPriceFile}, K::Message, M::DataDirectoriesNotSet, T::MainMenu},
    {5, {63, 0}, {S::ProbeDriveD}, K::Local},
    {6, {63, 0}, {S::ProbeDriveE}, K::Local},
    {7, {63, 0}, {S::ProbeDriveF}, K::Local},
    {8, {72, 0}, {S::OpenCurrentMaster}, K::Message, M::DataDirectoriesNotSet, T::MainMenu},
    {9, {72, 0}, {S::ProbeDriveD}, K::Local},
    {10, {72, 0}, {S::ProbeDriveE}, K::Local},
    {11, {72, 75}, {S::ProbeDriveF}, K::Local},
    {12, {5, 0}, {S::ProbeDriveF}, K::Local},
    {13, {72, 0}, {S::OpenTransferPair, S::TransferDestinationFreeSpace}, K::Message,
     M::DriveNotUsable, T::StockTransfer},
    {14, {5, 0}, {S::IndustryGroupMasterRead}, K::Local},
    {15, {5, 0}, {S::EditorReadCursor}, K::Local},
    {16, {5, 0}, {S::EditorPlaceCursorReadKey}, K::Local},
    {17, {5, 0}, {S::TransferOverwriteWrite}, K::Message, M::NothingToOverwrite, T::EditMenu},
    {18, {55, 0}, {S::OpenPriceFile}, K::Local},
    {19, {57, 0}, {S::ReadPriceSeriesHeader}, K::Local},
    {20, {75, 0}, {S::OpenPriceFile}, K::Local},
    {21, {63, 0}, {S::TransferDestinationFreeSpace, S::TransferSourceMaster}, K::Message, M::DestinationMissing,
     T::TransferDestination},
    {22, {54, 0}, {S::HoldingProfitRead}, K::Local},
    {23, {54, 0}, {S::PriceImportMasterRead}, K::Local},
    {24, {54, 0}, {S::MarginImportMasterRead}, K::ContinueAt, M::None, T::UpdateMenu},
    {25, {32, 0}, {}, K::Message, M::ProgramLimits},
    {26, {5, 0}, {S::ReadSettingsCutFolder}, K::ContinueAt, M::None, T::MainMenu},
    {27, {5, 0}, {S::TradeRecordItemEntry}, K::Local},
    {28, {54, 0}, {S::TransferDestinationSearchRead}, K::Local},
    {29, {54, 0}, {S::TradeBookRead}, K::Local, M::None, T::None, false,
     RecoveryWhen::DeletedHoldingSale},
    {30, {54, 0}, {S::AutoRunMasterRead}, K::Local},
    {31, {54, 0}, {S::ReadSettingsRecord}, K::Local},
    {32, {54, 0}, {S::DeletionListMasterRead}, K::Local},
    {33, {54, 0}, {S::ReceivedPriceLineRead}, K::Local},
    {34, {54, 0}, {S::SaveSeriesReadMaster}, K::Local},
    {35, {54, 0}, {S::BatchUpdateMasterRead}, K::Local},
    {36, {54, 0}, {S::WriteMarginTableHeader}, K::Local},
    {37, {54, 0}, {S::ReadLatestBarsHeader}, K::Local},
    {38, {54, 0}, {S::ReadMarginTableHeader}, K::Local},
    {39, {54, 0}, {S::LoadMasterTransferPass}, K::Local},
    {40, {54, 0}, {S::HoldingsLoadRead}, K::Local},
    {41, {54, 0}, {S::LinkHoldingRead}, K::Local},
    {42, {54, 0}, {S::StoreHoldingPriceRead}, K::Local},
    {43, {54, 0}, {S::AppendLatestBarsRead}, K::Local},
    {44, {54, 0}, {S::ReadPriceSeriesBlock}, K::Local},
    {45, {54, 0}, {S::ReadPriceSeriesHeader}, K::Local},
    {46, {54, 0}, {S::OldImportHeaderRead}, K::Local},
    {47, {54, 0}, {S::LoadMasterRead}, K::Local},
    {48, {54, 0}, {S::WeeklyDateChangeMasterRead}, K::Local},
    {49, {54, 0}, {S::TransferListMasterRead}, K::Local},
    {50, {54, 0}, {S::HoldingsEvaluationRead}, K::Local},
    {51, {54, 0}, {S::OneWeekDateMasterRead}, K::Local},
    {52, {54, 0}, {S::ReceivedPriceFileAskMasterRead}, K::Local},
    {53, {54, 0}, {S::MarginImportStartMasterRead}, K::Local},
    {54, {54, 0}, {S::IndexAveragingMasterRead}, K::Local},
    {55, {1001, 0}, {S::LoadMainMenuLogo}, K::ContinueAt, M::None, T::SelectionAMenu, true},
    {56, {1001, 0}, {S::LoadSubMenuLogo}, K::ContinueAt, M::None, T::SelectionAMenu, true},
    {57, {1001, 0}, {Figure(1)}, K::Local},
    {58, {1001, 0}, {Figure(2)}, K::Local},
    {59, {1001, 0}, {Figure(3)}, K::Local},
    {60, {1001, 0}, {Figure(4)}, K::Local},
    {61, {1001, 0}, {Figure(5)}, K::Local},
    {62, {1001, 0}, {Figure(6)}, K::Local},
    {63, {1001, 0}, {Figure(7)}, K::Local},
    {64, {1001, 0}, {Figure(8)}, K::Local},
    {65, {1001, 0}, {Figure(9)}, K::Local},
    {66, {1001, 0}, {Figure(10)}, K::Local},
    {67, {63, 0}, {S::OpenCurrentMaster}, K::Message, M::DataDirectoriesNotSet, T::MainMenu},
    {68, {63, 0}, {S::CodeChangeCopy}, K::Local},
    {69, {57, 0}, {S::ChartEntryMasterRead, S::RebuildMasterRead}, K::Local},
    {70, {57, 0}, {S::HoldingProfitRead}, K::Local},
    {71, {57, 0}, {S::HoldingsEvaluationRead}, K::Local},
    // One message for both received files; each goes back to the entry of its own file.
    {72, {63, 0}, {S::OpenReceivedPriceFile}, K::Message, M::FileNotFound, T::ReceivedPriceImport},
    {72, {63, 0}, {S::OpenReceivedMarginFile}, K::Message, M::FileNotFound,
     T::ReceivedMarginImport},
    {73, {9, 0}, {S::SortScanUp}, K::Local},
    {74, {13, 0}, {S::StoreReceivedFolder}, K::Local},
    {75, {58, 0}, {S::ReceivedPriceLineRead}, K::Local},
    {76, {57, 0}, {S::ReadMarginTableHeader, S::OldImportHeaderRead}, K::Local},
    {77, {57, 0}, {S::LinkHoldingRead, S::StoreHoldingPriceRead, S::HoldingsLoadRead}, K::Local},
    {78, {57, 0}, {S::HoldingDeleteMasterRead}, K::Local},
    {79, {6, 0}, {S::ReadPriceSeriesVolumeRatio}, K::Local},
    {80, {6, 0}, {S::SaveSeriesChange}, K::Local},
    {81, {5, 0}, {S::TransferListMasterRead}, K::Local},
    {82, {70, 0}, {S::OldImportMasterRead}, K::Local},
    {83, {70, 0}, {S::HoldingProfitRead}, K::Local},
    {84, {70, 0}, {S::HoldingsEvaluationRead}, K::Local},
    {85, {63, 0}, {S::DeletePriceFile}, K::Local},
    // During a transfer any missing file is retried with the price-file path rebuilt from the
    // code being transferred; the transfer bounds that retry.
    {86, {63, 0}, {}, K::Local, M::None, T::None, false, RecoveryWhen::TransferUnderWay},
};

// Row 29 acts only with deletedHoldingSale set; without it, error 54 at TradeBookRead matches no
// row at all. A new RecoveryWhen value needs its own case, since one without would reach the final
// return and act unconditionally.
bool Holds(RecoveryWhen when, RecoveryConditions now) {
    switch (when) {
        case RecoveryWhen::TransferUnderWay: return now.transferUnderWay;
        case RecoveryWhen::DeletedHoldingSale: return now.deletedHoldingSale;
        case RecoveryWhen::Always: break;
    }
    return true;
}

// Either error slot may match, and one of up to three sites. Error 72 at
// TransferDestinationFreeSpace meets row 13, the unusable drive, while error 63 at the same site
// passes it by and meets row 21, the missing destination.
bool Covers(const RecoveryRow& r, int error, Site site) {
    if (std::find(r.errors.begin(), r.errors.end(), error) == r.errors.end()) return false;
    // Slots left out of a row's braces are zero-filled, which reads as None as long as Site::None
    // has the value 0. Rows 25 and 86 name no site and so cover their error wherever it happens.
    bool anySite = std::all_of(r.sites.begin(), r.sites.end(), [](Site s) { return s == S::None; });
    // A failure without a site must not be found in the unused slots: row 4 has two of them, and
    // without the test for None it would claim error 63 from a place that gave no site.
    return anySite ||
           (site != S::None && std::find(r.sites.begin(), r.sites.end(), site) != r.sites.end());
}

}  // namespace

// The rows are constants that live as long as the program, so the span stays valid. An index is no
// row number: 72 stands twice, which puts row 73 at index 73 instead of 72.
std::span<const RecoveryRow> ErrorRecoveryTable() { return RecoveryRows; }

// The result points into the table and is not to be freed. During a transfer, error 63 at
// OpenPriceFile still gives row 4, which stands before row 86; at a site that no earlier row names
// for 63 it gives row 86, or nullptr when no transfer is under way.
const RecoveryRow* MatchRecovery(int error, Site site, RecoveryConditions now) {
    // Without this, 0 would match the unused error slot of a row such as {63, 0}.
    if (error == 0) return nullptr;
    for (const RecoveryRow& r : RecoveryRows)
        if (Covers(r, error, site) && Holds(r.when, now)) return &r;
    return nullptr;
}

}  // namespace zen
