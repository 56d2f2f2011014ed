#include "store/master_rebuild.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "master_fixture.h"
#include "store/code_sort.h"
#include "store/stock_master.h"

namespace zen::test {
namespace {

class Rebuild : public StoreHome {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            MasterBytes m = StockRecord(codes[i], names[i], i + 1);
            StockMasterRecord r = m.View();
            r.Set(mf::SHIJO, 3);
            r.Set(mf::FUP, 11 + i);
            r.Set(mf::FDN, 21 + i);
            r.Set(mf::KETA, 31 + i);
            r.Set(mf::SHAR, 41 + i);
            records.push_back(m);
        }
        WriteBytes(Master(), Concat(records));
        OpenStockMaster(files, market, flags);
        LoadStockMaster(files, market, tables, flags);
    }
    // The old record `rc` as the rebuild must write it: every byte kept, the market stamped.
    Bytes Stamped(int rc) {
        MasterBytes m = records[static_cast<std::size_t>(rc - 1)];
        m.View().Set(mf::SHIJO, market.SIJO);
        return m.bytes;
    }
    const char* codes[3] = {"9984", "1301", "6758"};
    const char* names[3] = {"SOFT", "KYOKUYO", "SONY"};
    std::vector<MasterBytes> records;
};

TEST_F(Rebuild, RecordsFollowTheIndexWithEveryByteKeptAndTheMarketStamped) {
    tables.index.IXA(1) = 3;
    tables.index.IXA(2) = 1;
    tables.index.IXA(3) = 2;
    std::vector<int> shown;
    RebuildMasterInSortedOrder(files, market, tables, flags,
                               [&](int I, const std::string&, const std::string&) { shown.push_back(I); });
    const Bytes now = FileBytes(Master());
    ASSERT_EQ(now.size(), 3u * MasterRecordLength);
    EXPECT_EQ(RecordOf(now, 1), Stamped(3));
    EXPECT_EQ(RecordOf(now, 2), Stamped(1));
    EXPECT_EQ(RecordOf(now, 3), Stamped(2));
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(fs::exists(Host("C/D1/ECONO.SRT")));
    EXPECT_EQ(tables.index.IXA(1), 1);
    EXPECT_EQ(tables.index.CD(1, 1), "6758");
    EXPECT_EQ(tables.attr.SHIJO(2), 1);
}

TEST_F(Rebuild, AfterTheCodeSortTheMasterIsInCodeOrderAndEveryFileClosed) {
    flags.FSTF = flags.KFGF = flags.KRFG = flags.KF = true;
    SortIndexByCode(tables, market.IX);
    RebuildMasterInSortedOrder(files, market, tables, flags);
    const Bytes now = FileBytes(Master());
    EXPECT_EQ(RecordOf(now, 1), Stamped(2));
    EXPECT_EQ(RecordOf(now, 2), Stamped(3));
    EXPECT_EQ(RecordOf(now, 3), Stamped(1));
    EXPECT_FALSE(flags.FGF || flags.FLF || flags.FSTF || flags.KFGF || flags.KRFG || flags.KF);
    for (int n = 1; n <= rt::FileTable::MaxFiles; ++n) EXPECT_FALSE(files.IsOpen(n));
}

TEST_F(Rebuild, ALeftoverScratchFileCannotAddRecords) {
    files.CloseAll();
    WriteBytes(Host("C/D1/ECONO.SRT"), Concat({MasterBytes(7), MasterBytes(8), MasterBytes(9), MasterBytes(10)}));
    OpenStockMaster(files, market, flags);
    LoadStockMaster(files, market, tables, flags);
    RebuildMasterInSortedOrder(files, market, tables, flags);
    EXPECT_EQ(FileBytes(Master()).size(), 3u * MasterRecordLength);
}

TEST_F(Rebuild, AClosedMasterIsReopenedAndRewrittenInFileOrder) {
    tables.index.IXA(1) = 3;  // an order the reload replaces
    files.CloseAll();
    flags = {};
    RebuildMasterInSortedOrder(files, market, tables, flags);
    const Bytes now = FileBytes(Master());
    for (int rc = 1; rc <= 3; ++rc) EXPECT_EQ(RecordOf(now, rc), Stamped(rc));
}

