#include <gtest/gtest.h>

#include "app/recovery_table.h"

namespace zen {
namespace {

TEST(RecoveryTable, RowsAreInTheirOrder) {
    auto rows = ErrorRecoveryTable();
    ASSERT_FALSE(rows.empty());
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].row, rows[i].row);
}

struct Lookup {
    int error;
    Site site;
    int row;  // 0: no row covers the failure
};

class RecoveryMatch : public testing::TestWithParam<Lookup> {};

TEST_P(RecoveryMatch, FirstCoveringRow) {
    const Lookup& l = GetParam();
    const RecoveryRow* r = MatchRecovery(l.error, l.site);
    if (l.row == 0) {
        EXPECT_EQ(r, nullptr);
    } else {
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->row, l.row);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecoveryMatch,
    testing::Values(Lookup{63, Site::OpenCurrentMaster, 67}, Lookup{72, Site::OpenCurrentMaster, 8},
                    Lookup{63, Site::LoadMainMenuLogo, 3}, Lookup{1001, Site::LoadMainMenuLogo, 55},
                    Lookup{1001, Site::LoadSubMenuLogo, 56}, Lookup{63, Site::ProbeDriveD, 5},
                    Lookup{72, Site::ProbeDriveE, 10}, Lookup{75, Site::ProbeDriveF, 11},
                    Lookup{5, Site::ProbeDriveF, 12}, Lookup{5, Site::ProbeDriveD, 0},
                    Lookup{5, Site::ProbeDriveC, 0}, Lookup{32, Site::None, 25},
                    Lookup{32, Site::OpenPriceFile, 25}, Lookup{54, Site::None, 0},
                    Lookup{54, Site::LoadMasterRead, 47}, Lookup{57, Site::RebuildMasterRead, 69},
                    Lookup{72, Site::TransferDestinationFreeSpace, 13},
                    Lookup{1001, Site::LoadFigure10, 66}, Lookup{0, Site::None, 0}));

TEST(RecoveryTable, DataDirectoryRowsShowTheirMessage) {
    for (int e : {63, 72}) {
        const RecoveryRow* r = MatchRecovery(e, Site::OpenCurrentMaster);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->kind, RecoveryKind::Message);
        EXPECT_EQ(r->message, RecoveryMessage::DataDirectoriesNotSet);
    }
}

}  // namespace
}  // namespace zen
