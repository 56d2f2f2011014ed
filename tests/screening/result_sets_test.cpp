// The scan every search shares: marks of every record, the list in record order, the shared
// position table, the counts of the other timeframe and of kinds sharing a routine, FSELCON; and
// the table of kinds the dispatchers pick their set by.
#include <gtest/gtest.h>

#include "screening/result_sets.h"
#include "screening/searches.h"
#include "search_fixture.h"

namespace zen::test {
namespace {

using ::testing::ElementsAre;

class ResultSets : public SearchHome {
protected:
    // Records 1..n, the ones in `marked` with a sudden-change mark and a long upper shadow on
    // the daily and the weekly chart.
    void LayMarked(int n, std::vector<int> marked) {
        std::vector<MasterBytes> records;
        for (int rc = 1; rc <= n; ++rc) {
            MasterBytes m = Blank(rc);
            if (std::find(marked.begin(), marked.end(), rc) != marked.end()) {
                m.View().Set(mf::TAJI, 1);
                m.View().Set(mf::DHG, 1);
                m.View().Set(mf::WHG, 1);
            }
            records.push_back(m);
        }
        Lay(records);
    }
};

TEST_F(ResultSets, SelectedStocksListedInRecordOrderWithTheirPositions) {
    LayMarked(6, {2, 3, 5});
    SearchSuddenChangeMarks(Context(), state);
    const SelectionResultList& set = state.results.DFA1;
    EXPECT_EQ(set.count, 3);
    EXPECT_THAT(Listed(set), ElementsAre(2, 3, 5));
    EXPECT_THAT(Marks(set), ElementsAre(0, 1, 1, 0, 1, 0));
    EXPECT_THAT(Positions(), ElementsAre(0, 1, 2, 0, 3, 0));
    EXPECT_EQ(state.FSELCON, 1);
}

// A later search overwrites every mark and position it scans; the list keeps its old entries
// past the new count, which nothing reads.
TEST_F(ResultSets, ALaterSearchRewritesMarksAndPositions) {
    LayMarked(6, {2, 3, 5});
    SearchSuddenChangeMarks(Context(), state);
    UpdateMasterRecord(files, 2, [](StockMasterRecord& r) { r.Set(mf::TAJI, 0); });
    UpdateMasterRecord(files, 3, [](StockMasterRecord& r) { r.Set(mf::TAJI, 0); });
    SearchSuddenChangeMarks(Context(), state);
    const SelectionResultList& set = state.results.DFA1;
    EXPECT_EQ(set.count, 1);
    EXPECT_THAT(Marks(set), ElementsAre(0, 0, 0, 0, 1, 0));
    EXPECT_THAT(Positions(), ElementsAre(0, 0, 0, 0, 1, 0));
    EXPECT_EQ(set.list(1), 5);
}

TEST_F(ResultSets, PositionTableIsSharedByEveryKind) {
    LayMarked(4, {1, 4});
    SearchSuddenChangeMarks(Context(), state);
    UpdateMasterRecord(files, 1, [](StockMasterRecord& r) { r.Set(mf::RSI, 90); });
    SearchRsiRciWindow(Context(), state);  // B-6 (FGA 0): nothing reaches RCI 80
    EXPECT_THAT(Positions(), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(state.results.DFA1.count, 2);  // another kind's set stays as it was
}

TEST_F(ResultSets, SearchOfOneTimeframeEmptiesTheOthersCount) {
    LayMarked(3, {1, 3});
    SearchLongShadows(Context(2), state);
    EXPECT_EQ(state.results.WFB8.count, 2);
    UpdateMasterRecord(files, 1, [](StockMasterRecord& r) { r.Set(mf::DHG, 0); });
    SearchLongShadows(Context(1), state);
    EXPECT_EQ(state.results.DFB8.count, 1);
    EXPECT_EQ(state.results.WFB8.count, 0);
    // The weekly marks of the earlier search remain; no screen shows them.
    EXPECT_THAT(Marks(state.results.WFB8), ElementsAre(1, 0, 1));
}

TEST_F(ResultSets, SearchThatFindsNothingKeepsTheWalkMode) {
    LayMarked(3, {});
    state.FSELCON = 2;
    state.results.DFA1.count = 4;
    SearchSuddenChangeMarks(Context(), state);
    EXPECT_EQ(state.results.DFA1.count, 0);
    EXPECT_THAT(Marks(state.results.DFA1), ElementsAre(0, 0, 0));
    EXPECT_EQ(state.FSELCON, 2);
}

TEST_F(ResultSets, EmptyMasterReadsNothingAndSelectsNothing) {
    Lay({});
    ASSERT_EQ(market.IX, 0);
    state.FSELCON = 3;
    state.results.DFB9.count = 2;
    state.NST(1) = 7;
    SearchMarginRatio(Context(), state);
    EXPECT_EQ(state.results.DFB9.count, 0);
    EXPECT_EQ(state.NST(1), 7);
    EXPECT_EQ(state.FSELCON, 3);
}

TEST_F(ResultSets, KindOnShowByPrecedence) {
    SelectionResults& r = state.results;
    const auto sets = [&](int FGA, int FGH, int FGB) {
        const KindSets k = SetsOfKind(r, SearchKind{FGA, FGH, FGB});
        return std::pair{k.daily, k.weekly};
    };
    EXPECT_EQ(sets(9, 1, 7), std::pair(&r.DFA9, &r.WFA9));
    EXPECT_EQ(sets(1, 0, 0), std::pair(&r.DFA1, static_cast<SelectionResultList*>(nullptr)));
    EXPECT_EQ(sets(0, 1, 7), std::pair(&r.DFB8, &r.WFB8));
    EXPECT_EQ(sets(0, 0, 10), std::pair(&r.DFB0, &r.WFB0));
    EXPECT_EQ(sets(0, 0, 8), std::pair(&r.DFB9, static_cast<SelectionResultList*>(nullptr)));
    EXPECT_EQ(sets(0, 0, 0), std::pair(static_cast<SelectionResultList*>(nullptr),
                                       static_cast<SelectionResultList*>(nullptr)));
}

TEST_F(ResultSets, DispatchersTakeTheSetTheSearchFilled) {
    LayMarked(2, {2});
    SearchLongShadows(Context(2), state);
    const KindSets shadows = SetsOfKind(state.results, SearchKind{0, 1, 0});
    EXPECT_EQ(FirstSetWithEntries(shadows), &state.results.WFB8);
    SearchLongShadows(Context(1), state);
    EXPECT_EQ(FirstSetWithEntries(shadows), &state.results.DFB8);
    UpdateMasterRecord(files, 2, [](StockMasterRecord& r) { r.Set(mf::DHG, 0); });
    SearchLongShadows(Context(1), state);
    EXPECT_EQ(FirstSetWithEntries(shadows), nullptr);
}

}  // namespace
}  // namespace zen::test