// A kill at any moment of the rebuild: after each record written (the last of them just before
// the new file takes the old one's place), or none. Whatever the moment, ECONO.DAT is the whole old master or the whole
// new one.
TEST_F(Rebuild, AKillAtAnyWriteLeavesTheOldOrTheNewMaster) {
    const Bytes old = FileBytes(Master());
    for (int killAt = 1; killAt <= 4; ++killAt) {
        files.CloseAll();
        WriteBytes(Master(), old);
        flags = {};
        OpenStockMaster(files, market, flags);
        LoadStockMaster(files, market, tables, flags);
        tables.index.IXA(1) = 2;
        tables.index.IXA(2) = 3;
        tables.index.IXA(3) = 1;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RebuildMasterInSortedOrder(files, market, tables, flags,
                                       [&](int I, const std::string&, const std::string&) {
                                           if (I == killAt) raise(SIGKILL);
                                       });
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const Bytes now = FileBytes(Master());
        if (killAt <= 3) {
            EXPECT_TRUE(WIFSIGNALED(status)) << killAt;
            EXPECT_EQ(now, old) << killAt;
        } else {
            EXPECT_TRUE(WIFEXITED(status));
            ASSERT_EQ(now.size(), old.size());
            EXPECT_EQ(RecordOf(now, 1), Stamped(2));
            EXPECT_EQ(RecordOf(now, 2), Stamped(3));
            EXPECT_EQ(RecordOf(now, 3), Stamped(1));
        }
    }
}

TEST_F(Rebuild, AFailingWriteLeavesTheOldMasterWhole) {
    const Bytes old = FileBytes(Master());
    const auto failAt = [](int I, const std::string&, const std::string&) {
        if (I == 2) throw rt::RuntimeError{rt::err::DiskFull, rt::Op::FilePut};
    };
    EXPECT_EQ(ErrorOf([&] { RebuildMasterInSortedOrder(files, market, tables, flags, failAt); }),
              rt::err::DiskFull);
    files.CloseAll();
    EXPECT_EQ(FileBytes(Master()), old);
}

// Orders that would lose a stock or write one twice: nothing is written, the master stays whole.
TEST_F(Rebuild, AnIndexThatDoesNotNameEachRecordOnceWritesNothing) {
    const Bytes old = FileBytes(Master());
    const std::array<std::array<int, 3>, 4> faulty = {{{1, 1, 2}, {0, 1, 2}, {3, 1, 4}, {2, 3, -1}}};
    for (const auto& order : faulty) {
        for (int I = 1; I <= 3; ++I) tables.index.IXA(I) = order[static_cast<std::size_t>(I - 1)];
        EXPECT_EQ(ErrorOf([&] { RebuildMasterInSortedOrder(files, market, tables, flags); }),
                  rt::err::BadArgument)
            << order[0] << " " << order[1] << " " << order[2];
        EXPECT_EQ(FileBytes(Master()), old);
        EXPECT_TRUE(FileBytes(Host("C/D1/ECONO.SRT")).empty());
    }
}

// A stock written after the last one while the index still counts the old total is carried over
// after the sorted ones instead of being dropped.
TEST_F(Rebuild, RecordsPastTheIndexFollowItUnchanged) {
    market.IX = 2;
    tables.index.IXA(1) = 2;
    tables.index.IXA(2) = 1;
    RebuildMasterInSortedOrder(files, market, tables, flags);
    const Bytes now = FileBytes(Master());
    ASSERT_EQ(now.size(), 3u * MasterRecordLength);
    EXPECT_EQ(RecordOf(now, 1), Stamped(2));
    EXPECT_EQ(RecordOf(now, 2), Stamped(1));
    EXPECT_EQ(RecordOf(now, 3), Stamped(3));
}

// After a deletion run the list names the stocks left: the others are left out, and no market
// is stamped on the records of the deletion directory.
TEST_F(Rebuild, AfterDeletionOnlyTheListedRecordsRemainInListOrder) {
    files.CloseAll();
    fs::create_directories(Host("C/DEL"));
    WriteBytes(Host("C/DEL/ECONO.DAT"), Concat(records));
    market.FDL = 1;
    market.DE = "C:\\DEL\\";
    flags = {};
    OpenStockMaster(files, market, flags);
    market.IX = 2;
    tables.index.IXA(1) = 3;
    tables.index.IXA(2) = 1;
    RebuildMasterAfterDeletion(files, market, tables, flags);
    const Bytes now = FileBytes(Host("C/DEL/ECONO.DAT"));
    ASSERT_EQ(now.size(), 2u * MasterRecordLength);
    EXPECT_EQ(RecordOf(now, 1), records[2].bytes);
    EXPECT_EQ(RecordOf(now, 2), records[0].bytes);
    EXPECT_FALSE(fs::exists(Host("C/DEL/ECONO.SRT")));
    EXPECT_EQ(FileBytes(Master()), Concat(records));  // the market's own master is untouched

    // Naming a record twice is refused before the deletion directory's master is replaced.
    OpenStockMaster(files, market, flags);
    market.IX = 2;
    tables.index.IXA(1) = 1;
    tables.index.IXA(2) = 1;
    EXPECT_EQ(ErrorOf([&] { RebuildMasterAfterDeletion(files, market, tables, flags); }), rt::err::BadArgument);
    files.CloseAll();
    EXPECT_EQ(FileBytes(Host("C/DEL/ECONO.DAT")), now);
}

