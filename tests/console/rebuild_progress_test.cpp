/*
 * Checks the progress screen of an index rebuild: its texts, their places and colours, and the
 * elapsed time. A fixture writes a small stock master, opens it and loads the tables; a test then
 * calls one of the two rebuild routines and reads the console. Time comes from a clock that
 * advances by a fixed step per reading, so the seconds shown depend only on how often the rebuild
 * reads it.
 */
#include "console/rebuild_progress.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/fixture_home.h"
#include "runtime/encoding.h"
#include "store/code_sort.h"
#include "store/master_record.h"
#include "store/stock_master.h"

namespace zen {
namespace {

namespace fs = std::filesystem;

// A clock that moves on by `step` seconds each time it is read, from 10:59:50.
class TickingClock final : public rt::Clock {
public:
    // A step of 0 makes the clock stand still at 10:59:50.
    explicit TickingClock(int step) : step_(step) {}
    rt::DateTime Now() const override {
        // Counts in seconds since midnight. The first reading adds nothing because reads_ goes up
        // afterwards; with step 3 the eleventh adds 30, and 39590 + 30 = 39620 is 11:00:20.
        const int s = 10 * 3600 + 59 * 60 + 50 + step_ * reads_++;
        return {2025, 6, 5, s / 3600 % 24, s / 60 % 60, s % 60};
    }

private:
    int step_;
    // Mutable because Now() is const in the interface and still has to count.
    mutable int reads_ = 0;
};

// The order in the constructor matters: the master file must be on disk before it is opened, and
// open before the tables are loaded from it.
struct RebuildScreen {
    explicit RebuildScreen(const std::vector<std::string>& codes, int step = 0) {
        std::vector<std::uint8_t> bytes(codes.size() * MasterRecordLength, 0);
        for (std::size_t J = 0; J < codes.size(); ++J) {
            // The record is a view of its own slice of the buffer, so Set writes straight into the
            // bytes that go to the file. Record J begins at J * MasterRecordLength.
            StockMasterRecord r(std::span<std::uint8_t>(bytes).subspan(J * MasterRecordLength, MasterRecordLength));
            r.Set(mf::CODE, codes[J]);
            r.Set(mf::MEI, rt::Utf8ToCp932("銘柄" + codes[J]));
        }
        testing::FixtureHome::Write(home.Path() / "C" / "D1" / "ECONO.DAT", bytes);
        r = std::make_unique<rt::Runtime>(std::make_unique<rt::HeadlessBackend>(),
                                          std::make_unique<TickingClock>(step));
        market.XD = "C:";
        market.SIJO = 1;
        market.KD = "C:\\D1\\";
        tables = std::make_unique<StockTables>();
        OpenStockMaster(r->files, market, flags);
        LoadStockMaster(r->files, market, *tables, flags);
    }
    std::string Showing(int col, int row, std::string_view expected) const {
        // One CP932 byte takes one column, so the byte length of the expected text is also the
        // number of columns to cut out.
        const std::size_t width = rt::Utf8ToCp932(expected).size();
        return rt::Cp932ToUtf8(r->console.RowBytes(row).substr(static_cast<std::size_t>(col), width));
    }
    int Fg(int col, int row) const { return r->console.At(col, row).fg; }

    // Declared first and therefore destroyed last, after the runtime that works on its files.
    testing::FixtureHome home;
    std::unique_ptr<rt::Runtime> r;
    MarketState market;
    OpenFlags flags;
    std::unique_ptr<StockTables> tables;
};

// Being a macro, it reports a failure at the line of the test that uses it.
#define EXPECT_AT(s, col, row, text) EXPECT_EQ((s).Showing(col, row, text), text)

TEST(RebuildProgress, SortedOrderShowsItsTextsAtTheirPlaces) {
    RebuildScreen s({"7203", "1301", "4502"});
    SortIndexByCode(*s.tables, s.market.IX);
    ShowRebuildInSortedOrder(*s.r, s.market, *s.tables, s.flags);
    EXPECT_AT(s, 18, 4, "  新しいインデックス・ファイルを作成します");
    EXPECT_EQ(s.Fg(20, 4), 7);
    EXPECT_AT(s, 25, 12, "現登録銘柄数 =    3");
    EXPECT_EQ(s.Fg(25, 12), 7);
    EXPECT_EQ(s.Fg(40, 12), 6);
    EXPECT_AT(s, 25, 9, "10:59:50  →  10:59:50");
    EXPECT_EQ(s.Fg(39, 9), 5);
    // The last stock written: its place, code and name.
    EXPECT_AT(s, 25, 14, "編集進行銘柄 =    3:7203  銘柄7203      ");
    EXPECT_EQ(s.Fg(25, 14), 7);
    EXPECT_EQ(s.Fg(40, 14), 4);
    EXPECT_AT(s, 25, 16, "書込所要時間 =    0 秒");
    EXPECT_EQ(s.Fg(25, 16), 6);
    EXPECT_EQ(s.Fg(41, 16), 7);
    // Neither flag may still be set when the rebuild returns.
    EXPECT_FALSE(s.flags.FGF);
    EXPECT_FALSE(s.flags.FLF);
}

TEST(RebuildProgress, AfterDeletionUsesItsOwnTitleAndRows) {
    RebuildScreen s({"7203", "1301"});
    s.market.FDL = 1;
    s.market.DE = "C:\\D1\\";
    SortIndexAfterDeletion(s.tables->index, s.market.IX);
    ShowRebuildAfterDeletion(*s.r, s.market, *s.tables, s.flags);
    EXPECT_AT(s, 20, 4, "新しいインデックス・ファイルを作成します");
    EXPECT_EQ(s.Fg(20, 4), 5);
    EXPECT_AT(s, 25, 12, "既登録銘柄数 =    2");
    EXPECT_AT(s, 25, 16, "編集進行銘柄 =    2:7203  銘柄7203      ");
    // Only the label is compared here. This screen has its last two lines two rows lower than the
    // sorted one, at 16 and 18.
    EXPECT_AT(s, 25, 18, "書込所要時間 =    ");
}

// The seconds go on over the full hour: ten stocks written a few seconds apart from 10:59:50.
TEST(RebuildProgress, ElapsedTimeRunsOnOverTheHour) {
    std::vector<std::string> codes;
    for (int J = 0; J < 10; ++J) codes.push_back(std::to_string(1301 + J));
    // The codes 1301 to 1310 are already ascending, and no sort is called before the rebuild.
    RebuildScreen s(codes, 3);
    ShowRebuildInSortedOrder(*s.r, s.market, *s.tables, s.flags);
    // The start is read once, then the time once for each stock: ten reads of 3 seconds.
    EXPECT_AT(s, 25, 9, "10:59:50  →  11:00:20");
    EXPECT_AT(s, 25, 16, "書込所要時間 =   30 秒");
}

}  // namespace
}  // namespace zen
