// The margin buy/sell ratio search and the ratio it stores back into every margin-managed record.
#include <gtest/gtest.h>

#include "screening/searches.h"
#include "search_fixture.h"

namespace zen::test {
namespace {

using ::testing::ElementsAre;

class MarginRatio : public SearchHome {
protected:
    static MasterBytes Margin(int rc, int SFLG, float sell, float buy) {
        MasterBytes m = Blank(rc);
        m.View().Set(mf::SFLG, SFLG);
        m.View().Set(mf::SU24, sell);
        m.View().Set(mf::SK24, buy);
        m.View().Set(mf::RT24, 77);
        return m;
    }
    float StoredRatio(int rc) {
        Bytes record = RecordOf(FileBytes(Master()), rc);
        return StockMasterRecord(record).Get(mf::RT24);
    }
};

TEST_F(MarginRatio, RatioAtMostTheLimitWithASellBalanceOfZeroTakenAsOne) {
    Lay({
        Margin(1, 1, 0, 2),       // 2 / 1
        Margin(2, 2, 0.5f, 1),    // 1 / 0.5: a balance below 1 is used as it is
        Margin(3, 1, 1, 3),       // 3: above the limit, still stored
        Margin(4, 0, 1, 1),       // no margin management: nothing stored
        Margin(5, 1, 0, 0),       // 0 / 1
    });
    settings.SZAN = 2;
    SearchMarginRatio(Context(), state);
    EXPECT_THAT(Marks(state.results.DFB9), ElementsAre(1, 1, 0, 0, 1));
    EXPECT_EQ(StoredRatio(1), 2);
    EXPECT_EQ(StoredRatio(2), 2);
    EXPECT_EQ(StoredRatio(3), 3);
    EXPECT_EQ(StoredRatio(4), 77);
    EXPECT_EQ(StoredRatio(5), 0);
}

// The margin mode is the one loaded into the tables; the write touches only the ratio's bytes.
TEST_F(MarginRatio, WritesOnlyTheRatioOfTheRecordsTheTablesMarkAsManaged) {
    MasterBytes patterned(3);
    StockMasterRecord r = patterned.View();
    r.Set(mf::CODE, "7203");
    r.Set(mf::SU24, 4);
    r.Set(mf::SK24, 6);
    Lay({patterned, Margin(2, 1, 1, 1)});
    const Bytes before = FileBytes(Master());
    tables.attr.SFLG(1) = 1;
    tables.attr.SFLG(2) = 0;
    SearchMarginRatio(Context(), state);
    Bytes otherBytes = FileBytes(Master());
    ASSERT_EQ(otherBytes.size(), before.size());
    std::copy_n(before.begin() + mf::RT24.offset, 4, otherBytes.begin() + mf::RT24.offset);
    EXPECT_EQ(otherBytes, before);
    EXPECT_EQ(StoredRatio(1), 1.5f);
    EXPECT_EQ(StoredRatio(2), 77);
    EXPECT_THAT(Marks(state.results.DFB9), ElementsAre(1, 0));
}

TEST_F(MarginRatio, StoresCodeAndNameIntoTheIndex) {
    Lay({Margin(1, 0, 0, 0)});
    tables.index.CD(1, 1) = "";
    tables.index.NA(1, 1) = "";
    SearchMarginRatio(Context(), state);
    EXPECT_EQ(tables.index.CD(1, 1), "1301");
    EXPECT_EQ(TrimRight(tables.index.NA(1, 1)), "STOCK1");
}

}  // namespace
}  // namespace zen::test