// A cut-short last record (a write that never finished) is no stock: neither rewrite turns it
// into a whole record of its bytes padded with zeros.
TEST_F(Rebuild, ACutShortLastRecordIsLeftOut) {
    files.CloseAll();
    Bytes torn = Concat(records);
    torn.insert(torn.end(), 100, 0x31);
    fs::create_directories(Host("C/DEL"));
    WriteBytes(Master(), torn);
    WriteBytes(Host("C/DEL/ECONO.DAT"), torn);
    flags = {};
    OpenStockMaster(files, market, flags);
    LoadStockMaster(files, market, tables, flags);
    ASSERT_EQ(market.IX, 3);
    RebuildMasterInSortedOrder(files, market, tables, flags);
    const Bytes sorted = FileBytes(Master());
    ASSERT_EQ(sorted.size(), 3u * MasterRecordLength);
    for (int rc = 1; rc <= 3; ++rc) EXPECT_EQ(RecordOf(sorted, rc), Stamped(rc));

    market.FDL = 1;
    market.DE = "C:\\DEL\\";
    OpenStockMaster(files, market, flags);
    LoadStockMaster(files, market, tables, flags);
    market.IX = 2;
    tables.index.IXA(2) = 3;
    RebuildMasterAfterDeletion(files, market, tables, flags);
    const Bytes left = FileBytes(Host("C/DEL/ECONO.DAT"));
    ASSERT_EQ(left.size(), 2u * MasterRecordLength);
    EXPECT_EQ(RecordOf(left, 2), records[2].bytes);
}

// A results master of more than IDX records lists its first IDX; those past them were never in
// the list and follow the stocks left, unchanged, instead of being dropped with the deleted ones.
TEST_F(Rebuild, AfterDeletionRecordsPastTheListFollowUnchanged) {
    files.CloseAll();
    fs::create_directories(Host("C/DEL"));
    std::vector<MasterBytes> all;
    for (int rc = 1; rc <= IDX + 2; ++rc) all.push_back(MasterBytes(rc));
    WriteBytes(Host("C/DEL/ECONO.DAT"), Concat(all));
    market.FDL = 1;
    market.DE = "C:\\DEL\\";
    flags = {};
    OpenStockMaster(files, market, flags);
    EXPECT_EQ(LoadStockMaster(files, market, tables, flags), MasterLoad::OverCapacity);
    // Record 1 taken out of the list.
    for (int I = 1; I < IDX; ++I) tables.index.IXA(I) = I + 1;
    market.IX = IDX - 1;
    RebuildMasterAfterDeletion(files, market, tables, flags);
    const Bytes now = FileBytes(Host("C/DEL/ECONO.DAT"));
    ASSERT_EQ(now.size(), static_cast<std::size_t>(IDX + 1) * MasterRecordLength);
    EXPECT_EQ(RecordOf(now, 1), all[1].bytes);
    EXPECT_EQ(RecordOf(now, IDX - 1), all[IDX - 1].bytes);
    EXPECT_EQ(RecordOf(now, IDX), all[IDX].bytes);
    EXPECT_EQ(RecordOf(now, IDX + 1), all[IDX + 1].bytes);
}

// The hour counts: a run over the full hour, and over midnight, shows its real length.
TEST(ElapsedSeconds, CountTheHourAndMidnight) {
    EXPECT_EQ(ComputeElapsedSeconds("10:58:50", "10:59:20"), 30);
    EXPECT_EQ(ComputeElapsedSeconds("10:59:50", "11:00:10"), 20);
    EXPECT_EQ(ComputeElapsedSeconds("09:30:00", "11:45:30"), 2 * 3600 + 15 * 60 + 30);
    EXPECT_EQ(ComputeElapsedSeconds("23:59:50", "00:00:05"), 15);
    EXPECT_EQ(ComputeElapsedSeconds("10:00:00", "10:00:00"), 0);
}

}  // namespace
}  // namespace zen::test
