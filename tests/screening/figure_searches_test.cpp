// The searches over company figures: ROE from the record, EPS growth from the stock tables.
#include <gtest/gtest.h>

#include "screening/searches.h"
#include "search_fixture.h"

namespace zen::test {
namespace {

using ::testing::ElementsAreArray;

struct RoeCase {
    float JRI2, KBNS;
    int mark;
    float ROE;  // the entry afterwards
};

class HighRoe : public SearchHome {};

TEST_F(HighRoe, NetProfitOverNetAssetsAtLeastTenPercent) {
    const std::vector<RoeCase> cases = {
        {1, 10, 1, 10},
        {0.2f, 0, 1, 20},   // net assets 0 are taken as 1
        {0.9f, 10, 0, 9},
        {0, 10, 0, 0},      // no profit: the entry as loaded
        {5, -10, 0, -50},   // negative net assets: passed over, the entry as loaded
        {-5, 10, 0, -50},
    };
    const std::vector<int> expected = LayCases(cases, [](MasterBytes& m, const RoeCase& k) {
        m.View().Set(mf::JRI2, k.JRI2);
        m.View().Set(mf::KBNS, k.KBNS);
    });
    SearchHighRoe(Context(), state);
    EXPECT_THAT(Marks(state.results.DFA4), ElementsAreArray(expected));
    for (int i = 1; i <= static_cast<int>(cases.size()); ++i)
        EXPECT_FLOAT_EQ(tables.attr.ROE(i), cases[i - 1].ROE) << i;
    EXPECT_EQ(tables.attr.KBNS(2), 1);
}

TEST_F(HighRoe, TakesTheFiguresAsStoredNowIntoTheTables) {
    MasterBytes m = Blank(1);
    m.View().Set(mf::JRI2, 1);
    m.View().Set(mf::KBNS, 100);
    Lay({m});
    // The figures and the code changed since the load, as the figure screens write them.
    UpdateMasterRecord(files, 1, [](StockMasterRecord& r) {
        r.Set(mf::JRI2, 30);
        r.Set(mf::KBNS, 200);
        r.Set(mf::CODE, "9984");
    });
    SearchHighRoe(Context(), state);
    EXPECT_EQ(state.results.DFA4.count, 1);
    EXPECT_EQ(tables.attr.JRI2(1), 30);
    EXPECT_EQ(tables.attr.KBNS(1), 200);
    EXPECT_EQ(tables.attr.ROE(1), 15);
    EXPECT_EQ(tables.index.CD(1, 1), "9984");
}

struct EpsCase {
    float GPS1, GPS2;
    int mark;
};

class EpsGrowth : public SearchHome {};

TEST_F(EpsGrowth, FivePercentToFiftyYenFromRecordThirty) {
    const std::vector<EpsCase> cases = {
        {50, 60, 1},    // ratio 1.2
        {50, 51, 0},    // ratio 1.02
        {40, 42, 0},    // next term below 50
        {100, 105, 1},  // exactly 5 %
        {-10, 60, 0},   // a negative ratio
        {0, 60, 0},     // no this-term EPS
        {50, 50, 0},
    };
    std::vector<MasterBytes> first;
    for (int rc = 1; rc <= 29; ++rc) {
        MasterBytes m = Blank(rc);
        m.View().Set(mf::GPS1, 50);
        m.View().Set(mf::GPS2, 100);  // would be selected from record 30 on
        first.push_back(m);
    }
    const std::vector<int> expected = LayCases(
        cases,
        [](MasterBytes& m, const EpsCase& k) {
            m.View().Set(mf::GPS1, k.GPS1);
            m.View().Set(mf::GPS2, k.GPS2);
        },
        first);
    SearchEpsGrowth(Context(), state);
    EXPECT_THAT(Marks(state.results.FRUP), ElementsAreArray(expected));
    EXPECT_EQ(state.results.FRUP.list(1), 30);
    EXPECT_EQ(state.results.FRUP.list(2), 33);
}

}  // namespace
}  // namespace zen::test
