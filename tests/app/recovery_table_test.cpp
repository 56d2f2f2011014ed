/*
 * Checks the table that leads from a failed operation to its recovery. MatchRecovery takes the
 * error number, the site of the failure and the current conditions, and gives the first row that
 * covers them, or null. Since the first match wins, row order is part of the behaviour: one test
 * holds the numbering and the parameterised one pins which row answers. The last two look at what
 * a found row shows and where it leads.
 */
#include <gtest/gtest.h>

#include "app/recovery_table.h"

namespace zen {
namespace {

TEST(RecoveryTable, EveryRowIsThereInItsOrder) {
    auto rows = ErrorRecoveryTable();
    ASSERT_FALSE(rows.empty());
    int expected = 1;
    for (const RecoveryRow& r : rows) {
        // row 72 takes two entries: one message, two places to go back to
        if (r.row == expected - 1 && r.row == 72) continue;
        EXPECT_EQ(r.row, expected);
        // Counting on from the row found, not from the one expected, keeps a gap to one failure:
        // if 40 were absent, 41 would fail once and 42 would match again.
        expected = r.row + 1;
    }
    // The last row is 86, so rows absent from the end of the table are noticed too.
    EXPECT_EQ(expected, 87);
}

struct Lookup {
    int error;
    Site site;
    int row;  // 0: no row covers the failure
    // Both conditions are off unless a case sets them. The first stands for a transfer under way.
    RecoveryConditions now = {};
};

class RecoveryMatch : public testing::TestWithParam<Lookup> {};

TEST_P(RecoveryMatch, FirstCoveringRow) {
    const Lookup& l = GetParam();
    const RecoveryRow* r = MatchRecovery(l.error, l.site, l.now);
    if (l.row == 0) {
        EXPECT_EQ(r, nullptr);
    } else {
        // This stops the test on null, before the row is read below.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->row, l.row);
    }
}

// Error and site count together: 63 at OpenCurrentMaster gives row 67 but 72 gives row 8, and
// error 5 is covered at ProbeDriveF but not at ProbeDriveD. Error 32 gives row 25 with or without
// a site.
INSTANTIATE_TEST_SUITE_P(
    Table, RecoveryMatch,
    testing::Values(Lookup{63, Site::OpenCurrentMaster, 67}, Lookup{72, Site::OpenCurrentMaster, 8},
                    Lookup{63, Site::LoadMainMenuLogo, 3}, Lookup{72, Site::LoadMainMenuLogo, 3},
                    Lookup{1001, Site::LoadMainMenuLogo, 55},
                    Lookup{1001, Site::LoadSubMenuLogo, 56}, Lookup{63, Site::ProbeDriveD, 5},
                    Lookup{72, Site::ProbeDriveE, 10}, Lookup{75, Site::ProbeDriveF, 11},
                    Lookup{5, Site::ProbeDriveF, 12}, Lookup{5, Site::ProbeDriveD, 0},
                    Lookup{5, Site::ProbeDriveC, 0}, Lookup{32, Site::None, 25},
                    Lookup{32, Site::OpenPriceFile, 25}, Lookup{54, Site::None, 0},
                    Lookup{54, Site::LoadMasterRead, 47}, Lookup{57, Site::RebuildMasterRead, 69},
                    Lookup{72, Site::TransferDestinationFreeSpace, 13},
                    Lookup{1001, Site::LoadFigure10, 66}, Lookup{0, Site::None, 0},
                    Lookup{63, Site::OpenPriceFile, 4}, Lookup{55, Site::OpenPriceFile, 18},
                    Lookup{75, Site::OpenPriceFile, 20}, Lookup{63, Site::TransferDestinationFreeSpace, 21},
                    Lookup{54, Site::MarginImportMasterRead, 24},
                    Lookup{63, Site::OpenReceivedMarginFile, 72}, Lookup{58, Site::ReceivedPriceLineRead, 75},
                    Lookup{57, Site::HoldingsLoadRead, 77}, Lookup{70, Site::HoldingsEvaluationRead, 84},
                    // the conditional rows act only in their state
                    Lookup{54, Site::TradeBookRead, 0}, Lookup{54, Site::TradeBookRead, 29, {false, true}},
                    Lookup{63, Site::None, 0}, Lookup{63, Site::None, 86, {true, false}},
                    // an earlier row still wins during a transfer
                    Lookup{63, Site::OpenPriceFile, 4, {true, false}}));

TEST(RecoveryTable, EachReceivedFileGoesBackToItsOwnEntry) {
    const RecoveryRow* price = MatchRecovery(63, Site::OpenReceivedPriceFile);
    const RecoveryRow* margin = MatchRecovery(63, Site::OpenReceivedMarginFile);
    ASSERT_NE(price, nullptr);
    ASSERT_NE(margin, nullptr);
    EXPECT_EQ(price->message, RecoveryMessage::FileNotFound);
    EXPECT_EQ(price->target, RecoveryTarget::ReceivedPriceImport);
    EXPECT_EQ(margin->target, RecoveryTarget::ReceivedMarginImport);
}

TEST(RecoveryTable, DataDirectoryRowsShowTheirMessage) {
    // The two errors land in different rows, 67 and 8, which must still show the same message.
    for (int e : {63, 72}) {
        const RecoveryRow* r = MatchRecovery(e, Site::OpenCurrentMaster);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->kind, RecoveryKind::Message);
        EXPECT_EQ(r->message, RecoveryMessage::DataDirectoriesNotSet);
    }
}

}  // namespace
}  // namespace zen
