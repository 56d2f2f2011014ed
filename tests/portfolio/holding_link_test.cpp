/*
 * Calls ClearHoldingLink without any screens, on a master of four stocks that all carry a link.
 * The holdings table supplies the code by its index, the master is searched for the first stock of
 * that value, and the whole file is compared so that a write to a neighbouring record would show.
 */
#include <gtest/gtest.h>

#include "portfolio/holding_deletion.h"
#include "store/master_fixture.h"
#include "store/stock_master.h"

namespace zen::test {
namespace {

class DeletedHoldingLink : public StoreHome {
protected:
    void SetUp() override {
        std::vector<MasterBytes> records;
        // 0130 and 130A both have the value 130, so the order matters: a holding of 130 has to
        // clear record 2 and leave record 3 linked.
        for (const char* code : {"1001", "0130", "130A", "7203"}) {
            MasterBytes m = StockRecord(code, "X");
            m.View().Set(mf::FSTK, 2);
            records.push_back(m);
        }
        WriteBytes(Master(), Concat(records));
        OpenStockMaster(files, market, flags);
        holdings.SIMX = 2;
        holdings.SCD(1) = 7203;
        holdings.SCD(2) = 130;
    }
    HoldingsTable holdings;
};

TEST_F(DeletedHoldingLink, TheFirstStockOfTheCodesValueIsUnlinkedAndOnlyIt) {
    const Bytes before = FileBytes(Master());
    ClearHoldingLink(files, market, tables, flags, holdings, 2);
    EXPECT_EQ(tables.attr.FSTK(2), 0);
    Bytes after = FileBytes(Master());
    Bytes record2 = RecordOf(after, 2);
    EXPECT_EQ(StockMasterRecord(record2).Get(mf::FSTK), 0);
    // every other byte of the master as it was
    Bytes expected = before;
    StockMasterRecord(std::span<std::uint8_t>(expected).subspan(MasterRecordLength, MasterRecordLength))
        .Set(mf::FSTK, 0);
    EXPECT_EQ(after, expected);
    // the scan refreshed the codes it read
    EXPECT_EQ(TrimRight(tables.index.CD(1, 1)), "1001");
    EXPECT_EQ(TrimRight(tables.index.CD(1, 2)), "0130");
}

TEST_F(DeletedHoldingLink, AMasterFoundClosedIsOpenedAgain) {
    files.Close(MasterFile);
    ClearHoldingLink(files, market, tables, flags, holdings, 1);
    Bytes record4 = RecordOf(FileBytes(Master()), 4);
    EXPECT_EQ(StockMasterRecord(record4).Get(mf::FSTK), 0);
}

TEST_F(DeletedHoldingLink, AnotherHoldingOfTheCodeKeepsTheLink) {
    // SIMX is the number of holdings, so it is raised together with the new entry. Holdings 1 and
    // 3 now share 7203.
    holdings.SIMX = 3;
    holdings.SCD(3) = 7203;
    const Bytes before = FileBytes(Master());
    ClearHoldingLink(files, market, tables, flags, holdings, 1);
    EXPECT_EQ(FileBytes(Master()), before);
}

}  // namespace
}  // namespace zen::test
